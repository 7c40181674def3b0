#include "content/vehicles/templates.h"

#include "content/vehicles/kit_car.h"
#include "garage/parts/part_slots.h"
#include "platform/kits/solvar_car_controller.h"
#include "platform/net/network_view.h"
#include "platform/scene/loading.h"

namespace content {
namespace {

/// The root's origin is on the ground, under the middle of the vehicle.
void BuildVehicle(Object& root, const VehicleSpec& spec) {
    root.tag = "FM";
    root.SetLayer(Layer::Vehicle);
    root.Add<NetworkView>();
    root.Add<Solvar_CarControllerV3>();
    root.Add<Yeni_Modifiye>()->carID = spec.id;
    AssembleKitCar(spec, BuildBody(&root, spec.body));
}

}  // namespace

void RegisterVehicles() {
    for (const VehicleSpec& spec : Catalogue())
        The<Library>().AddTemplate(spec.Address(), {[&spec](Object& root) { BuildVehicle(root, spec); }});
}

}  // namespace content
