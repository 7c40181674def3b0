/*
 * Shows variants on the car and decides whether a choice is stored or offered for sale. Select and
 * Step both go through Preview, which stores an owned variant at once and otherwise fills in the
 * pending purchase in tShop. Revert goes back to what is stored, so a preview leaves no trace
 * unless it was stored.
 */
#include "garage/shop/part_selector.h"

#include "garage/hub/shown_car.h"
#include "garage/parts/part_items.h"
#include "garage/parts/part_slots.h"
#include "garage/shop/shop.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"

Variants* VariantsOnShow(ItemType type) {
    // The interior speakers keep their variants in a component of their own, so it is asked before
    // the car's slots.
    if (const auto speakers = OnShownCar<T_IcHoparlor>(); speakers && type == speakers->type)
        return &speakers->variants;
    const auto car = OnShownCar<Yeni_Modifiye>();
    return car ? &car->slots[type] : nullptr;
}

void PartSelector::Start() {
    const T_Shop::Shelf& shelf = tShop->shelves[type];
    for (std::size_t id = 0; id < shelf.priceTexts.size(); ++id)
        shelf.priceTexts[id]->SetText(std::to_string(shelf.prices[id]));
}

void PartSelector::OnEnable() {
    // Reverting first sets Id to the stored variant, so stepping starts from what the car wears.
    Revert();
    UpdateLocks();
    Changed.SafeInvoke();
}

void PartSelector::UpdateLocks() {
    const auto car = OnShownCar<Yeni_Modifiye>();
    if (!car) return;
    const std::vector<Ref<Object>>& locks = tShop->shelves[type].locks;
    for (int id = 0; id < std::ssize(locks); ++id) SetActive({locks[id]}, !OwnsPart(car->carID, type, id));
}

void PartSelector::Select(int id) {
    Preview(id);
    Changed.SafeInvoke();
}

void PartSelector::Preview(int id) {
    const auto car = OnShownCar<Yeni_Modifiye>();
    if (!car) return;
    VariantsOnShow(type)->ShowOnly(Id = id);
    const bool owned = OwnsPart(car->carID, type, id);
    if (owned) {
        Prefs().SetInt(IdKey(car->carID, type), id);
    } else {
        tShop->carID = car->carID;
        tShop->itemID = id;
        tShop->itemType = type;
    }
    tShop->ShowWindow(!owned);
}

void PartSelector::Step(int direction) {
    const Variants* variants = VariantsOnShow(type);
    if (!variants || variants->Count() == 0) return;
    // Adding the count keeps the sum from going negative: from 0 of 4, Prev gives (0 - 1 + 4) % 4
    // = 3.
    Preview((Id + direction + variants->Count()) % variants->Count());
    const std::vector<int>& prices = tShop->shelves[type].prices;
    // Preview opens the window for any variant not owned, even a free one, so it is closed again
    // here.
    if (Id < std::ssize(prices) && prices[Id] == 0) {
        tShop->ShowWindow(false);
        Prefs().SetInt(IdKey(OnShownCar<Yeni_Modifiye>()->carID, type), 0);
    }
    Changed.SafeInvoke();
}

void PartSelector::Revert() {
    if (tShop) SetActive({tShop->shopWindow}, false);
    if (const auto car = OnShownCar<Yeni_Modifiye>())
        VariantsOnShow(type)->ShowOnly(Id = StoredVariant(car->carID, type));
}
