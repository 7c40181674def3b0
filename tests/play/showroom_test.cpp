/*
 * Plays the garage's car showroom through a running game and reads the results back from its
 * widgets, vehicles and stored preferences. Tests set a balance or car id with a pref command, act
 * on it, and restart where they must show what was kept.
 */
#include "support/playtest.h"

namespace {

TEST(Showroom, ANewPlayerOwnsTheFirstCarAndIsGivenMoneyOnce) {
    Playtest game;
    game.Wait(0.5f);
    EXPECT_EQ(game.PlayerVehicle()["id"], 0);
    EXPECT_EQ(game.Widget("totalMoneyText")["text"], "5,000 TL");
    EXPECT_FALSE(game.Widget("Drive").is_null());

    // Storing 0 and restarting shows that the opening 5,000 is not handed out again to a player
    // who has spent everything.
    game("pref TotalMoney int 0");
    game.Restart();
    game.Wait(0.5f);
    EXPECT_EQ(game.Widget("totalMoneyText")["text"], "0 TL");
}

TEST(Showroom, EveryCarCanBeBrowsedAndStandsAloneAndLevel) {
    Playtest game{"--touch"};
    for (int id = 39; id >= 0; --id) {
        game.Click(fmt::format("NextCar({})", id));
        game.Wait(0.5f);
        const Json vehicles = game("vehicles")["vehicles"];
        ASSERT_EQ(vehicles.size(), 1u);
        EXPECT_EQ(vehicles[0]["id"], id);
        EXPECT_GT(vehicles[0]["up"], 0.99) << id;
        EXPECT_EQ(game.Widget("Drive").is_null(), id != 0);
    }
}

TEST(Showroom, ACarNeedsItsFullPrice) {
    struct Case {
        int balance, left;
        bool owned;
    };
    // 7499 is one short of the price and must stay untouched, while 7500 meets it exactly and
    // leaves 0.
    for (const auto [balance, left, owned] : {Case{7499, 7499, false}, {7500, 0, true}}) {
        Playtest game;
        game("pref TotalMoney int {}", balance);
        game.Click("NextCar(2)");
        EXPECT_EQ(game.Widget("vehiclePriceText")["text"], "7,500 $");
        game.Click("BuyCar");
        EXPECT_EQ(game.Widget("Close").is_null(), owned);
        game.KillAndRestart();
        EXPECT_EQ(game.Pref("Car2") == 3, owned);
        if (owned) {
            EXPECT_EQ(game.Pref("TotalMoney"), left);
        }
    }
}

TEST(Showroom, AStoredCarThatDoesNotExistFallsBackToTheFirst) {
    Playtest game;
    game("pref CarID int 99");
    game.Wait(0.5f);
    EXPECT_EQ(game.PlayerVehicle()["id"], 0);
    EXPECT_EQ(game.Pref("CarID"), 0);
}

}  // namespace
