/*
 * Checks that the ticket taken on opening the maps comes back on leaving them, and stays spent
 * once a map has loaded.
 */
#include "support/playtest.h"

namespace {

TEST(MainMenu, BackingOutOfTheMapsGivesTheTicketBackAndShowsTheModes) {
    Playtest game{"--touch"};
    game.Click("Drive");
    game.Click("SingleGir");
    game.Wait(1.1f);
    // Reading 0 here shows that the later 1 is a ticket handed back.
    EXPECT_EQ(game.Pref("Single_card_Count"), 0);
    game.Click("BackFromMaps");
    EXPECT_EQ(game.Pref("Single_card_Count"), 1);
    EXPECT_FALSE(game.Widget("SingleGir").is_null());
    EXPECT_TRUE(game.Widget("Single_Maplar(5)").is_null());

    game.Click("SingleGir");
    game.Wait(1.1f);
    game.Click("Single_Maplar(5)");
    EXPECT_TRUE(game.WaitUntil([&] { return game.Scene() == "City"; }, 20));
    EXPECT_EQ(game.Pref("Single_card_Count"), 0);
}

}  // namespace
