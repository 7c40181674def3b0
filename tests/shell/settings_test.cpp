/*
 * Changes settings through the game's own buttons and checks the result by the texts shown, by
 * what survives a restart, and by what moves or changes on the screen. Each test starts its own
 * game; the picture and touch tests first open a tab of the settings in the City scene. The
 * picture test compares screenshots taken before and after a button is pressed, and weighs the
 * difference against the motion of the scene itself.
 */
#include "platform/core/data_file.h"
#include "platform/services/image_codec.h"
#include "support/playtest.h"

namespace {

void OpenSettingsInTheCity(Playtest& game, std::string_view tab) {
    game("load City");
    game.Wait(6);
    for (std::string_view button : {std::string_view("Menu"), {"Settings"}, tab}) game.Click(button);
}

void Press(Playtest& game, std::string_view button, int times) {
    while (times-- > 0) game.Click(button);
}

/// The world to the left of the settings panel.
std::vector<int> Look(Playtest& game) {
    const std::string path = game.dataFolder.Path() + "/shot.png";
    game("shot {}", path);
    const Bitmap picture = *DecodeImage(ReadTextFile(path));
    std::vector<int> greens;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width * 0.55f; ++x) greens.push_back(picture.At(x, y).g * 255);
    return greens;
}

TEST(Settings, LevelsStopAtTheirEndsAndAreKept) {
    Playtest game;
    game.Click("Settings");
    struct Case {
        std::string operation, first;
        int step, presses;
        std::string last;
    };
    // Each case gives the text at the start, the step of the button, the number of presses and the
    // text expected afterwards.
    const Case cases[] = {{"RenderScale", "%100", -1, 3, "%85"},
                          {"AdjustShadowQuality", "Biraz Net", -1, 3, "Hiç Yok"},
                          {"CameraDistance", "Normal Göz", 1, 5, "İnsan Dışı"},
                          {"ObjeMesafe", "Yakın", 1, 2, "Uzak"},
                          {"DokuKalite", "Net", -1, 1, "Orta"},
                          {"IsikSayisi", "2", 1, 4, "8"}};
    for (const Case& each : cases) {
        EXPECT_EQ(game.Widget(each.operation + "_Result")["text"], each.first);
        Press(game, fmt::format("{}({})", each.operation, each.step), each.presses);
    }
    game.Restart();
    game.Click("Settings");
    // The texts are read only after the restart, so they come from what was stored.
    for (const Case& each : cases) EXPECT_EQ(game.Widget(each.operation + "_Result")["text"], each.last);
    EXPECT_EQ(game.Pref("cameraDistance"), 5);
}

TEST(Settings, AQualityLevelShowsInTheSteppedSettings) {
    Playtest game;
    game("load City");
    game.Wait(6);
    struct Case {
        int level;
        std::vector<std::string> shown;  ///< shadows, detail, filtering, lights
    };
    // The order of the texts must match the order of the rows in the loop below, which pairs them
    // by a running index.
    for (const auto& [level, shown] :
         {Case{0, {"Hiç Yok", "Dibinde", "Bulanık", "0"}}, Case{4, {"İyi Oldu", "Baya Uzak", "Net", "8"}}}) {
        SCOPED_TRACE(level);
        for (const std::string& button : {std::string("Menu"), std::string("Graphics"), std::string("SetQuality"),
                                          fmt::format("SetQuality({})", level)})
            game.Click(button);
        game.Hold("escape");
        game.Click("Menu");
        game.Click("Settings");
        int index = 0;
        for (std::string_view row : {"AdjustShadowQuality", "ObjeMesafe", "DokuKalite", "IsikSayisi"})
            EXPECT_EQ(game.Widget(fmt::format("{}_Result", row))["text"], shown[index++]);
        // The next round begins at the Menu button again, so the settings are closed first.
        game.Click("CloseSettings");
    }
    // The preference holds the step and not the number shown: step 4 reads "8".
    EXPECT_EQ(game.Pref("isikSayisi"), 4);
}

TEST(Settings, TheControlsChangeThePicture) {
    Playtest game{"--size", "640x360"};
    OpenSettingsInTheCity(game, "Picture");
    // Motion still going on here would raise the share at rest, and with it the bar that every
    // button has to clear.
    game.Wait(12);
    const auto changedShare = [&](std::string_view button, int times) {
        const std::vector<int> before = Look(game);
        Press(game, button, times);
        const std::vector<int> after = Look(game);
        int changed = 0;
        // A pixel counts as changed when its green differs by more than 8 of 255, which passes
        // over faint flicker.
        for (std::size_t i = 0; i < after.size(); ++i) changed += std::abs(after[i] - before[i]) > 8;
        return changed / static_cast<float>(after.size());
    };
    // This tab is already open, so pressing it measures how much the picture changes by itself. A
    // share of 0.01 at rest asks more than 0.025 of a button; the added 0.005 keeps a bar when
    // nothing moves.
    const float atRest = changedShare("Picture", 4);
    for (const char* button : {"CameraDistance(-1)", "AdjustShadowQuality(-1)", "RenderScale(-1)"})
        EXPECT_GT(changedShare(button, 4), 2 * atRest + 0.005f) << button;
    // The next buttons belong to another tab, which has to be open before they are pressed.
    game.Click("Light");
    for (const char* button :
         {"IncreaseReflection(-0.1)", "ChangeSkybox(1)", "ChangeIntensity(-0.2)", "IncreaseHDRIntensity(0.1)"})
        EXPECT_GT(changedShare(button, 4), 2 * atRest + 0.005f) << button;
}

TEST(Settings, TheTouchControlsMoveAndGrowAndTheOverlaysShow) {
    Playtest game{"--touch"};
    OpenSettingsInTheCity(game, "Screen");
    const Vec2 arrow = game.CenterOf("LeftSteerBtn"), pedal = game.CenterOf("AccelerationBtn");
    Press(game, "upButton", 3);
    game.Click("pedals.leftButton");
    // Three presses move the steering up by 30, 10 for each, and y grows downwards. The pedals
    // have their own buttons and move apart from it.
    EXPECT_NEAR(game.CenterOf("LeftSteerBtn").y, arrow.y - 30, 1);
    EXPECT_NEAR(game.CenterOf("AccelerationBtn").x, pedal.x - 10, 1);
    Press(game, "SteerSize(0.1)", 7);
    // Seven steps of 0.1 would take a size of 1 to 1.7; the expected width, 140 * 1.5 = 210, shows
    // that growth stops at 1.5.
    EXPECT_NEAR(game.Widget("LeftSteerBtn")["rect"][2].get<float>(), 140 * 1.5f, 1);

    game.Click("ShowFPS");
    game.Click("ShowMemory");
    game.Wait(2);
    EXPECT_EQ(game.Widget("FPS")["text"], "16.7 ms (60 fps)");
    EXPECT_TRUE(game.Widget("memoryText")["text"].get<std::string>().starts_with("Kullanılan Bellek: "));
}

}  // namespace
