/*
 * Resets the player's vehicle to the nearest road point. A click starts Kapa, which freezes the
 * vehicle, teleports it, waits for the end of the frame, releases it and then raises the shared
 * restart event for listeners such as Car_Player. The emoji calls go to the same active vehicle
 * and do nothing without one.
 */
#include "world/driver/road_reset.h"

#include "platform/kits/solvar_scene_manager.h"
#include "platform/net/network_view.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "vehicle/car_controller.h"

namespace KODLAR {
namespace {

struct ResetListeners : Service {
    Event<> restart;
};

void SetHeld(Object& vehicle, bool held) {
    Rigidbody& body = *vehicle.Get<Rigidbody>();
    body.isKinematic = held;
    body.collisionDetection = held ? CollisionDetection::Discrete : CollisionDetection::Continuous;
    // Cleared on holding and on releasing alike, so the vehicle does not carry its old motion on
    // from the new place.
    body.velocity = body.angularVelocity = Vec3{0};
    if (const auto kitCar = vehicle.Get<Torvik::CarController>()) kitCar->SetEnabled(!held);
}

}  // namespace

Event<>& ObjectLauncher::Restart() { return The<ResetListeners>().restart; }

Ref<Object> ObjectLauncher::PlayerVehicle() const {
    return sceneManager->activePlayerVehicle ? &sceneManager->activePlayerVehicle->Owner() : nullptr;
}

void ObjectLauncher::OnPositionButtonClick() {
    if (const Ref<Object> vehicle = PlayerVehicle()) StartRoutine(Kapa(vehicle));
}

Routine ObjectLauncher::Kapa(Ref<Object> vehicle) {
    launchButton->interactable = false;
    SetHeld(*vehicle, true);
    TeleportToClosestPosition();
    co_await EndOfFrame{};
    // Comes before the early return, or the button would stay greyed if the vehicle vanished
    // during the wait.
    launchButton->interactable = true;
    if (!vehicle) co_return;
    SetHeld(*vehicle, false);
    // In a room, only the vehicle's owner raises the event.
    if (!The<Rooms>().InRoom() || vehicle->Get<NetworkView>()->IsMine()) Restart().SafeInvoke();
}

void ObjectLauncher::TeleportToClosestPosition() {
    const Ref<Object> vehicle = PlayerVehicle();
    if (!vehicle) return;
    if (const Ref<Object> point = GetTransformById(GetClosestPositionId(vehicle->Position())))
        vehicle->SetPose(point->GetPose());
}

int ObjectLauncher::GetClosestPositionId(Vec3 currentPosition) const {
    const auto nearest = std::ranges::min_element(
        spawnPos, {}, [&](const Ref<Object>& point) { return Distance(point->Position(), currentPosition); });
    // An empty list gives -1, which GetTransformById turns into null, so the teleport leaves the
    // vehicle where it is.
    return spawnPos.empty() ? -1 : static_cast<int>(nearest - spawnPos.begin());
}

Ref<Object> ObjectLauncher::GetTransformById(int positionId) const {
    return positionId >= 0 && positionId < std::ssize(spawnPos) ? spawnPos[positionId] : nullptr;
}

void ObjectLauncher::verla(int id) {
    if (const Ref<Object> vehicle = PlayerVehicle()) vehicle->Get<IEmojiShower>()->Emojis(id);
}

void ObjectLauncher::EmojiSingle(int id) {
    if (const Ref<Object> vehicle = PlayerVehicle()) vehicle->Get<IEmojiShower>()->Emojil(id);
}

}  // namespace KODLAR
