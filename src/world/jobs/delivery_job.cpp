/*
 * Runs a depot's two deliveries from the offer to the pay. A vehicle that enters the trigger, or a
 * call for the second job, leads to Offer, which opens the panels and the cargo choice that fit
 * the vehicle. Accept stores the cargo and starts the job, and the DeliveryFinish at the
 * destination ends it through Finish. Starting and stopping both go through SetRunning, which
 * keeps the depot's flag, the vehicle's flag and the destination in step.
 */
#include "world/jobs/delivery_job.h"

#include "garage/parts/part_slots.h"
#include "garage/wallet/wallet.h"
#include "online/sync/modification_sync.h"
#include "online/sync/vehicle_network.h"
#include "platform/kits/route_navigator.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "world/jobs/taxi_job.h"

namespace {

constexpr int kNoChoice = -1;

/// The cargo choice of a truck, by its rear part. Online it is offered neither the third choice nor a choice for a
/// part beyond it; alone, the third only for the first job.
int TruckChoice(int rearPart, int job, bool online) {
    if (rearPart <= 0) return 0;
    // Rear part 2 shows the cases: online it gets no choice for either job; alone it gets choice 2
    // for the first job and 1 for the second.
    if (job == 1) return online && rearPart > 1 ? kNoChoice : 1;
    return rearPart > (online ? 1 : 2) ? kNoChoice : rearPart;
}

}  // namespace

void TirGorev::OnTriggerEnter(Collider& other) {
    if (const Ref<Object> vehicle = OwnVehicleOf(other)) Offer(0, *vehicle);
}

void TirGorev::OnTriggerExit(Collider& other) {
    // Of several colliders leaving, only the first finds the button still shown. Once Accept has
    // hidden it, leaving does nothing.
    if (!OwnVehicleOf(other) || !KabulButton->ActiveSelf()) return;
    LogInfo("Tır tetikleme alanından çıktı! Buton kapandı.");
    KabulButton->SetActive(false);
}

void TirGorev::YeniGorevAl() {
    if (SceneManager->activePlayerVehicle) Offer(1, SceneManager->activePlayerVehicle->Owner());
}

void TirGorev::Offer(int job, const Object& vehicle) {
    // The vehicle's own flag also refuses an offer while it runs a job from another depot.
    if (gorevAlindi || vehicle.Get<CarModificationSync>()->gorevAlindi) return;
    (job == 0 ? KabulButton : YeniGorevPaneli)->SetActive(true);
    const Solvar_NimbraNetwork& kind = *vehicle.Get<Solvar_NimbraNetwork>();
    if (kind.isKapaliTransit && job == 0 && !solvar_NimbraDemo) LogInfo("Alana Girdi Baba");
    for (const auto& [holds, panels] : {std::pair{kind.isTir, &kamyonGorev},
                                        {kind.isKapaliTransit, &kapaliTransitGorev},
                                        {kind.isTractor, &tractorGorev},
                                        {kind.isUzunTir, &uzunTirGorev},
                                        {kind.isTransit, &transitGorev}}) {
        if (!holds) continue;
        panels->at(job)->SetActive(true);
        OfferCargo(job, vehicle);
    }
}

void TirGorev::OfferCargo(int job, const Object& vehicle) {
    const Solvar_NimbraNetwork& kind = *vehicle.Get<Solvar_NimbraNetwork>();
    // A closed van counts as having no rear part, so it gets arka1.
    const int rearPart = kind.isKapaliTransit ? 0 : vehicle.Get<Yeni_Modifiye>()->ids[ItemType::RearBumper];
    if (rearPart == 0 && (kind.isTir || kind.isTractor)) LogInfo("ID 0 ŞUAN");
    const bool online = static_cast<bool>(solvar_NimbraDemo);
    // Vehicles other than trucks are clamped, not refused: rear part 5 still gets arka3.
    const int choice = kind.isTir ? TruckChoice(rearPart, job, online) : std::clamp(rearPart, 0, 2);
    if (choice != kNoChoice) SetActive(choice == 0 ? arka1 : choice == 1 ? arka2 : arka3, true);
}

void TirGorev::Accept(int job, int cargo) {
    if (gorevAlindi) return;
    // Stored before SetRunning, so that the cargo is in place when GorevAlindiRpc is called.
    SceneManager->OnPlayerVehicle<CarModificationSync>()->gorevId = cargo;
    SetActive({KabulButton, YeniGorevPaneli}, false);
    demoHelper->ShowRoute(job);
    SetRunning(job, true);
    Accepted.SafeInvoke();
}

void TirGorev::Abandon() {
    if (!gorevAlindi) return;
    // Which of the two jobs runs is not stored, so both are stopped; the idle one's destination
    // just stays off.
    for (int job : {0, 1}) SetRunning(job, false);
    demoHelper->HideRoute();
}

void TirGorev::Finish(int job) {
    SetRunning(job, false);
    demoHelper->HideRoute();
    t_money->SetMoney(kPay);
}

void TirGorev::SetRunning(int job, bool running) {
    CarModificationSync& vehicle = *SceneManager->OnPlayerVehicle<CarModificationSync>();
    gorevAlindi = vehicle.gorevAlindi = running;
    vehicle.GorevAlindiRpc();
    // A closed van goes without its SanrufParent while the job runs, and gets it back at the end.
    if (vehicle.Owner().Get<Solvar_NimbraNetwork>()->isKapaliTransit)
        SetActive({vehicle.Owner().Get<Yeni_Modifiye>()->SanrufParent}, !running);

    const Destination& destination = destinations[job];
    destination.marker->SetEnabled(running);
    destination.zone->SetEnabled(running);
    destination.decorations->SetActive(running);
}

void DeliveryFinish::OnTriggerEnter(Collider& other) {
    const Ref<Object> vehicle = OwnVehicleOf(other);
    // Finish clears this flag, so a second collider of the same vehicle does not pay again.
    if (vehicle && vehicle->Get<CarModificationSync>()->gorevAlindi) GorevBitir();
}

void DeliveryFinish::GorevBitir() {
    tir_Gorev->Finish(job);
    bittiPanel->SetActive(true);
}
