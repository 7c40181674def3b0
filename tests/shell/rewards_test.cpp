/*
 * Checks what the game pays out and how it counts the time played, moving the clock where waiting
 * would take hours. The reward and gift tests drive a game process and read the money from its
 * preferences, while the last test runs Timer components in an engine of its own. Money is
 * compared as a total over the starting 5000, so a payment missed or made twice shows.
 */
#include "content/maps/maps.h"
#include "platform/store/preferences.h"
#include "shell/play_time.h"
#include "support/playtest.h"

namespace {

TEST(Rewards, TheDailyRewardIsDueAgainADayLaterOrWhenItsDateIsUnreadable) {
    Playtest game;
    const auto claims = [&] {
        game.Wait(0.1f);
        // Try is used because a refused click is a valid answer here; Click is kept for buttons
        // that must work.
        return game.Try("click REWARDBUTTON")["ok"] == true;
    };
    game.Click("Rewards");
    EXPECT_TRUE(claims());
    game("clock {}", 5 * 3600);
    EXPECT_FALSE(claims());
    // Of 24 hours 5 have gone, and the short waits take a little more, so just under 19 remain.
    EXPECT_TRUE(game.Widget("timerText")["text"].get<std::string>().starts_with("18:59:5"));
    game("clock {}", 20 * 3600);
    EXPECT_TRUE(claims());
    EXPECT_FALSE(claims());
    // Read as a date, this would lie far ahead and block the claim; unread, it leaves the reward
    // due. Three claims make the 600 above 5000.
    game("pref NextClaimTime string 27.12.2099");
    EXPECT_TRUE(claims());
    EXPECT_EQ(game.Pref("TotalMoney"), 5600);
}

TEST(Rewards, TimeInOneSceneRaisesTheLevelInTheNextAndEachLevelPaysOnce) {
    Playtest game;
    // Three seconds take 1798 past 1800, yet the level stays 2 until another scene loads.
    game("pref TotalPlayTime float 1798");
    game.Wait(3);
    EXPECT_EQ(game.Pref("PlayerLevel"), 2);
    game("load Garage");
    game.Click("Rewards");
    EXPECT_EQ(game.Widget("levelText")["text"], "Level: 3");
    game.Click("ClickButton(2)");

    game.Restart();
    game.Click("Rewards");
    for (const auto& [button, usable] : {std::pair{1, true}, {2, false}, {3, false}})
        EXPECT_EQ(game.Widget(fmt::format("ClickButton({})", button))["enabled"], usable) << button;
    EXPECT_EQ(game.Pref("TotalMoney"), 5000 + 3 * 1500);
}

class GiftBox : public EngineTest {};

TEST_F(GiftBox, PaysOnceAndStaysGone) {
    const Vec3 place = content::MapNamed("City").gifts[2];
    Playtest game;
    for (const bool first : {true, false}) {
        game("load City");
        game.Wait(6);
        // Onto the gift, 20 units above it and back, so each load touches its place twice.
        for (const float aside : {0.f, 20.f, 0.f}) {
            game("place {} {} {} 0", place.x, place.y + 0.3f + aside, place.z);
            game.Wait(0.2f);
        }
        EXPECT_EQ(game.Widget("yaziUyari")["text"], first ? Json("1003TL KAZANDIN") : Json());
        EXPECT_EQ(game.Pref("TotalMoney"), 6003);
    }
}

class PlayTime : public EngineTest {};

TEST_F(PlayTime, OneCounterStoresOnPauseAndLeavesThePauseOut) {
    for (int scene = 0; scene < 2; ++scene) {
        Object::Create("Counter")->Add<Timer>();
        RunFrames(2);
        engine->AdvanceWallClock(300);
    }
    // Two scenes of 300 seconds each must give 600 from a single counter.
    EXPECT_EQ(FindComponents<Timer>().size(), 1);
    engine->SetPaused(true);
    EXPECT_TRUE(TakeLog("Bu oturum süresi: 00:10:00"));
    EXPECT_NEAR(Prefs().GetFloat("ToplamOyunSuresi"), 600, 1);
    engine->AdvanceWallClock(5000);
    engine->SetPaused(false);
    engine->AdvanceWallClock(60);
    Restart();
    // The 5000 seconds spent paused are left out: 600 + 60 = 660.
    EXPECT_NEAR(Prefs().GetFloat("ToplamOyunSuresi"), 660, 1);
}

}  // namespace
