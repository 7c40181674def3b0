#pragma once

#include "platform/prelude.h"
#include "platform/ui/image.h"

namespace platform {
class Text;
}
class T_Money;

/// The key that holds kOwned once the player has that car.
std::string CarKey(int id);
bool OwnsCar(int id);

/// The showroom: it shows one car at a time, sells it, and keeps the choice of which to drive.
class VehicleSelect : public Component {
public:
    std::vector<std::string> vehicles;  ///< the templates' addresses, by car id
    std::vector<int> Values;            ///< their prices
    std::vector<Sprite> carIcon;
    Ref<Image> iconImage;
    Ref<Text> vehiclePriceText;
    Ref<Object> point;          ///< where the car stands
    Ref<Object> loadingScreen;  ///< shown while a car loads
    Ref<Object> Lock;           ///< shown while the current car is owned
    Ref<Object> Buy;            ///< shown while it is not
    Ref<Object> Shop;           ///< the offer, for when the balance is too low
    Ref<Object> mainMenu, customizeMenu, selectButtons;

    int ID = 0;  ///< the current car
    Event<Object&> CarShown;

    /// Shows that car, and stores it as the one to drive.
    void NextCar(int CARID);
    void SelectCar();
    void BuyCar();
    // These two act only for an owned car.
    void OpenCustomizeMenu();
    void GoToCustomize(Ref<Object> target);
    /// Loads the current car. When it arrives, it is the only one there.
    void LoadObject();
    void ReleaseObject();

private:
    void Start() override;
    Routine Load(int request);
    void ShowOwnership();

    Ref<T_Money> tMoney;
    Ref<Object> shown;
    int lastRequest = 0;
};

/// Opens the upgrade panels, for an owned car only.
class UpgradeSystem : public Component {
public:
    Ref<Object> upgradeMenu, controlls;

    void ToggleUpgradeMenu(Ref<Object> target);
    void OpenUpgrade();
};
