/*
 * Plays the online lobby with one or two games against a room server and reads the outcome from
 * widget texts, scene names and the state of the connection. Each test starts its own server,
 * passes the address to its games and takes them through EnterLobby first. What one game does
 * reaches the other through the server, so the tests wait with a time limit before they read the
 * effect.
 */
#include "support/playtest.h"
#include "support/room_server_process.h"

namespace {

/// A player who opens the online lobby under that name. A newcomer gives it when the lobby asks, once connected.
void EnterLobby(Playtest& game, std::string_view name, bool newcomer = false) {
    // A known player's name has to be stored before the first click, because nothing types it
    // later on this path.
    if (!newcomer) game("pref playerName string {}", name);
    game.Click("Drive");
    game.Click("odaKur_Button");
    ASSERT_TRUE(game.WaitUntil([&] { return game.Widget("status")["text"] == "Entered to lobby"; }, 10));
    if (!newcomer) return;
    game("type nickPanel {}", name);
    game.Click("saveName");
}

TEST(OnlineLobby, ARoomThatOnePlayerMakesIsListedToAnotherWhoJoinsAndTheyChat) {
    const RoomServerProcess server;
    Playtest maker{"--no-render", "--rooms", server.address}, joiner{"--no-render", "--rooms", server.address};
    EnterLobby(maker, "Ayla", true);
    EnterLobby(joiner, "Bora");
    maker.Click("multiplayer_1");
    maker.Click("Multi_Maplar(1)");
    maker("type roomName_Input Meydan");
    maker.Click("CreateRoom");
    ASSERT_TRUE(maker.WaitUntil([&] { return maker.Scene() == "City_Online"; }, 10));

    // The count is the maker alone in a room for two. Once it shows, the room's name and map are
    // read without a further wait.
    ASSERT_TRUE(joiner.WaitUntil([&] { return joiner.Widget("maxPlayers")["text"] == "1 / 2"; }, 10));
    EXPECT_EQ(joiner.Widget("roomName")["text"], "Meydan");
    EXPECT_EQ(joiner.Widget("mapName")["text"], "City");
    joiner.Click("JoinRoom");
    ASSERT_TRUE(joiner.WaitUntil([&] { return joiner.Scene() == "City_Online"; }, 10));
    EXPECT_EQ(joiner.Pref("scene_index"), 1);

    // In the map, the map's own chat and the lobby's sit on two tabs of one panel.
    maker.Click("ToggleChat");
    maker("type chatInput <b>selam</b>");
    maker.Click("SendChatMessage");
    ASSERT_TRUE(joiner.WaitUntil([&] { return joiner.Widget("chatUst")["text"] != ""; }, 5));
    EXPECT_EQ(joiner.Widget("chatUst")["text"], "Ayla: <b>selam</b>");
    EXPECT_EQ(joiner.Widget("chat_Text")["text"], "");
    // The whole text is compared, so the lobby's chat must show the newest line alone: after the
    // second call both games hold "Bora: sağ ol" and no longer "Ayla: hoş geldin".
    const auto say = [](Playtest& from, Playtest& to, std::string_view text, std::string_view line) {
        from("type lobbyChatInput {}", text);
        from.Click("Chat");
        EXPECT_TRUE(to.WaitUntil([&] { return to.Widget("chat_Text")["text"] == line; }, 5)) << text;
        EXPECT_EQ(from.Widget("chat_Text")["text"], line);
    };
    maker.Click("\"Lobby chat\"");
    say(maker, joiner, "hoş geldin", "Ayla: hoş geldin");
    joiner.Click("ToggleChat");
    joiner.Click("\"Lobby chat\"");
    say(joiner, maker, "sağ ol", "Bora: sağ ol");
    EXPECT_EQ(maker.Widget("chatUst")["text"], "Ayla: <b>selam</b>");  // the map's chat heard neither
}

TEST(OnlineLobby, ClosingTheOnlinePageLeavesTheLobbyAndOpeningItAgainComesBack) {
    const RoomServerProcess server;
    Playtest maker{"--no-render", "--rooms", server.address}, watcher{"--no-render", "--rooms", server.address};
    EnterLobby(watcher, "Bora");
    EnterLobby(maker, "Ayla");
    maker.Click("ExitLobby");
    ASSERT_TRUE(maker.WaitUntil([&] { return maker("rooms")["state"] == "ConnectedToMaster"; }, 5));
    EXPECT_EQ(maker.Widget("multiplayerPanel"), nullptr);

    // Out of the lobby, a room that opens is not listed to him; back in, it is.
    watcher.Click("multiplayer_1");
    watcher.Click("Multi_Maplar(1)");
    watcher("type roomName_Input Meydan");
    watcher.Click("CreateRoom");
    ASSERT_TRUE(watcher.WaitUntil([&] { return watcher.Scene() == "City_Online"; }, 10));
    maker.Click("odaKur_Button");  // the day's ticket is spent: an ad gives another
    maker.Click("carReklam_Button");
    maker.Wait(5.2f);
    maker.Click("odaKur_Button");
    ASSERT_TRUE(maker.WaitUntil([&] { return maker.Widget("status")["text"] == "Entered to lobby"; }, 5));
    // The room was made while he was out of the lobby, so coming back has to list rooms that are
    // already open.
    EXPECT_TRUE(maker.WaitUntil([&] { return maker.Widget("roomName")["text"] == "Meydan"; }, 5));
}

TEST(OnlineLobby, ARoomCanBeMadeOnEachOpenWorld) {
    // The first test covers index 1. Only the first entry spells out std::pair; the others take
    // their type from it.
    for (const auto& [index, scene] : {std::pair{2, "Brasil_Online"}, {3, "Dag_Yolu_Online"}, {4, "Sehir_2_Online"}}) {
        SCOPED_TRACE(scene);
        const RoomServerProcess server;
        Playtest maker{"--no-render", "--rooms", server.address};
        EnterLobby(maker, "Ayla");
        maker.Click("multiplayer_1");
        maker.Click(fmt::format("Multi_Maplar({})", index));
        maker("type roomName_Input Tepe");
        maker.Click("CreateRoom");
        // EXPECT rather than ASSERT lets the remaining maps run after one fails here, and the
        // trace names the scene.
        EXPECT_TRUE(maker.WaitUntil([&] { return maker.Scene() == scene; }, 10));
    }
}

}  // namespace
