/*
 * Checks the test harness itself: bad commands are refused without ending the game, saved state
 * belongs to one copy, and screenshots follow the view.
 */
#include "support/playtest.h"

#include "platform/core/data_file.h"
#include "platform/services/image_codec.h"

namespace {

TEST(Playtest, RefusesABadCommandAndGoesOn) {
    Playtest game{"--no-render"};
    for (const char* command : {"", "fly", "wait", "wait nan", "wait -1", "key warp down", "pad leftStick/x far",
                                "touch 0 hover 1 1", "pref Coins int 1.5", "shot unseen.png", "load Nowhere"})
        EXPECT_EQ(game.Try(command)["ok"], false) << command;
    // Left by the last command, load Nowhere; the game must still be in a scene after it.
    EXPECT_TRUE(game.TakeLog("There is no scene"));
    EXPECT_FALSE(game.Scene().empty());
}

TEST(Playtest, EachCopyKeepsItsOwnSavedStateAcrossARestart) {
    Playtest game, other;
    game("pref \"my name\" string Çağrı  Su");
    game.Restart();
    EXPECT_EQ(game.Pref("\"my name\""), "Çağrı  Su");
    EXPECT_EQ(other.Pref("\"my name\""), nullptr);
}

TEST(Playtest, AShotShowsTheSceneAndTheFreeViewAnother) {
    Playtest game{"--size", "320x200"};
    // Both shots go to one file, so each is decoded before the next overwrites it.
    const auto shoot = [&, path = game.dataFolder.Path() + "/shot.png"] {
        game("shot {}", path);
        return DecodeImage(ReadTextFile(path)).value();
    };
    const Bitmap scene = shoot();
    ASSERT_EQ(std::pair(scene.width, scene.height), std::pair(320, 200));
    game("view 0 500 0  0 600 10");
    const Bitmap sky = shoot();
    int changed = 0;
    // Counts differing pixels along one row, just below the middle of 200; with 320 columns, at
    // least 107 must change.
    for (int x = 0; x < scene.width; ++x) changed += scene.At(x, 110) != sky.At(x, 110);
    EXPECT_GT(changed, scene.width / 3);
}

}  // namespace
