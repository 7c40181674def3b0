/*
 * The shipped content is registered and scene 0 loaded, and the tests then call the handlers
 * behind the garage's buttons on the components found there. Cars, money, item locks, button rules
 * and scene changes are checked through components, preferences and the library's active scene.
 * Loading takes place over several frames, so a test runs some time between asking for a scene or
 * car and looking at the result.
 */
#include "content/content.h"
#include "garage/hub/level_menu.h"
#include "garage/parts/part_slots.h"
#include "garage/shop/menu_rules.h"
#include "garage/shop/shop.h"
#include "garage/showroom/showroom.h"
#include "garage/wallet/wallet.h"
#include "platform/scene/loading.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "shell/main_menu.h"
#include "support/engine_test.h"
#include "world/loading/scene_loading.h"

namespace {

class GarageScene : public EngineTest {
protected:
    GarageScene() {
        content::Register();
        The<Library>().LoadScene(0);
        Run(0.2f);
    }
};

TEST_F(GarageScene, OfQuickChangesOnlyTheLastCarRemains) {
    // No frame runs between the three requests, so they overlap. Cars 3 and 18 must not be left
    // standing beside car 25.
    for (int id : {3, 18, 25}) FindComponent<VehicleSelect>()->NextCar(id);
    Run(0.2f);
    const auto cars = FindComponents<Yeni_Modifiye>();
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_EQ(cars[0]->carID, 25);
}

TEST_F(GarageScene, TheBalanceStopsAtItsLimits) {
    const Ref<T_Money> wallet = FindComponent<T_Money>();
    for (int limit : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        // The sum stops at the limit instead of overflowing. From 2147483647, adding the smallest
        // int gives -1, the second time would pass the lower limit and is held at -2147483648, and
        // the third leaves it there.
        for (int time = 0; time < 3; ++time) wallet->ChangeMoney(limit);
        EXPECT_EQ(wallet->GetMoney(), limit);
    }
}

TEST_F(GarageScene, AMapThatDoesNotExistLeavesTheMenuUsable) {
    const Ref<sahnege> menu = FindComponent<sahnege>();
    menu->Single_Maplar(77);
    Run(0.2f);
    EXPECT_TRUE(TakeLog("no scene \"77\""));
    // The loading canvas must be off after the failed load, or it would keep covering the menu.
    EXPECT_FALSE(menu->loadingCanvas->ActiveSelf());
}

TEST_F(GarageScene, APendingItemOutsideThePriceListIsRefused) {
    T_Shop& shop = *FindComponent<T_Shop>();
    // The ids lie just below and well past the valid start of the list, and neither may write a
    // lock key or take money from the initial 5000.
    for (int item : {-1, 10}) {
        shop.itemID = item;
        shop.BuyItem();
        EXPECT_FALSE(Prefs().HasKey(LockKey(0, shop.itemType, item)));
    }
    EXPECT_EQ(FindComponent<T_Money>()->totalMoney, 5000);
}

TEST_F(GarageScene, BothRulesLeaveTheButtonsAloneForACarThatTheyDoNotKnow) {
    Arac_Denetleyici& rules = *FindComponent<Arac_Denetleyici>();
    // Lists the flags of the buttons that can be pressed, skipping flags without a button, so one
    // string comparison covers the whole set.
    const auto pressable = [&] {
        std::string flags;
        for (const auto& [flag, button] : rules.buttons)
            if (button && button->interactable) flags += fmt::format("{} ", flag);
        return flags;
    };
    for (int car : {17, 40, -1}) {
        rules.AracDegistir(car);
        EXPECT_EQ(pressable(), "kaput modifiyeButton ");
    }

    modifiye_denetle& older = *rules.Owner().Add<modifiye_denetle>();
    older.vehicleSelect = FindComponent<VehicleSelect>();
    // Several fields share one button, so that two visible flags stand for all six. The kaput and
    // modifiyeButton buttons are not handed to this component and stay pressable in every case.
    older.teyip = older.farlar = older.paspas = older.şapka = rules.buttons["teyip"];
    older.egzoz = older.frontPanjur = rules.buttons["egzoz"];
    // The order matters because the buttons keep their state between cases. Car 0 enables both, so
    // car 1 has to switch teyip off, and car 2 comes after car 3 so that egzoz is seen going off.
    for (const auto& [car, flags] : {std::pair{0, "egzoz kaput modifiyeButton teyip "},
                                     {1, "egzoz kaput modifiyeButton "},
                                     {3, "egzoz kaput modifiyeButton "},
                                     {2, "kaput modifiyeButton "}}) {
        older.vehicleSelect->ID = car;
        older.UpdateCar_ID();
        EXPECT_EQ(pressable(), flags);
    }
}

TEST_F(GarageScene, ALevelLoadsByNameBehindItsOverlay) {
    MainMenu& menu = *Object::Create("Menu")->Add<MainMenu>();
    menu.Loading = Object::Create("Overlay");
    menu.Loading->SetActive(false);
    menu.LoadLevel("ProvingGround");
    // The overlay is checked before a frame runs: it has to be up as soon as the load is asked
    // for.
    EXPECT_TRUE(menu.Loading->IsActive());
    Run(0.5f);
    EXPECT_EQ(The<Library>().ActiveScene().name, "ProvingGround");
}

TEST_F(GarageScene, AnAddressLoadsAsSoonAsItsLoaderStarts) {
    // The address is assigned before the first frame, since the loader acts on it when it starts.
    Object::Create("Loader")->Add<Bgala>()->sceneAddress = "ProvingGround";
    Run(0.5f);
    EXPECT_EQ(The<Library>().ActiveScene().name, "ProvingGround");
}

TEST_F(GarageScene, TheGameOpensOnTheLoadingScreenWhichHandsOverToTheGarage) {
    const Operation opening = The<Library>().Open();
    // One frame is enough for the loading screen, but the garage behind it takes longer and is
    // awaited for up to 5 seconds.
    RunFrames(1);
    ASSERT_TRUE(opening.Succeeded());
    EXPECT_EQ(The<Library>().ActiveScene().name, "Opening");
    const Ref<Bgala> loader = FindComponent<Bgala>();
    ASSERT_TRUE(loader);
    EXPECT_TRUE(loader->loadingCanvas->IsActive());
    ASSERT_TRUE(RunUntil([] { return !The<Library>().IsOpening(); }, 5));
    EXPECT_EQ(The<Library>().ActiveScene().name, "Garage");
}

TEST_F(GarageScene, TheUpgradePanelsOpenOnlyForAnOwnedCar) {
    UpgradeSystem& upgrades = *Object::Create("Upgrades")->Add<UpgradeSystem>();
    upgrades.upgradeMenu = Object::Create("Menu");
    upgrades.controlls = Object::Create("Controls");
    // The same two objects serve both cars and are not reset in between, so the second pass starts
    // from the state that the first one left.
    for (int car : {3, 0}) {
        FindComponent<VehicleSelect>()->NextCar(car);
        upgrades.OpenUpgrade();
        upgrades.ToggleUpgradeMenu(upgrades.controlls);
        EXPECT_EQ(upgrades.upgradeMenu->ActiveSelf(), car == 3);
        EXPECT_TRUE(upgrades.controlls->ActiveSelf());
    }
}

}  // namespace
