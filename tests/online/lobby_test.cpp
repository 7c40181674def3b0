/*
 * A lobby manager is set up on an object with a network view, with content builders for its room
 * rows and chat lines, and is then fed room lists, index lookups and chat calls as if they came
 * from the network. The map's chat is a second component on a view of its own, built only by the
 * tests that need it. A room is simulated by listing its players, the local one and the master.
 * Results are read from the rows and text that a player would see, and refusals from the log.
 */
#include "content/online/lobby_parts.h"
#include "online/lobby/lobby_manager.h"
#include "online/lobby/online_maps.h"
#include "online/lobby/room_helpers.h"
#include "online/room_fixture.h"
#include "platform/scene/loading.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace {

class Lobby : public EngineTest {
protected:
    Lobby() {
        Object& office = *Object::Create("Lobby");
        // The lobby's view has number 1 and the map chat's number 2, so calls meant for one do not
        // reach the other.
        office.Add<NetworkView>()->SetSceneViewId(1);
        lobby = office.Add<Solvar_NimbraManager>();
        lobby->roomsContent = Object::Create("Rooms")->AddChild("Content");
        lobby->roomsContent->Add<UiRect>();
        lobby->roomRow = content::BuildRoomRow;
        lobby->chatLinesContent = Object::Create("Chat")->AddChild("Lines");
        lobby->chatLinesContent->Add<UiRect>();
        lobby->chatLine = content::BuildChatLine;
        RunFrames(1);
    }

    // Joins the rows into one string for comparison. The maxPlayers text carries both numbers, as
    // in "3 / 10".
    std::string Rows() const {
        std::string names;
        for (const auto& [name, row] : lobby->roomListEntries)
            names += fmt::format("{}={} ", name, row->Get<Solvar_NimbraUIRoom>()->maxPlayers->GetText());
        return names;
    }

    /// A map's chat, on its scene view, showing all its lines and the newest alone.
    ChatManager& MapChat() {
        Object& chatObject = *Object::Create("Map chat");
        chatObject.Add<NetworkView>()->SetSceneViewId(2);
        ChatManager& chat = *chatObject.Add<ChatManager>();
        chat.chatDisplay = chatObject.AddChild("All")->Add<Text>();
        chat.chatUst = chatObject.AddChild("Newest")->Add<Text>();
        RunFrames(1);
        return chat;
    }

    Ref<Solvar_NimbraManager> lobby;
};

RoomInfo Room(std::string name, int players, bool open = true) {
    return {.name = std::move(name),
            .playerCount = players,
            .maxPlayers = 10,
            .isOpen = open,
            .properties = {{"scene", "City_Online"}}};
}

TEST_F(Lobby, TheListKeepsOpenRoomsAndAFilterShowsOnlyThoseThatMatch) {
    lobby->UpdateCachedRoomList({Room("City race", 1), Room("Drift Park", 3), Room("Closed", 2, false)});
    lobby->FilterRoomListByName("");
    EXPECT_EQ(Rows(), "City race=1 / 10 Drift Park=3 / 10 ");
    // An update changes the cached list only. Drift Park's row goes on showing 3 while it exists,
    // and City race disappears at the next filtering because it is now closed.
    lobby->UpdateCachedRoomList({Room("Drift Park", 4), Room("City race", 0, false)});
    struct Case {
        const char* filter;
        const char* rows;
    };
    for (auto [filter, rows] : {Case{"", "Drift Park=3 / 10 "}, {"PARK", "Drift Park=3 / 10 "}, {"city", ""}}) {
        SCOPED_TRACE(filter);
        lobby->FilterRoomListByName(filter);
        EXPECT_EQ(Rows(), rows);
    }
    // Clearing the view drops the old rows, so the next filtering builds the row afresh and shows
    // the cached 4. Matching ignores case: "dri" finds "Drift Park".
    lobby->ClearRoomListView();
    lobby->FilterRoomListByName("dri");
    EXPECT_EQ(Rows(), "Drift Park=4 / 10 ");
}

TEST_F(Lobby, RoomSizesAndMapNamesFollowTheirTables) {
    struct Case {
        int index;
        std::optional<int> size;
    };
    // The index picks a size from a table, so 0 gives 2 players and 5 gives 10. Positions before
    // and after the table give no value.
    for (auto [index, size] : {Case{-1, {}}, {0, 2}, {3, 6}, {5, 10}, {6, {}}}) EXPECT_EQ(RoomSizeAt(index), size);
    The<Library>().AddScene({.index = 3, .name = "Maps/Dag_Yolu_Online.scene", .build = [] {}});
    // Both the folder and the extension are taken off the scene's path.
    EXPECT_EQ(NameFromIndex(3), "Dag_Yolu_Online");
    EXPECT_EQ(NameFromIndex(9), std::nullopt);
    EXPECT_EQ(OnlineMapNamed("Dag_Yolu_Online")->buildIndex, 3);
}

