/*
 * Finds a player's vehicle and holds, releases or places it, whichever controller drives it. Both
 * kinds of race use these helpers around their countdowns: hold first, place, then let go.
 */
#include "online/race/race_vehicles.h"

#include "platform/kits/hexel_vehicle.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/net/network_view.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/car_controller.h"
#include "world/motorbike/bike_control.h"

namespace {

template <class Controller>
void SwitchControls(Object& vehicle, bool on) {
    // Inactive children are searched too, and a vehicle without this kind of controller is left as
    // it is.
    if (const Ref<Controller> controller = vehicle.GetInChildren<Controller>(Inactive::Include))
        controller->SetEnabled(on);
}

}  // namespace

Ref<Object> VehicleOf(int actorNumber) {
    // Empty entries are skipped, and the first vehicle with a matching owner is returned.
    for (const Ref<Solvar_CarControllerV3>& each : Solvar_SceneManager::Instance()->allVehicles)
        if (each)
            if (const Ref<NetworkView> view = each->Owner().Get<NetworkView>();
                view && view->OwnerActor() == actorNumber)
                return &each->Owner();
    return nullptr;
}

void HoldVehicle(Object& vehicle, bool held) {
    // Every vehicle carries the car-controller kit's controller, which drives only its own kind.
    SwitchControls<Solvar_CarControllerV3>(vehicle, !held);
    SwitchControls<Torvik::CarController>(vehicle, !held);
    SwitchControls<Hexel_VehicleController>(vehicle, !held);
    SwitchControls<BikeControl>(vehicle, !held);
    if (const Ref<Rigidbody> body = vehicle.Get<Rigidbody>()) {
        body->isKinematic = held;
        // Cleared on release as well, so the vehicle starts from rest.
        body->velocity = {};
        body->angularVelocity = {};
    }
}

void PlaceVehicle(Object& vehicle, Pose pose) {
    vehicle.SetPosition(pose.position);
    vehicle.SetRotation(pose.rotation);
    if (const Ref<Rigidbody> body = vehicle.Get<Rigidbody>()) {
        // The body gets the same pose as the object, so that physics and scene agree on where the
        // vehicle stands.
        body->SetPosition(pose.position);
        body->SetRotation(pose.rotation);
        body->velocity = {};
        body->angularVelocity = {};
    }
}
