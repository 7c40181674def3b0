/*
 * Runs the shop panels: trying variants, storing or offering them, and seating the driver for the
 * outfit panel. UpdateLocks finds the car when a panel opens, and Select, Step and Revert work on
 * that same car until it runs again. Select leaves an unowned variant pending in tShop, and Revert
 * removes it when the panel closes.
 */
#include "garage/shop/selectors.h"

#include "garage/hub/shown_car.h"
#include "garage/parts/part_items.h"
#include "garage/parts/part_slots.h"
#include "garage/shop/menu_rules.h"
#include "online/sync/modification_sync.h"
#include "platform/kits/solvar_camera.h"
#include "platform/physics/character_controller.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"
#include "world/driver/car_player.h"

Variants& VariantsOf(Yeni_Modifiye& car, ItemType type) {
    const Ref<T_IcHoparlor> speakers = car.Owner().Get<T_IcHoparlor>();
    return speakers && type == speakers->type ? speakers->variants : car.slots[type];
}

void PartSelector::OnEnable() { UpdateLocks(); }

void PartSelector::Start() {
    for (const T_Shop::Offer& offer : tShop->offers[type]) offer.priceText->SetText(std::to_string(offer.price));
}

// Needs `car` to be set, so callers check it first.
bool PartSelector::Owns(int id) const { return Prefs().GetInt(LockKey(car->carID, type, id)) == kOwned; }

void PartSelector::UpdateLocks() {
    car = OnShownCar<Yeni_Modifiye>();
    if (!car) return;
    // Shown gives -1 when nothing is fitted; 0 is used instead, so Id is a valid starting point
    // for the arrows.
    Id = std::max(VariantsOf(*car, type).Shown(), 0);
    for (int id = 0; const T_Shop::Offer& offer : tShop->offers[type]) offer.lock->SetActive(!Owns(id++));
}

void PartSelector::Select(int id) {
    if (!car) return;
    VariantsOf(*car, type).ShowOnly(Id = id);
    const bool owned = Owns(id);
    tShop->ShowWindow(!owned);
    // An owned variant returns here, so the pending purchase changes only for one that is still to
    // be bought.
    if (owned) return Prefs().SetInt(IdKey(car->carID, type), id);
    tShop->carID = car->carID;
    tShop->itemID = id;
    tShop->itemType = type;
}

void PartSelector::StepTo(int id) {
    Select(id);
    // Ids beyond the price list end here too, and keep whatever Select did.
    if (!car || id >= std::ssize(tShop->offers[type]) || tShop->offers[type][id].price != 0) return;
    tShop->ShowWindow(false);
    Prefs().SetInt(IdKey(car->carID, type), 0);
}

void PartSelector::Step(int by) {
    // The count is 0 without a car or variants, which also avoids a modulo by zero. With five
    // variants, Prev from 0 gives (0 - 1 + 5) % 5 = 4.
    if (const int count = car ? VariantsOf(*car, type).Count() : 0) StepTo((Id + by + count) % count);
}

void PartSelector::Revert() {
    if (car && !Owns(Id)) VariantsOf(*car, type).ShowOnly(Id = StoredVariant(car->carID, type));
}

// Call this before KarakterSandalye, which does nothing while KarakterElbise is empty.
void T_KarakterElbise_Selection::FindYeniModifiye() { KarakterElbise = arac_Denetleyici->yeniModifiye; }

void T_KarakterElbise_Selection::KarakterSandalye() {
    if (!KarakterElbise) return;
    solvarCam->target = camPos;
    solvarCam->distance = 2;
    Object& driver = *KarakterElbise->Owner().Get<Car_Player>()->FPS_KARAKTER;
    // The controller goes off before the driver is shown and placed, so it is not running as he is
    // put on the stool.
    driver.Get<CharacterController>()->SetEnabled(false);
    driver.SetActive(true);
    driver.SetPose(SandalyePos->GetPose());
    KarakterElbise->Owner().Get<CarModificationSync>()->SingleoturClicked();
}

void T_KarakterElbise_Selection::ArabayDon() {
    solvarCam->target = arabaPos;
    solvarCam->distance = 8;
    if (KarakterElbise) KarakterElbise->Owner().Get<Car_Player>()->FPS_KARAKTER->SetActive(false);
}