TEST_F(Lobby, ChatKeepsTheNewestLinesAndShowsTagsAsTyped) {
    EnterRoom({1, 2}, 1, 1);
    NetworkView& view = *lobby->Owner().Get<NetworkView>();
    for (int line = 0; line < 9; ++line)
        ASSERT_TRUE(Arrives(view, 2, "RPCChat", std::string("P2"), std::to_string(line)));
    The<Rooms>().Client().players[1].nickName = "<size=200>Bo";
    // The closing tag would end the colour around the line if it were taken as markup, so both
    // name and message have to come out as they were typed.
    ASSERT_TRUE(Arrives(view, 2, "RPCChat", std::string("P2"), std::string("hi</color><color=red>")));
    RunFrames(1);
    const auto lines = lobby->chatLinesContent->Children();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines.front()->Get<Text>()->PlainText(), "P2: 3");
    EXPECT_EQ(lines.back()->Get<Text>()->PlainText(), "<size=200>Bo: hi</color><color=red>");
}

TEST_F(Lobby, OnlyTheMasterKicks) {
    EnterRoom({1, 2, 3}, 2, 1);
    RunFrames(1);
    lobby->KickSelectedPlayer(0);
    EXPECT_TRUE(TakeLog("Sadece odanın sahibi oyuncuları atabilir."));
    EnterRoom({1, 2, 3}, 1, 1);
    RunFrames(1);
    // The selection counts from 0, so with three players 3 is past the end and 2 is the third
    // player, P3.
    lobby->KickSelectedPlayer(3);
    EXPECT_TRUE(TakeLog("Geçersiz oyuncu seçimi."));
    lobby->KickSelectedPlayer(2);
    EXPECT_TRUE(TakeLog("P3 odadan atıldı."));
}

TEST_F(Lobby, TheMapChatKeepsFiftyLinesAndEscapesThem) {
    EnterRoom({1, 2}, 1, 1);
    ChatManager& chat = MapChat();
    The<Rooms>().Client().players[1].nickName = "<b>P2";
    for (int line = 0; line < 60; ++line)
        ASSERT_TRUE(Arrives(*chat.Owner().Get<NetworkView>(), 2, "ReceiveChatMessage", std::string("P2"),
                            fmt::format("line {}", line)));
    const std::string shown = chat.chatDisplay->PlainText();
    // Of 60 lines the last 50 stay, numbered 10 to 59, with 49 breaks between them.
    EXPECT_EQ(std::ranges::count(shown, '\n'), 49);
    EXPECT_TRUE(shown.starts_with("<b>P2: line 10\n")) << shown.substr(0, 40);
}

TEST_F(Lobby, AChatLineShowsItsSendersNameAsTheRoomKnowsItWhateverNameItCarries) {
    EnterRoom({1, 2}, 1, 1);
    ChatManager& chat = MapChat();
    NetworkView& lobbyView = *lobby->Owner().Get<NetworkView>();
    NetworkView& mapView = *chat.Owner().Get<NetworkView>();
    const auto newest = [&] { return lobby->chatLinesContent->Children().back()->Get<Text>()->PlainText(); };

    // Player 2 sends the name P1 along with the text. The shown name comes from the room's entry
    // for the sender, so the line still reads P2.
    ASSERT_TRUE(Arrives(lobbyView, 2, "RPCChat", std::string("P1"), std::string("pay me")));
    ASSERT_TRUE(Arrives(mapView, 2, "ReceiveChatMessage", std::string("P1"), std::string("pay me")));
    EXPECT_EQ(newest(), "P2: pay me");
    EXPECT_EQ(chat.chatUst->PlainText(), "P2: pay me");

    // A sender whom the room does not list has no name to speak under.
    const RoomPlayer stranger{7, "P1"};
    // The sender is passed directly as a player object, because number 7 is not among the room's
    // players. Both chats drop the line, so their newest one stays as it was.
    lobbyView.Receive("RPCChat", {std::string("P1"), std::string("hello")}, &stranger);
    mapView.Receive("ReceiveChatMessage", {std::string("P1"), std::string("hello")}, &stranger);
    EXPECT_TRUE(TakeLog("player 7, who is not in the room"));
    EXPECT_EQ(newest(), "P2: pay me");
    EXPECT_EQ(chat.chatUst->PlainText(), "P2: pay me");

    lobby->Chat(*Object::Create("Field")->Add<InputField>());  // the game's own line, under its own name
    EXPECT_EQ(newest(), "P1: ");
}

}  // namespace
