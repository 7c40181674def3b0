/*
 * Takes a taxi fare from the offer at a stop to the pay, then opens the next stop. Entering the
 * trigger subscribes the three buttons, and from there the player's clicks drive the job.
 * OwnVehicleOf is shared with the deliveries, whose triggers use the same test.
 */
#include "world/jobs/taxi_job.h"

#include "garage/wallet/wallet.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/net/network_view.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "world/driver/car_player.h"

Ref<Object> OwnVehicleOf(const Collider& collider) {
    const Ref<Rigidbody> body = collider.AttachedBody();
    // The order matters: a collider may have no body, and only objects tagged "FM" are asked for
    // their NetworkView.
    if (!body || body->Owner().tag != "FM" || !body->Owner().Get<NetworkView>()->IsMine()) return nullptr;
    return &body->Owner();
}

void Gorev_Box::OnTriggerEnter(Collider& other) {
    const Ref<Object> vehicle = OwnVehicleOf(other);
    if (!vehicle || !vehicle->Get<Car_Player>()->taksiObjeler) return;
    // A car enters with several colliders, and may come back: each button must still act once.
    ReddetGorev();
    gorevReddet_Button->onClick.Subscribe(this, &Gorev_Box::ReddetGorev);
    taksiGorev_KabulButton->onClick.Subscribe(this, &Gorev_Box::StartGorev);
    taksiGorev_BitirButton->onClick.Subscribe(this, &Gorev_Box::StopGorev);
    SetActive(TaksiGorev_UIPanel, true);
}

void Gorev_Box::StartGorev() {
    running = true;
    ShowTaxiSign(true);
    SetActive(TaksiGorev_UIPanel, false);
    // The finish button stays subscribed, since it is what leads to StopGorev.
    taksiGorev_KabulButton->onClick.Unsubscribe(this);
    TaksiGorev_TargetKonum->SetActive(true);
    SetActive({&Owner(), duraktakiInsanlar}, false);
    Accepted.SafeInvoke();
}

void Gorev_Box::StopGorev() {
    // The finish button is live from the offer on, so a click before the fare is accepted, or a
    // second one after it, must not pay.
    if (!std::exchange(running, false)) return;
    ShowTaxiSign(false);
    t_Money->SetMoney(kFare);
    SetActive(TaksiGorev_UIPanel, false);
    SetActive({&Owner(), TaksiGorev_TargetKonum}, false);
    ReddetGorev();
    SetActive({biSonrakiGorev}, true);
    Finished.SafeInvoke();
}

void Gorev_Box::ReddetGorev() {
    for (const Ref<Button>& button : {taksiGorev_KabulButton, gorevReddet_Button, taksiGorev_BitirButton})
        button->onClick.Unsubscribe(this);
}

void Gorev_Box::ShowTaxiSign(bool shown) {
    // The sign is looked up on the player's current vehicle, not on the one that entered the
    // trigger.
    SetActive({sceneManager->OnPlayerVehicle<Car_Player>()->taksiObjeler}, shown);
}
