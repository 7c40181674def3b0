// Players whose messages are well formed but ask for what they should not have: other people's objects and views,
// more of the server's memory and time than their share, or the room that everyone else joins.

#include <atomic>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/net/room_server.h"
#include "platform/net/rooms_client.h"
#include "platform/scene/loading.h"
#include "support/room_peer.h"
#include "support/rooms_engine_test.h"

using namespace platform;

namespace {

/// The actor of each player whom `watcher` sees leave the room within three seconds, while all of `peers` take and
/// acknowledge what arrives and send what they still hold.
std::set<int> Leavers(RoomPeer& watcher, const std::vector<RoomPeer*>& peers) {
    std::set<int> left;
    // Runs the full three seconds even after someone has left, so that a peer who should have
    // stayed is caught as well.
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
         std::chrono::steady_clock::now() < end;) {
        for (RoomPeer* each : peers) each->Pump(), each->received.clear();
        watcher.Pump();
        for (const Message& each : std::exchange(watcher.received, {}))
            if (each.kind == MessageKind::PlayerLeft) left.insert(each.actor);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return left;
}

// Gives each test its own server, with short waits and a low highest actor number so that time
// limits and the wrap of the numbers are reached within a test. Actors are numbered from 1 in the
// order they enter, and a player's views start at the actor times 1000 plus 1, so the order of the
// Enter calls decides which view numbers match a peer.
class HostilePeers : public testing::Test {
protected:
    ~HostilePeers() override { SetLogListener({}); }

    /// A peer in the room `name`, created when it is new; gives its actor.
    static int Enter(RoomPeer& peer, const std::string& name) {
        peer.Send({.kind = MessageKind::JoinOrCreateRoom, .name = name});
        const auto joined = peer.Await(MessageKind::Joined);
        // 0 stands for a join that got no answer, since real actors start at 1.
        return joined ? joined->actor : 0;
    }
    static Message Instance(int viewId, const std::string& address) {
        return {.kind = MessageKind::Instantiate, .viewId = viewId, .name = address};
    }
    /// The views of every message of that kind that arrives within a quarter of a second.
    static std::vector<int> ViewsHeard(RoomPeer& peer, MessageKind kind) {
        // No Welcome is expected any more, so this call lasts its full time and collects what
        // arrives meanwhile.
        peer.Hears(MessageKind::Welcome);
        std::vector<int> views;
        for (const Message& each : std::exchange(peer.received, {}))
            if (each.kind == kind) views.push_back(each.viewId);
        return views;
    }

