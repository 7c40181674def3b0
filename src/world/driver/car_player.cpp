/*
 * Registers the local player's vehicle, and answers the reset event by freezing its bodies while
 * the trailers are put back.
 */
#include "world/driver/car_player.h"

#include "platform/net/network_view.h"
#include "platform/physics/rigidbody.h"
#include "world/driver/road_reset.h"

void Car_Player::Start() {
    // A vehicle without a network view counts as local.
    if (const Ref<NetworkView> view = Owner().Get<NetworkView>(); !view || view->IsMine()) CarPlayer_Instance = this;
}

void Car_Player::OnEnable() { KODLAR::ObjectLauncher::Restart().Subscribe(this, &Car_Player::Res); }

void Car_Player::OnDisable() { KODLAR::ObjectLauncher::Restart().Unsubscribe(this); }

Routine Car_Player::BringTrailersBack() {
    HoldBodies(true);
    co_await Seconds{3};
    // The shorter list sets the count, and empty entries are skipped.
    for (std::size_t i = 0; i < std::min(Romork.size(), romorkTransform.size()); ++i)
        if (Romork[i] && romorkTransform[i]) Romork[i]->SetPose(romorkTransform[i]->GetPose());
    // The bodies stay kinematic for another second after the move.
    co_await Seconds{1};
    HoldBodies(false);
}

void Car_Player::HoldBodies(bool held) {
    for (const Ref<Rigidbody>& body : rigid)
        if (body) body->isKinematic = held;
}
