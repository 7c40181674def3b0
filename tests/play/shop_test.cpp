/*
 * Goes through the parts shop as a player would, trying on, backing out and buying, and checks the
 * worn part, the locks and the balance. Variant 0 is the stock part, and a saved value of 3 marks
 * a car or part as owned. Parts are owned per car, so a test that needs something owned saves that
 * before it opens the page.
 */
#include "content/parts/part_range.h"
#include "support/playtest.h"

namespace {

void Customise(Playtest& game, int car) {
    game("pref Car{} int 3", car);
    game("click NextCar({})", car);
    game.Wait(0.3f);
    game.Click("OpenCustomizeMenu");
    game.Click("Parts");
}

/// Each kind's rows call its selector's own operation, under its own name: "SelectRoof(2)", "StepTo(2)".
void Choose(Playtest& game, int variant) {
    // The opening bracket is part of the match, so variant 2 does not pick a row ending in (12).
    const std::string end = fmt::format("({})", variant);
    const Json ui = game("ui");
    for (const Json& widget : ui["widgets"]) {
        const std::string name = widget["name"];
        if (name.starts_with("Select") || name.starts_with("StepTo"))
            if (name.ends_with(end)) return game.Click(name);
    }
    ADD_FAILURE() << "no row for variant " << variant;
}

bool Locked(Playtest& game, int variant) { return !game("objects Lock({})", variant)["objects"].empty(); }
int Worn(Playtest& game, ItemType type) { return game.PlayerVehicle()["parts"][InfoOf(type).name]; }

TEST(Shop, EveryKindOfPartIsTriedBackedOutOfBoughtAndKept) {
    for (bool touch : {false, true}) {
        Playtest game = touch ? Playtest{"--touch"} : Playtest{};
        int money = 900'000;
        game("pref TotalMoney int {}", money);
        std::map<ItemType, int> boughtFor;
        // Car 4 only buys the kinds that car 31 did not, as a kind already bought is skipped.
        for (int car : {31, 4}) {
            Customise(game, car);
            for (const PartInfo& part : kParts) {
                SCOPED_TRACE(part.name);
                if (boughtFor.contains(part.type) || !game.Try(fmt::format("click {}", part.name))["ok"]) continue;
                // Not bought, so backing out returns to stock 0; once variant 1 is bought, the
                // same steps return to 1.
                Choose(game, 2);
                EXPECT_EQ(Worn(game, part.type), 2);
                game.Click("backButton");
                EXPECT_EQ(Worn(game, part.type), 0);

                game.Click(part.name);
                const int price = content::RangeOf(part.type).variants[1].price;
                Choose(game, 1);
                EXPECT_TRUE(Locked(game, 1));
                game.Click("BuyItem");
                EXPECT_FALSE(Locked(game, 1));
                EXPECT_EQ(game.Pref("TotalMoney"), money -= price);
                Choose(game, 2);
                game.Click("backButton");
                EXPECT_EQ(Worn(game, part.type), 1);
                boughtFor[part.type] = car;
            }
            game.Click("Back");
        }
        EXPECT_EQ(boughtFor.size(), kParts.size());
        EXPECT_EQ(game.Pref("31Saat11"), 3);
        EXPECT_EQ(game.Pref("31SapkaID"), 1);

        game("pref CarID int 31");
        game.Restart();
        game("load ProvingGround");
        game.Wait(1);
        // The bool is compared as a number: parts bought for car 31 must show variant 1, and those
        // bought for car 4 must show 0 here.
        for (const auto& [type, car] : boughtFor) EXPECT_EQ(Worn(game, type), car == 31) << InfoOf(type).name;
    }
}

TEST(Shop, AShortBalanceIsRefusedAndLocksFollowTheCar) {
    Playtest game;
    game("pref TotalMoney int 1200");
    Customise(game, 0);
    game.Click("Ring");
    // Variant 2 is beyond a balance of 1200 and is refused; variant 1 costs exactly 1200 and
    // leaves 0.
    game.Click("SelectRing(2)");
    game.Click("BuyItem");
    game.Click("Close");
    EXPECT_TRUE(game.Pref("0Ring2").is_null());
    game.Click("SelectRing(1)");
    game.Click("BuyItem");
    EXPECT_EQ(game.Pref("TotalMoney"), 0);

    // Tried on but not bought; leaving through Paint puts the owned ring back, just as backButton
    // does.
    game.Click("SelectRing(3)");
    game.Click("Paint");
    EXPECT_EQ(Worn(game, ItemType::Ring), 1);
    game.Click("Back");
    Customise(game, 17);
    EXPECT_TRUE(game.Widget("BuyItem").is_null());
    EXPECT_EQ(game.Widget("Spoiler")["enabled"], false);
    EXPECT_EQ(game.Widget("FrontKaput")["enabled"], true);
    game.Click("Ring");
    EXPECT_TRUE(Locked(game, 1));
}

TEST(Shop, TheArrowsWrapAndTheStockPartIsFree) {
    Playtest game;
    game("pref 0RoofID int 1");
    game("pref 0Roof1 int 3");
    Customise(game, 0);
    game.Click("Roof");
    // From 1 the arrows go to 0, 5, 0 and 1. Stock 0 and the owned 1 are saved without a purchase,
    // while 5 brings up the buy button.
    game.Click("PrevRoof");
    EXPECT_EQ(game.Pref("0RoofID"), 0);
    EXPECT_TRUE(game.Widget("BuyItem").is_null());
    game.Click("PrevRoof");
    EXPECT_EQ(Worn(game, ItemType::Roof), 5);
    EXPECT_FALSE(game.Widget("BuyItem").is_null());
    game.Click("NexRoof");
    game.Click("NexRoof");
    EXPECT_EQ(game.Pref("0RoofID"), 1);
}

}  // namespace
