#pragma once

#include "garage/parts/item_type.h"
#include "platform/prelude.h"

namespace platform {
class AudioSource;
class Text;
}  // namespace platform
class T_Money;
class VehicleSelect;

/// The parts shop's purchase window, and its price lists.
class T_Shop : public Component {
public:
    struct Offer {
        int price = 0;
        Ref<Object> lock;  ///< shown while the car does not own the variant
        Ref<Text> priceText;
    };

    Ref<Object> shopWindow;
    Ref<AudioSource> boxSound;
    Ref<VehicleSelect> vehicleselect;
    PerPart<std::vector<Offer>> offers;  ///< by variant; the same for every car

    // The pending purchase.
    int carID = 0;  ///< follows the showroom
    int itemID = 0;
    ItemType itemType = ItemType::Ring;

    void ShowWindow(bool state) { shopWindow->SetActive(state); }
    /// Pays for the pending variant, and stores it as owned and fitted. A short balance leaves the window open.
    void BuyItem();

private:
    void Start() override;
    void Update() override;

    Ref<T_Money> tMoney;
};
