#include "support/playtest.h"

namespace {

using namespace std::chrono_literals;

bool Shows(Playtest& game, std::string_view widget) { return !game.Widget(widget).is_null(); }

TEST(GarageControls, TheCarOnShowIsTheOneThatIsDriven) {
    Playtest game;
    game.Wait(1.5f);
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

}  // namespace
