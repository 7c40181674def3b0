#pragma once

#include "garage/parts/item_type.h"
#include "platform/prelude.h"

namespace platform {
class AudioSource;
class Text;
}  // namespace platform
class T_Money;
class VehicleSelect;

bool OwnsPart(int carID, ItemType type, int variant);

/// The purchase window of the parts shop. A selector fills in the pending purchase and opens it.
class T_Shop : public Component {
public:
    /// One kind of part, by variant. Prices are the same for every car.
    struct Shelf {
        std::vector<int> prices;
        std::vector<Ref<Object>> locks;  ///< shown while the variant is not owned
        std::vector<Ref<Text>> priceTexts;
    };

    PerPart<Shelf> shelves;
    Ref<Object> shopWindow;
    Ref<AudioSource> boxSound;
    Ref<VehicleSelect> vehicleselect;

    // The pending purchase.
    int carID = 0;
    int itemID = 0;
    ItemType itemType = ItemType::Ring;

    Event<> Bought;

    void ShowWindow(bool state) { shopWindow->SetActive(state); }
    /// Pays for the pending variant and stores it as owned and worn. A short balance gets the wallet's offer instead.
    void BuyItem();

private:
    void Awake() override;
    void Update() override;
    void Refuse();

    Ref<T_Money> tMoney;
};
