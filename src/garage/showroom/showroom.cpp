/*
 * Loads, sells and remembers the showroom's cars, with ID as the index into the car lists and
 * CarID as its stored copy. Start and NextCar set ID and then call LoadObject, which removes the
 * old car and starts a numbered load. CarShown fires once the new car is in place. Ownership is
 * read from the preferences each time, so ShowOwnership must run after a purchase or a change of
 * car.
 */
#include "garage/showroom/showroom.h"

#include "garage/parts/item_type.h"
#include "garage/wallet/wallet.h"
#include "platform/core/number_format.h"
#include "platform/kits/solvar_prefs.h"
#include "platform/scene/loading.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"

std::string CarKey(int id) { return fmt::format("Car{}", id); }
bool OwnsCar(int id) { return Prefs().GetInt(CarKey(id)) == kOwned; }

void VehicleSelect::Start() {
    ID = Prefs().GetInt("CarID");
    // A stored index that no longer fits the list falls back to car 0, and the store is corrected
    // with it.
    if (ID < 0 || ID >= std::ssize(vehicles)) Prefs().SetInt("CarID", ID = 0);
    tMoney = FindComponent<T_Money>();
    if (!Prefs().HasKey("firstOpen")) Solvar_PrefsX::SetBool("firstOpen", true);
    if (point) LoadObject();
    tMoney->UpdateDisplay();
    if (vehiclePriceText) vehiclePriceText->SetText(fmt::format("{} $", Values[ID]));
    ShowOwnership();
}

void VehicleSelect::NextCar(int CARID) {
    Prefs().SetInt("CarID", ID = CARID);
    LoadObject();
    ShowOwnership();
    // A price of 0 shows no number, just the currency sign.
    vehiclePriceText->SetText((Values[ID] == 0 ? "" : FormatGrouped(Values[ID])) + " $");
}

void VehicleSelect::SelectCar() {
    if (OwnsCar(ID)) Prefs().SetInt("CarID", ID);
}

void VehicleSelect::BuyCar() {
    // A balance equal to the price is enough.
    if (Values[ID] > tMoney->totalMoney) return Shop->SetActive(true);
    // Written before the payment, because the wallet saves the preferences as it changes and so
    // keeps both together.
    Prefs().SetInt(CarKey(ID), kOwned);
    // SetMoney adds its argument, hence the minus sign.
    tMoney->SetMoney(-Values[ID]);
    ShowOwnership();
}

void VehicleSelect::OpenCustomizeMenu() {
    if (!OwnsCar(ID)) return;
    SetActive({mainMenu, selectButtons}, false);
    customizeMenu->SetActive(true);
}

void VehicleSelect::GoToCustomize(Ref<Object> target) {
    if (OwnsCar(ID)) target->SetActive(false);
}

void VehicleSelect::LoadObject() {
    ReleaseObject();
    StartRoutine(Load(++lastRequest));
}

Routine VehicleSelect::Load(int request) {
    iconImage->sprite = carIcon[ID];
    loadingScreen->SetActive(true);
    const Operation load = The<Library>().InstantiateAsync(vehicles[ID], point->GetPose());
    while (!load.Done()) co_await NextFrame{};
    if (!load.Succeeded()) co_return;
    // If the player moves on while request 1 is loading, lastRequest becomes 2; when the first car
    // arrives it is destroyed, so two cars never stand there together.
    if (request != lastRequest) co_return load.Result()->DestroyNow();
    shown = load.Result();
    loadingScreen->SetActive(false);
    CarShown.SafeInvoke(*shown);
}

void VehicleSelect::ReleaseObject() {
    if (shown) shown->DestroyNow();
}

void VehicleSelect::ShowOwnership() {
    SetActive({Lock}, OwnsCar(ID));
    SetActive({Buy}, !OwnsCar(ID));
}

void UpgradeSystem::ToggleUpgradeMenu(Ref<Object> target) {
    // Goes by the stored car, where OpenUpgrade asks the showroom for its current one.
    if (OwnsCar(Prefs().GetInt("CarID"))) target->SetActive(!target->ActiveSelf());
}

void UpgradeSystem::OpenUpgrade() {
    if (!OwnsCar(FindComponent<VehicleSelect>()->ID)) return;
    // Each panel flips on its own, so if one is open and the other closed they swap.
    for (const Ref<Object>& panel : {upgradeMenu, controlls}) panel->SetActive(!panel->ActiveSelf());
}