    RoomServerThread server{"127.0.0.1:0", {.helloWithin = 0.3, .newsEvery = 0.3, .highestActor = 10}};
};

TEST_F(HostilePeers, ARoomBuildsOnlyTheVehiclesAndOnlyAFewOfThemAPlayer) {
    RoomPeer attacker(server.Port(), "attacker"), victim(server.Port(), "victim");
    Enter(attacker, "city"), Enter(victim, "city");
    // Neither address is a vehicle, so both must vanish without using up a place. Of the seven
    // vehicles that follow, 1003 to 1009, only the first two are let through.
    attacker.Send(Instance(1001, "Maps/City"));
    attacker.Send(Instance(1002, "Torvik/VekrinMainCamera"));
    for (int viewId = 1003; viewId < 1010; ++viewId) attacker.Send(Instance(viewId, "Nimbra Vehicles/Delvo"));
    EXPECT_EQ(ViewsHeard(victim, MessageKind::Instantiate), (std::vector{1003, 1004}));

    attacker.Send({.kind = MessageKind::Destroy, .viewId = 1003});
    attacker.Send(Instance(1010, "Nimbra Vehicles/Delvo"));
    EXPECT_EQ(ViewsHeard(victim, MessageKind::Instantiate), (std::vector{1010}));
    // A latecomer is told of the room as it stands: the refused and the destroyed vehicles are not
    // replayed.
    RoomPeer late(server.Port(), "late");
    Enter(late, "city");
    EXPECT_EQ(ViewsHeard(late, MessageKind::Instantiate), (std::vector{1004, 1010}));
}

TEST_F(HostilePeers, OnlyAPlayerEntitledToAViewTakesItOver) {
    RoomPeer master(server.Port(), "master"), first(server.Port(), "first"), second(server.Port(), "second");
    Enter(master, "city"), Enter(first, "city"), Enter(second, "city");
    // True when exactly one TakeOver arrives and names that holder, where 0 means nobody.
    const auto granted = [&](RoomPeer& to, int holder) {
        const auto told = to.Await(MessageKind::TakeOver);
        return told && told->actor == holder && !to.Hears(MessageKind::TakeOver);
    };
    // Views 1 to 4 and 100 belong to the scene and are refused in silence, while 101, asked for
    // below, is granted.
    for (int sceneOwn : {1, 2, 3, 4, 100}) first.Send({.kind = MessageKind::TakeOver, .viewId = sceneOwn});
    EXPECT_FALSE(master.Hears(MessageKind::TakeOver));
    second.Send({.kind = MessageKind::Rpc, .viewId = 2, .name = "ReceiveChatMessage", .values = {std::string("hi")}});
    EXPECT_TRUE(master.Await(MessageKind::Rpc));  // the chat still belongs to everyone

    first.Send({.kind = MessageKind::TakeOver, .viewId = 101});
    EXPECT_TRUE(granted(master, 2));
    second.Send({.kind = MessageKind::TakeOver, .viewId = 101});  // hitched to the first player's car
    second.Send({.kind = MessageKind::GiveBack, .viewId = 101});
    // Neither asking for a held view nor giving back somebody else's changes the holder.
    EXPECT_FALSE(master.Hears(MessageKind::TakeOver));
    first.Send({.kind = MessageKind::GiveBack, .viewId = 101});
    EXPECT_TRUE(granted(master, 0));
    // Two are granted and the third is refused, as a player may hold only so many at once.
    for (int trailer : {101, 102, 103}) second.Send({.kind = MessageKind::TakeOver, .viewId = trailer});
    EXPECT_EQ(ViewsHeard(master, MessageKind::TakeOver), (std::vector{101, 102}));
}

TEST_F(HostilePeers, AConnectionThatDoesNotReadIsCutOffAndTheRoomPlaysOn) {
    RoomPeer reader(server.Port(), "reader"), stalled(server.Port(), "stalled");
    std::vector<std::unique_ptr<RoomPeer>> senders;
    for (int index = 0; index < 3; ++index) senders.push_back(std::make_unique<RoomPeer>(server.Port(), "sender"));
    Enter(reader, "city");
    const int stalledActor = Enter(stalled, "city");
    for (const auto& each : senders) Enter(*each, "city");
    // Each sends within its allowance for a burst; together more than a connection may keep waiting.
    const Message call{.kind = MessageKind::Rpc, .viewId = 5, .name = "Hear", .values = {std::string(4000, 'x')}};
    std::vector<RoomPeer*> sending;
    for (const auto& each : senders) sending.push_back(each.get());
    for (int round = 0; round < 220; ++round) {
        for (RoomPeer* each : sending) each->Send(call);
        // The reader keeps up as it goes, however busy the machine: only the one that never reads falls behind.
        for (int pump = 0; pump < 3; ++pump) {
            // Everything the reader takes in here stays in its list, a departure included, until
            // Leavers goes through it.
            reader.Pump();
            for (RoomPeer* each : sending) each->Pump(), each->received.clear();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    EXPECT_EQ(Leavers(reader, sending), std::set{stalledActor});
    reader.Send({.kind = MessageKind::LeaveRoom});
    EXPECT_TRUE(reader.Await(MessageKind::Left));
}

TEST_F(HostilePeers, TheLobbyHearsOnlyHowRoomsStandAtEachRoundOfNews) {
    RoomPeer watcher(server.Port(), "watcher"), churner(server.Port(), "churner");
    watcher.Send({.kind = MessageKind::JoinLobby});
    ASSERT_TRUE(watcher.Await(MessageKind::RoomList));
    // Joining again is acknowledged but must not bring the whole list again, or repeated requests
    // would multiply the server's work.
    for (int again = 0; again < 5; ++again) watcher.Send({.kind = MessageKind::JoinLobby});
    EXPECT_TRUE(watcher.Await(MessageKind::LobbyJoined));
    EXPECT_FALSE(watcher.Hears(MessageKind::RoomList));

    // Thirty rooms come and go. Told step by step, the watcher could hear of each on opening and
    // on closing, up to sixty mentions.
    for (int index = 0; index < 30; ++index) {
        churner.Send({.kind = MessageKind::CreateRoom, .name = "churn " + std::to_string(index)});
        ASSERT_TRUE(churner.Await(MessageKind::Joined));
        churner.Send({.kind = MessageKind::LeaveRoom});
        ASSERT_TRUE(churner.Await(MessageKind::Left));
    }
    // The churner stays in this one, so it is still standing at the next round of news.
    churner.Send({.kind = MessageKind::CreateRoom, .name = "stays"});
    std::vector<std::string> mentioned;
    // Four quarter seconds cover about three rounds of news, enough for "stays" to turn up again
    // if a round repeated rooms that had not changed.
    for (int wait = 0; wait < 4; ++wait) {
        watcher.Hears(MessageKind::Welcome);
        for (const Message& each : std::exchange(watcher.received, {}))
            for (const RoomInfo& room : each.rooms) mentioned.push_back(room.name);
    }
    EXPECT_EQ(std::ranges::count(mentioned, "stays"), 1);
    EXPECT_LE(mentioned.size(), 5u) << "the churn reached the lobby step by step";
}

TEST_F(HostilePeers, AQuickJoinIsAsLikelyToLandInAnyOpenRoomOfTheMapItAsksFor) {
    // Holds every connection to the end, which keeps the makers in their rooms and the rooms open.
    std::vector<std::unique_ptr<RoomPeer>> peers;
    const std::pair<const char*, const char*> rooms[] = {{"!!!_Official_Room", "Brasil_Online"},
                                                         {"city", "City_Online"},
                                                         {"racers", "City_Online"},
                                                         {"harbour", "City_Online"},
                                                         {"pass", "City_Online"}};
    for (const auto& [name, scene] : rooms) {
        peers.push_back(std::make_unique<RoomPeer>(server.Port(), "maker"));
        peers.back()->Send(
            {.kind = MessageKind::CreateRoom, .name = name, .options = {.properties = {{"scene", scene}}}});
        ASSERT_TRUE(peers.back()->Await(MessageKind::Joined));
    }
    std::set<std::string> landedIn;
    for (int index = 0; index < 9; ++index) {  // the first room would take them all
        peers.push_back(std::make_unique<RoomPeer>(server.Port(), "quick"));
        peers.back()->Send(
            {.kind = MessageKind::JoinRandomRoom, .options = {.properties = {{"scene", "City_Online"}}}});
        const auto joined = peers.back()->Await(MessageKind::Joined);
        ASSERT_TRUE(joined);
        landedIn.insert(joined->name);
    }
    EXPECT_FALSE(landedIn.contains("!!!_Official_Room"));
    EXPECT_GT(landedIn.size(), 1u);  // all nine in one of four by chance: about once in 65,000 runs

    // No room has this map, and a quick join must then fail rather than land elsewhere; count
    // carries the reason.
    RoomPeer elsewhere(server.Port(), "elsewhere");
    elsewhere.Send({.kind = MessageKind::JoinRandomRoom, .options = {.properties = {{"scene", "Sehir_2_Online"}}}});
    const auto refused = elsewhere.Await(MessageKind::Failed);
    ASSERT_TRUE(refused);
    EXPECT_EQ(RoomError(refused->count), RoomError::NoRandomRoom);
}

TEST_F(HostilePeers, AConnectionThatNeverSaysHelloLosesItsSlot) {
    // Talks to the server through bare ENet, because a RoomPeer would say hello by itself.
    ENetAddress address{};
    ParseAddress("127.0.0.1:0", address);
    ENetHost* host = OpenHost(&address, 1);
    ParseAddress(LoopbackAddress(server.Port()), address);
    enet_host_connect(host, &address, kLinkChannels, 0);
    std::vector<ENetEventType> events;
    ENetEvent event;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
         std::chrono::steady_clock::now() < end && events.size() < 2;)
        if (enet_host_service(host, &event, 10) > 0) events.push_back(event.type);
    enet_host_destroy(host);
    EXPECT_EQ(events, (std::vector{ENET_EVENT_TYPE_CONNECT, ENET_EVENT_TYPE_DISCONNECT}));
}

TEST_F(HostilePeers, ActorNumbersComeRoundAgainBeforeViewNumbersLeaveTheirRange) {
    RoomPeer stayer(server.Port(), "stayer");
    Enter(stayer, "city");
    std::vector<int> actors;
    for (int join = 0; join < 11; ++join) {
        RoomPeer passer(server.Port(), "passer");
        actors.push_back(Enter(passer, "city"));
        passer.Send({.kind = MessageKind::LeaveRoom});
        ASSERT_TRUE(passer.Await(MessageKind::Left));
    }
    // With 10 as the highest actor, the ninth passer gets 10 and the tenth starts over at 2,
    // because the stayer still holds 1. Going on to 11 and beyond would carry the view numbers, a
    // thousand to an actor, ever higher.
    EXPECT_EQ(actors, (std::vector{2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3}));
}

TEST_F(RoomsEngineTest, AGameBuildsForAnotherPlayerOnlyWhatItSharesAndOnlyAFewOfThem) {
    RoomPeer server(RoomPeer::PoseAsServer{});
    ASSERT_TRUE(EnterPosedRoom(server));
    int cities = 0;
    The<Library>().AddTemplate("Maps/City", {[&](Object&) { ++cities; }, {}});
    const auto instance = [](int viewId, const char* address) {
        return Message{.kind = MessageKind::Instantiate, .actor = 1, .viewId = viewId, .name = address};
    };
    // Twenty refused maps and the refused beacons must leave just one log line for each address.
    for (int viewId = 1001; viewId <= 1020; ++viewId) server.Send(instance(viewId, "Maps/City"));
    for (int viewId = 1101; viewId <= 1105; ++viewId) server.Send(instance(viewId, "Nimbra Vehicles/Beacon"));
    server.Send(instance(3001, "Nimbra Vehicles/Beacon"));  // numbered as a third player's
    // Waits for a third instance that must not come: the half second gives the game time to build
    // too many.
    AwaitFrames([&] { return Rooms().Client().instances.size() > 2; }, 0.5);
    EXPECT_EQ(cities, 0);
    EXPECT_EQ(Rooms().Client().instances.size(), 2u);
    EXPECT_EQ(TakeLog("Dropped an instance of \"Maps/City\""), 1u);
    EXPECT_EQ(TakeLog("Dropped an instance of \"Nimbra Vehicles/Beacon\""), 1u);
}

/// A server whose thread can be held, as a busy or descheduled machine holds it.
class StalledServer {
public:
    StalledServer()
        : thread([this] {
              while (!stop)
                  if (held)
                      std::this_thread::sleep_for(std::chrono::milliseconds(1));
                  else
                      server.Serve(5);
          }) {}
    // The loop looks at stop before it looks at held, so a server that is still held can be shut
    // down too.
    ~StalledServer() {
        stop = true;
        thread.join();
    }

    RoomServer server{"127.0.0.1:0"};
    std::atomic<bool> held = false;

private:
    std::atomic<bool> stop = false;
    // Declared last: the thread uses server, held and stop as soon as it starts, so they must
    // exist by then.
    std::thread thread;
};

TEST(HostilePeersAtAStall, AStalledServerStillCutsOffOnlyThoseWhoSentMoreThanTheRate) {
    StalledServer stalled;
    RoomPeer watcher(stalled.server.Port(), "watcher"), steady(stalled.server.Port(), "steady"),
        flooder(stalled.server.Port(), "flooder");
    std::map<RoomPeer*, int> actors;
    for (RoomPeer* each : {&watcher, &steady, &flooder}) {
        each->Send({.kind = MessageKind::JoinOrCreateRoom, .name = "city"});
        actors[each] = each->Await(MessageKind::Joined)->actor;
    }
    // Held only after all three have joined, because a held server answers nobody.
    stalled.held = true;
    // Three and a half seconds at 120 and at 300 messages a second: more than a burst, both.
    const Message call{.kind = MessageKind::Rpc, .viewId = 5, .name = "Hear", .values = {std::int32_t(1)}};
    // Every tenth of a second brings 12 and 30 messages, 420 and 1050 in all, which the server
    // finds waiting together when it is let go.
    for (int tenth = 0; tenth < 35; ++tenth) {
        for (int each = 0; each < 12; ++each) steady.Send(call);
        for (int each = 0; each < 30; ++each) flooder.Send(call);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    stalled.held = false;
    // Both piled up more than a burst, so counting arrivals alone would cut off the steady peer as
    // well. Only the one that was above the rate over the length of the stall may go.
    EXPECT_EQ(Leavers(watcher, {&steady, &flooder}), std::set{actors[&flooder]});
}

}  // namespace
