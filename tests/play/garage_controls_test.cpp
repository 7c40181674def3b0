/*
 * Plays the garage by clicking widgets by name in a new Playtest per test, then reads back
 * preferences, the scene, widgets and the player's vehicle. The short waits after starting let the
 * garage come up before it is used. Two of the tests first write a preference behind the garage's
 * back, so that what is shown and what is stored differ and the outcome tells which of them
 * counts.
 */
#include "support/playtest.h"

namespace {

using namespace std::chrono_literals;

bool Shows(Playtest& game, std::string_view widget) { return !game.Widget(widget).is_null(); }

TEST(GarageControls, TheCarOnShowIsTheOneThatIsDriven) {
    Playtest game;
    game.Wait(1.5f);
    // Car 0 stands on show while the stored choice becomes 2. Drive has to write 0 back, and the
    // city must then load that car.
    game("pref CarID int 2");
    game.Click("Drive");
    EXPECT_EQ(game.Pref("CarID"), 0);
    game.Click("SingleGir");
    game.Wait(1.5f);
    game.Click("Single_Maplar(5)");
    ASSERT_TRUE(game.WaitUntil([&] { return game.Scene() == "City" && !game.PlayerVehicle().is_null(); }, 20));
    EXPECT_EQ(game.PlayerVehicle()["id"], 0);
}

TEST(GarageControls, TheEyeClearsTheViewAndTheCustomiseScreenHasNoWayToQuit) {
    Playtest game;
    game.Wait(1.5f);
    game.Click("OpenCustomizeMenu");
    EXPECT_FALSE(Shows(game, "Exit"));
    game.Click("Paint");
    // The same button toggles: after the first click the widgets must be gone, after the second
    // they must be back.
    for (bool clear : {true, false}) {
        SCOPED_TRACE(clear);
        game.Click("OpenUpgrade");
        for (const char* widget : {"Back", "Paint", "SaveColor", "totalMoneyText", "Settings"})
            EXPECT_EQ(Shows(game, widget), !clear) << widget;
    }
    game.Click("Back");
    game.Wait(0.5f);
    EXPECT_TRUE(Shows(game, "Exit"));
}

TEST(GarageControls, QuittingKeepsTheBalanceThatIsShown) {
    Playtest game;
    game.Wait(1.5f);
    game("pref TotalMoney int 777");
    game.KillDuring("click Exit", 2s);
    EXPECT_EQ(game.Pref("TotalMoney"), 5000);
}

TEST(GarageControls, TheWheelSizeSliderSizesTheWheelsOfTheCarOnShowForAsLongAsItIsShown) {
    constexpr int kSolvarCar = 4, kKitCar = 2;
    Playtest game;
    game("pref Car{} int 3", kSolvarCar);
    game.Click(fmt::format("NextCar({})", kSolvarCar));
    game.Wait(2);
    game("slide \"Wheel size\" 1");
    EXPECT_NEAR(game.PlayerVehicle()["wheelSize"].get<float>(), 1.12f, 0.001f);

    game.Click(fmt::format("NextCar({})", kKitCar));
    game.Wait(2);
    // Car 2 reports no wheel size, so its slider must be disabled instead of showing a number that
    // belongs to car 4.
    EXPECT_TRUE(game.PlayerVehicle()["wheelSize"].is_null());
    EXPECT_EQ(game.Widget("Wheel size")["enabled"], false);

    game.Click(fmt::format("NextCar({})", kSolvarCar));
    game.Wait(2);
    // Back to 1, not the 1.12 set above: the slider's size is dropped as soon as another car is
    // shown.
    EXPECT_EQ(game.PlayerVehicle()["wheelSize"], 1);
    EXPECT_EQ(game.Widget("Wheel size")["enabled"], true);
}

TEST(GarageControls, TheTestTrackOpensFromTheMapsAndItsHomeButtonLeadsBack) {
    Playtest game;
    game.Wait(1.5f);
    game.Click("Drive");
    game.Click("SingleGir");
    game.Wait(1.5f);
    game.Click("LoadLevel(ProvingGround)");
    ASSERT_TRUE(game.WaitUntil([&] { return game.Scene() == "ProvingGround" && !game.PlayerVehicle().is_null(); }, 20));
    // Car 0 was on show in the garage, so it must also be the one on the track.
    EXPECT_EQ(game.PlayerVehicle()["id"], 0);
    game.Click("Home");
    EXPECT_TRUE(game.WaitUntil([&] { return game.Scene() == "Garage"; }, 20));
}

}  // namespace
