/*
 * A real room server runs on a thread of its own, the game joins it as one client, and scripted
 * peers join as others. Properties set through the helper are followed to the peers, the lobby
 * list and the game's own copy, while raw messages from a peer check what the server itself
 * refuses. Since messages travel asynchronously, the tests wait for a message or condition before
 * reading state, and they use the order of arrival as evidence that refused changes were never
 * passed on. A separate small test fills a player's row in the user interface.
 */
#include "control/network/room_helpers.h"

#include "platform/net/room_server.h"
#include "platform/ui/text.h"
#include "support/room_peer.h"
#include "support/rooms_engine_test.h"

namespace {

using namespace Torvik;
using platform::Message;
using platform::MessageKind;

class RoomHelpers : public RoomsEngineTest {
protected:
    // The server member is constructed before this body runs, so the port that the system picked
    // for address port 0 is already known.
    RoomHelpers() { UseRegion(server.Port()); }

    /// The next custom properties that the peer hears changed, with whose they are (0: the room's).
    std::optional<Message> NextChange(RoomPeer& peer) {
        // The game's frames are run while the peer waits, since the game's own client sends and
        // receives only when its frames run.
        return peer.Await(MessageKind::PropertiesChanged, [&] { RunFrame(); });
    }
    // Builds the request directly, past the helper's checks, so that the server's own rules are
    // tested. Actor 0 addresses the room.
    static Message Set(int actor, CustomProperties properties) {
        return {.kind = MessageKind::SetProperties, .number = actor, .options = {.properties = std::move(properties)}};
    }

    platform::RoomServerThread server{"127.0.0.1:0", {.newsEvery = 0.1}};
};

TEST_F(RoomHelpers, PropertiesSetThroughTheHelperReachTheRoomAndTheLobbyAndNoOneSetsWhatIsNotHis) {
    platform::Rooms& rooms = Rooms();
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(rooms.CreateRoom("city", {.properties = {{"map", "city"}}, .lobbyProperties = {"map"}}));
    ASSERT_TRUE(AwaitFrames([&] { return rooms.InRoom(); }));
    RoomPeer friendly(server.Port(), "friend"), hostile(server.Port(), "hostile"), browser(server.Port(), "browser");
    // Each join is confirmed before the next is sent, which fixes the actor numbers: the game is 1
    // as the creator, friendly is 2 and hostile is 3.
    for (RoomPeer* each : {&friendly, &hostile}) {
        each->Send({.kind = MessageKind::JoinRoom, .name = "city"});
        ASSERT_TRUE(each->Await(MessageKind::Joined));
    }
    browser.Send({.kind = MessageKind::JoinLobby});
    ASSERT_TRUE(browser.Await(MessageKind::RoomList));
    // The game must know all three players first, because player 2 is looked up and dereferenced
    // below.
    ASSERT_TRUE(AwaitFrames([&] { return rooms.PlayerList().size() == 3; }));

    // The master sets his own player's properties and the room's; an odd list and another's player set nothing.
    EXPECT_TRUE(NimbraExtentionss::SetCustomProperties(*rooms.FindPlayer(1), "car", "4"));
    // Three strings leave "ready" without a value, so the whole list is refused, including the
    // complete pair before it.
    EXPECT_FALSE(NimbraExtentionss::SetCustomProperties(rooms, {"map", "pass", "ready"}));
    EXPECT_FALSE(NimbraExtentionss::SetCustomProperties(*rooms.FindPlayer(2), "car", "1"));
    EXPECT_TRUE(NimbraExtentionss::SetCustomProperties(rooms, {"map", "harbour", "ready", "1"}));
    EXPECT_EQ(TakeLog("Custom properties need a value for each key"), 1u);
    EXPECT_EQ(TakeLog("A player sets only his own properties"), 1u);

    // The friendly peer hears the car first and the room's change next. Had either refused call
    // been sent, its change would have arrived between these two.
    const auto car = NextChange(friendly);
    ASSERT_TRUE(car);
    EXPECT_EQ(car->actor, 1);
    EXPECT_EQ(car->options.properties, (CustomProperties{{"car", "4"}}));
    const auto map = NextChange(friendly);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->actor, 0);
    EXPECT_EQ(map->options.properties, (CustomProperties{{"map", "harbour"}, {"ready", "1"}}));
    // The room's new values show in the game only once the server has sent them back, so they are
    // awaited. The car's change was sent earlier and has arrived by then.
    ASSERT_TRUE(AwaitFrames([&] { return rooms.RoomProperties().at("map") == "harbour"; }));
    EXPECT_EQ(rooms.FindPlayer(1)->properties, (CustomProperties{{"car", "4"}}));

    // The lobby shows the property that it was told to, and only that one.
    std::optional<Message> listed;
    // Lists sent before the change may still be queued, so they are read until one shows the new
    // map. The loop also ends when the wait gives nothing, which the assertion after it reports.
    while ((listed = browser.Await(MessageKind::RoomList)) && listed->rooms.at(0).properties.at("map") != "harbour") {
    }
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->rooms.at(0).properties, (CustomProperties{{"map", "harbour"}}));

    // Another's player and the room, without the master's right, stay as they were; his own changes.
    hostile.Send(Set(1, {{"car", "0"}}));
    hostile.Send(Set(2, {{"car", "0"}}));
    hostile.Send(Set(0, {{"map", "pass"}}));
    // The only permitted request comes last on the same connection. When the friendly peer's next
    // change is for actor 3, the three requests before it have been handled without being
    // announced.
    hostile.Send(Set(3, {{"car", "9"}}));
    const auto own = NextChange(friendly);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->actor, 3);
    ASSERT_TRUE(AwaitFrames([&] { return rooms.FindPlayer(3)->properties.contains("car"); }));
    EXPECT_EQ(rooms.FindPlayer(1)->properties.at("car"), "4");
    EXPECT_EQ(rooms.RoomProperties().at("map"), "harbour");

    // Whoever joins later is told how the room and its players stand.
    RoomPeer late(server.Port(), "late");
    late.Send({.kind = MessageKind::JoinRoom, .name = "city"});
    const auto joined = late.Await(MessageKind::Joined);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->options.properties.at("map"), "harbour");
    std::map<int, CustomProperties> players;
    // Player properties follow the join as separate changes, one for each player who has some.
    // Players 1 and 3 do and player 2 does not, hence two reads; the map makes their order
    // irrelevant.
    for (int i = 0; i < 2; ++i)
        if (const auto each = NextChange(late)) players[each->actor] = each->options.properties;
    EXPECT_EQ(players, (std::map<int, CustomProperties>{{1, {{"car", "4"}}}, {3, {{"car", "9"}}}}));
}

TEST_F(RoomHelpers, APlayerRowShowsItsPlayerAndCar) {
    const Ref<PlayerItem_UI> row = Object::Create("Row")->Add<PlayerItem_UI>();
    row->PlayerName = row->Owner().AddChild("Name")->Add<Text>();
    row->PlayerCar = row->Owner().AddChild("Car")->Add<Text>();
    row->Init("Ayla", "Kestrel");
    EXPECT_EQ(row->PlayerName->GetText(), "Ayla");
    EXPECT_EQ(row->PlayerCar->GetText(), "Kestrel");
}

}  // namespace
