#include "support/playtest.h"

namespace {

void Do(Playtest& game, std::initializer_list<std::string_view> clicks) {
    for (std::string_view widget : clicks) {
        game.Click(widget);
        game.Wait(0.3f);
    }
}

void OpenShop(Playtest& game, int car, int balance) {
    game("pref CarID int {}", car);
    game("pref Car{} int 3", car);
    game("pref TotalMoney int {}", balance);
    game.Wait(1.5f);
    Do(game, {"OpenCustomizeMenu", "Parts"});
}

/// Whether choosing that variant asks for a purchase.
bool IsLocked(Playtest& game, int variant) {
    Do(game, {fmt::format("Select({})", variant)});
    return !game.Widget("BuyItem").is_null();
}
int Worn(Playtest& game, const char* part) { return game.PlayerVehicle()["parts"][part]; }

TEST(ShopJourney, APartIsTriedOnBoughtAndKeptByMouseAndByTouch) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch);
        Playtest game = touch ? Playtest{"--touch"} : Playtest{};
        OpenShop(game, 0, 1200);
        Do(game, {"Open(Ring)", "Select(2)", "BuyItem"});
        EXPECT_EQ(Worn(game, "Ring"), 2);
        EXPECT_TRUE(game.Pref("0Ring2").is_null()) << "1800 is more than the balance";
        Do(game, {"Close", "backButton"});
        EXPECT_EQ(Worn(game, "Ring"), 0);

        Do(game, {"Open(Ring)", "Select(1)", "BuyItem"});
        EXPECT_EQ(game.Pref("TotalMoney"), 0);
        EXPECT_EQ(game.Pref("0Ring1"), 3);
        EXPECT_FALSE(IsLocked(game, 1));
        Do(game, {"Select(4)", "Paint"});
        EXPECT_EQ(Worn(game, "Ring"), 1);
        game.Restart();
        game.Wait(1.5f);
        EXPECT_EQ(Worn(game, "Ring"), 1);
    }
}

TEST(ShopJourney, ArrowsWrapAndFitTheStockPartForNothing) {
    Playtest game;
    OpenShop(game, 0, 100000);
    Do(game, {"Open(IcHoparlor)", "Prev", "BuyItem"});
    EXPECT_GT(Worn(game, "IcHoparlor"), 1);
    EXPECT_EQ(game.Pref("0IcHoparlorID"), Worn(game, "IcHoparlor"));
    Do(game, {"Next"});
    EXPECT_EQ(game.Pref("0IcHoparlorID"), 0);
    EXPECT_TRUE(game.Widget("BuyItem").is_null());
}

TEST(ShopJourney, LocksAndRulesFollowTheCar) {
    Playtest game;
    game("pref 0Ring1 int 3");
    game("pref Car2 int 3");
    OpenShop(game, 0, 0);
    EXPECT_EQ(game.Widget("Open(far)")["enabled"], true);
    Do(game, {"Open(Ring)"});
    EXPECT_FALSE(IsLocked(game, 1));
    Do(game, {"Back", "NextCar(2)", "OpenCustomizeMenu", "Parts"});
    EXPECT_EQ(game.Widget("Open(far)")["enabled"], false);
    Do(game, {"Open(Ring)"});
    EXPECT_TRUE(IsLocked(game, 1));
}

}  // namespace
