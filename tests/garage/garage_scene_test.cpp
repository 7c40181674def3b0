#include "content/content.h"
#include "garage/parts/part_slots.h"
#include "garage/showroom/showroom.h"
#include "garage/wallet/wallet.h"
#include "platform/scene/loading.h"
#include "shell/main_menu.h"
#include "support/engine_test.h"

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
    for (int id : {3, 18, 25}) FindComponent<VehicleSelect>()->NextCar(id);
    Run(0.2f);
    const auto cars = FindComponents<Yeni_Modifiye>();
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_EQ(cars[0]->carID, 25);
}

TEST_F(GarageScene, TheBalanceStopsAtItsLimits) {
    const Ref<T_Money> wallet = FindComponent<T_Money>();
    for (int limit : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        for (int time = 0; time < 3; ++time) wallet->ChangeMoney(limit);
        EXPECT_EQ(wallet->GetMoney(), limit);
    }
}

TEST_F(GarageScene, AMapThatDoesNotExistLeavesTheMenuUsable) {
    const Ref<sahnege> menu = FindComponent<sahnege>();
    menu->Single_Maplar(77);
    Run(0.2f);
    EXPECT_TRUE(TakeLog("no scene \"77\""));
    EXPECT_FALSE(menu->loadingCanvas->ActiveSelf());
}

}  // namespace
