/*
 * Walks through the game's screens at two phone sizes and reports what ScreenFaults finds on them.
 * Open starts a touch game at the size under test, and Walk plays a list of steps in it, checking
 * the screen after each one. Steps build on each other: each begins on the screen the one before
 * left open, so their order matters. Tests that enter a city first wait for one of its controls,
 * so that the walk does not start too soon.
 */
#include "support/room_server_process.h"
#include "support/screen_checks.h"

namespace {

/// What a player does to reach a screen, one playtest command after another, and the screen's name.
struct Step {
    // Used only to name the step in a failure's trace.
    const char* screen;
    std::vector<std::string> commands;
};

/// Phones in both shapes, played by touch in Turkish, whose words run long.
class OnAPhone : public testing::TestWithParam<Vec2> {
protected:
    // An empty rooms address leaves --rooms off the command line. The caller owns the game.
    std::unique_ptr<Playtest> Open(const std::string& rooms = {}) {
        const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
        auto game = rooms.empty()
                        ? std::make_unique<Playtest>(std::initializer_list<std::string>{"--touch", "--size", size})
                        : std::make_unique<Playtest>(
                              std::initializer_list<std::string>{"--touch", "--size", size, "--rooms", rooms});
        (*game)("pref mevcut_Dil string Turkish");
        return game;
    }

    // Faults are added as non-fatal failures, so one bad screen does not hide those after it.
    void Walk(Playtest& game, const std::vector<Step>& steps) {
        for (const auto& [screen, commands] : steps) {
            SCOPED_TRACE(screen);
            // The command is passed as an argument, not as the format string, so braces in it
            // would be taken literally.
            for (const std::string& command : commands) game("{}", command);
            // Waits once, after all the step's commands, so only the screen they end on is checked
            // and not those passed on the way.
            game.Wait(0.6f);
            for (const std::string& fault : ScreenFaults(game, GetParam())) ADD_FAILURE() << fault;
        }
    }
};

TEST_P(OnAPhone, TheGaragesScreensFitAndEveryControlTakesAFingertip) {
    const auto game = Open();
    // An empty command list checks the screen as it already stands.
    Walk(*game, {{"menu", {}},
                 {"modes", {"click Drive"}},
                 {"maps", {"click SingleGir", "wait 1"}},
                 {"back at the menu", {"click BackFromMaps", "click Close"}},
                 {"customise", {"click OpenCustomizeMenu", "wait 0.5"}},
                 {"parts", {"click Parts"}},
                 {"a part's variants", {"click Spoiler", "click SelectSpoiler(1)"}},
                 {"gauges", {"click backButton", "click Saat"}},
                 {"paint", {"click Paint"}},
                 {"classic colours", {"click Classics"}},
                 {"rims", {"click Rims"}},
                 {"tint", {"click Tint"}},
                 {"neon", {"click Lights"}},
                 {"leds", {"click LEDs"}},
                 {"led modes", {"click modeDropdown"}},
                 {"cabin light", {"click modeDropdown(3)", "click Cabin"}},
                 {"texts", {"click Texts"}},
                 {"skin", {"click Skin"}},
                 {"tuning", {"click Tuning"}},
                 {"cleared view", {"click OpenUpgrade"}},
                 {"picture settings", {"click OpenUpgrade", "click Settings"}},
                 {"light settings", {"click Light"}},
                 {"screen settings", {"click Screen"}},
                 {"rewards", {"click CloseSettings", "click Back", "click Rewards"}}});
}

TEST_P(OnAPhone, TheCitysScreensFitAndEveryControlTakesAFingertip) {
    const auto game = Open();
    (*game)("load City");
    // A city that never shows its controls stops the test here instead of failing again at each
    // later step.
    ASSERT_TRUE(game->WaitUntil([&] { return !game->Widget("OpenButton").is_null(); }, 20));
    Walk(*game, {{"at the wheel", {}},
                 {"the drawer", {"click OpenButton", "wait 0.5"}},
                 {"the cabin panel", {"click CloseButton", "wait 0.5", "click Cabin"}},
                 {"the menu", {"click Cabin", "click Menu"}},
                 {"the graphics in the menu", {"click Graphics"}},
                 {"the map", {"click Close", "click Map"}},
                 {"the drone", {"click CloseMap", "click DroneAktif_Et", "wait 1"}},
                 {"on foot", {"click DroneKapat", "wait 1", "click in_Buton", "wait 1.5"}}});
}

TEST_P(OnAPhone, EachKindsControlsFitAndEveryControlTakesAFingertip) {
    // Each car gets a fresh game, with CarID stored before the city loads.
    for (const int car : {4, 24, 25}) {
        SCOPED_TRACE(car);
        const auto game = Open();
        (*game)("pref CarID int {}", car);
        (*game)("load City");
        ASSERT_TRUE(game->WaitUntil([&] { return !game->Widget("gasButton").is_null(); }, 20));
        Walk(*game, {{"at the wheel", {}}, {"the cabin panel", {"click Cabin"}}});
    }
}

TEST_P(OnAPhone, TheLobbyAndTheOnlineMapFitAndEveryControlTakesAFingertip) {
    // Declared before the game and so destroyed after it, which keeps the server running for as
    // long as the game may be connected.
    const RoomServerProcess server;
    const auto game = Open(server.address);
    (*game)("click Drive");
    (*game)("click odaKur_Button");
    ASSERT_TRUE(game->WaitUntil([&] { return !game->Widget("nickPanel").is_null(); }, 10));
    Walk(*game, {{"the name", {}},
                 {"the lobby", {"type nickPanel Ayşegül", "click saveName"}},
                 {"a new room", {"click multiplayer_1", "click Multi_Maplar(1)", "type roomName_Input Meydan"}}});
    (*game)("click CreateRoom");
    // Two waits are needed: the scene's name tells that the room was entered, and the Horn button
    // that its controls are on show.
    ASSERT_TRUE(game->WaitUntil([&] { return game->Scene() == "City_Online"; }, 20));
    ASSERT_TRUE(game->WaitUntil([&] { return !game->Widget("Horn").is_null(); }, 20));
    Walk(*game, {{"in the room", {}},
                 {"the chat", {"click ToggleChat", "type chatInput Merhaba", "click SendChatMessage"}},
                 {"the lobby's chat", {"click \"Lobby chat\"", "type lobbyChatInput Selam", "click Chat"}},
                 {"the players", {"click ToggleChat", "click Players"}},
                 {"leaving", {"click Close", "click Leave"}}});
    game->TakeLog("Connected to server");
}

// The sizes are 16:9 and 20:9 in landscape. Each test above runs once for each, with the size in
// its name.
INSTANTIATE_TEST_SUITE_P(Sizes, OnAPhone, testing::Values(Vec2{960, 540}, Vec2{1600, 720}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
