/*
 * Sets animator parameters for the driver and the moving parts of a vehicle, and switches lists of
 * buttons by the vehicle's kind. Whatever concerns the player's vehicle looks it up through the
 * scene manager at each call, so a replaced vehicle needs no rebinding, and without one the call
 * does nothing.
 */
#include "world/hud/cabin_animations.h"

#include "online/sync/vehicle_network.h"
#include "platform/anim/animator.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/ui/image.h"
#include "world/driver/car_player.h"

// The member pointer names the list to search, so pedals and switches share this code. Empty
// entries and inactive objects are passed over; null means that nothing fits.
Ref<Animator> Animasyonlar::FirstActive(std::vector<Ref<Animator>> Car_Player::*list) const {
    if (const Ref<Car_Player> player = SceneManager->OnPlayerVehicle<Car_Player>())
        for (const Ref<Animator>& animator : (*player).*list)
            if (animator && animator->Owner().IsActive()) return animator;
    return nullptr;
}

void Animasyonlar::SetFoot(float value) {
    if (const Ref<Animator> animator = FirstActive(&Car_Player::_ayakAnim)) animator->SetFloat("Ayak", value);
}

void Animasyonlar::SetHorn(bool pressed) {
    if (const Ref<Animator> animator = FirstActive(&Car_Player::radyoAnimator)) animator->SetBool("Korna", pressed);
}

Routine Animasyonlar::Pulse(const char* parameter) {
    const Ref<Animator> animator = FirstActive(&Car_Player::radyoAnimator);
    if (!animator) co_return;
    animator->SetBool(parameter, true);
    co_await Seconds{1};
    // Tested again because the vehicle may have gone during the wait. The animator that was set is
    // the one reset, even if another has become active since.
    if (animator) animator->SetBool(parameter, false);
}

void Animasyon_Yonetici::SanrufToggle(bool on) { sanrufAnimator->SetBool("Sanruf", on); }
void Animasyon_Yonetici::OnSagToggle(bool on) { onSagAnimator->SetBool("on_Sag", on); }
void Animasyon_Yonetici::OnSolToggle(bool on) { onSolAnimator->SetBool("on_Sol", on); }
void Animasyon_Yonetici::BagajToggle(bool on) { BagajAnimator->SetBool("Bagaj", on); }

std::array<bool, 4> ArabaMotor::Kinds() const {
    const auto kind = sceneManager->OnPlayerVehicle<Solvar_NimbraNetwork>();
    if (!kind) return {};
    // The order is that of the lists in ButonKapa and ButonAc, which are matched to it by index;
    // change all three together.
    return {kind->Vehicle, kind->bike, kind->hexel_car, kind->isVekrin};
}

void ArabaMotor::ButonKapa() {
    const std::array<Objects*, 4> lists{&arabaButonlarKapat, &motorButonlarKapat, &hexelButonlarKapat,
                                        &VEKRINButonlarKapat};
    const std::array<bool, 4> kinds = Kinds();
    // Only the first match counts: with `Vehicle` and `isVekrin` both set, index 0 is found and
    // only arabaButonlarKapat is hidden, whereas ButonAc would show both arabaButonlarAc and
    // VEKRINButonlarAc.
    if (const auto first = std::ranges::find(kinds, true); first != kinds.end())
        SetActive(*lists[first - kinds.begin()], false);
}

void ArabaMotor::ButonAc() {
    const std::array<Objects*, 4> lists{&arabaButonlarAc, &motorButonlarAc, &hexelButonlarAc, &VEKRINButonlarAc};
    const std::array<bool, 4> kinds = Kinds();
    for (std::size_t kind = 0; kind < kinds.size(); ++kind)
        if (kinds[kind]) SetActive(*lists[kind], true);
}

void buton_Gizleci::ButonGizle(bool visible) {
    // The bool becomes an alpha of 1 or 0; the objects themselves stay active.
    for (const Ref<Image>& image : {handlerimage, steerimage, hexelsteerimage}) image->SetAlpha(visible);
}
