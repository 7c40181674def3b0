// The life of one game's connection: hosting, the lobby, refusals, loading a level, losing the server, being cut off.

#include <chrono>
#include <thread>

#include "platform/net/room_server.h"
#include "platform/scene/loading.h"
#include "support/room_peer.h"
#include "support/rooms_engine_test.h"

namespace {

class RoomsSession : public RoomsEngineTest {
protected:
    /// A peer that creates the room, or joins it; gives its actor.
    static int Enter(RoomPeer& peer, const std::string& room, RoomOptions options = {}) {
        peer.Send({.kind = MessageKind::JoinOrCreateRoom, .name = room, .options = options});
        const auto joined = peer.Await(MessageKind::Joined);
        return joined ? joined->actor : 0;
    }
    bool Disconnected(DisconnectCause cause) {
        return AwaitFrames([&] { return diary->disconnection.has_value(); }) && *diary->disconnection == cause &&
               !Rooms().IsConnected();
    }
    std::function<void()> Frames() {
        return [this] { RunFrame(); };
    }
};

TEST_F(RoomsSession, AGameThatFindsNoServerHostsOneThatOthersJoinAndLoseWhenItQuits) {
    const int port = FreeLoopbackPort();
    UseRegion(port);
    ASSERT_TRUE(Connect());
    EXPECT_TRUE(TakeLog("Hosting the room server"));
    ASSERT_TRUE(Rooms().CreateRoom("city", {}));
    ASSERT_TRUE(AwaitFrames([&] { return Rooms().InRoom(); }));
    RoomPeer other(port, "other");
    other.Send({.kind = MessageKind::JoinRoom, .name = "city"});
    const auto joined = other.Await(MessageKind::Joined, Frames());
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->count, 1);  // the hosting game is the master
    engine.reset();
    EXPECT_EQ(other.AwaitDisconnection(), DisconnectCause::ServerTimeout);
}

TEST_F(RoomsSession, AGameThatLosesTheRaceToHostJoinsTheWinner) {
    const int port = FreeLoopbackPort();
    ENetAddress address{};
    ParseAddress(LoopbackAddress(port), address);
    ENetHost* silent = OpenHost(&address, 1);  // holds the port and never answers, as a server still starting does
    UseRegion(port);
    ASSERT_TRUE(Rooms().ConnectUsingSettings());
    ASSERT_TRUE(AwaitFrames([&] { return TakeLog("cannot listen"); }));
    enet_host_destroy(silent);
    RoomServerThread winner(LoopbackAddress(port));
    EXPECT_TRUE(AwaitFrames([&] { return Rooms().IsConnectedAndReady(); }, 4));
    EXPECT_FALSE(TakeLog("Hosting the room server"));
}

TEST_F(RoomsSession, TheLobbyListsTheVisibleRoomsWithTheirPropertiesAndCountsThePlayers) {
    RoomServerThread server("127.0.0.1:0");
    UseRegion(server.Port());
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Rooms().JoinLobby());
    ASSERT_TRUE(AwaitFrames([&] { return Rooms().InLobby(); }));
    RoomPeer shown(server.Port(), "shown"), hidden(server.Port(), "hidden");
    Enter(shown, "open", {.properties = {{"map", "Harbour"}, {"secret", "x"}}, .lobbyProperties = {"map"}});
    Enter(hidden, "private", {.isVisible = false});
    ASSERT_TRUE(AwaitFrames([&] { return Rooms().CountOfRooms() == 2 && Rooms().CountOfPlayers() == 3; }));
    const auto listed = [&](const std::string& name) {
        const auto found = std::ranges::find(diary->listed, name, &RoomInfo::name);
        return found != diary->listed.end() ? &*found : nullptr;
    };
    ASSERT_TRUE(AwaitFrames([&] { return listed("open"); }));
    EXPECT_EQ(listed("open")->properties, (std::map<std::string, std::string>{{"map", "Harbour"}}));
    EXPECT_EQ(listed("open")->playerCount, 1);
    EXPECT_FALSE(listed("open")->removedFromList);
    diary->listed.clear();
    shown.Send({.kind = MessageKind::LeaveRoom});
    ASSERT_TRUE(AwaitFrames([&] { return listed("open"); }));
    EXPECT_TRUE(listed("open")->removedFromList);
    EXPECT_TRUE(AwaitFrames([&] { return Rooms().CountOfRooms() == 1; }));
    EXPECT_FALSE(listed("private"));
}

TEST_F(RoomsSession, EachRefusalReachesTheCallbackOfItsRequest) {
    RoomServerThread server("127.0.0.1:0");
    UseRegion(server.Port());
    RoomPeer first(server.Port(), "first"), second(server.Port(), "second");
    Enter(first, "duo", {.maxPlayers = 2}), Enter(second, "duo");
    ASSERT_TRUE(Connect());
    struct Case {
        std::function<bool()> request;
        std::string callback;
        RoomError error;
    };
    const Case cases[] = {
        {[&] { return Rooms().CreateRoom("duo", {}); }, "create", RoomError::NameTaken},
        {[&] { return Rooms().JoinRoom("duo"); }, "join", RoomError::RoomFull},
        {[&] { return Rooms().JoinOrCreateRoom("duo", {}); }, "join", RoomError::RoomFull},
        {[&] { return Rooms().JoinOrCreateRoom("crowd", {.maxPlayers = 20}); }, "create", RoomError::BadRequest},
        {[&] { return Rooms().JoinRoom("nowhere"); }, "join", RoomError::RoomNotFound},
        {[&] { return Rooms().JoinRandomRoom(); }, "random", RoomError::NoRandomRoom},
    };
    for (const auto& [request, callback, error] : cases) {
        SCOPED_TRACE(callback + " " + std::to_string(int(error)));
        diary->refusals.clear();
        ASSERT_TRUE(request());
        ASSERT_TRUE(AwaitFrames([&] { return !diary->refusals.empty(); }));
        EXPECT_EQ(diary->refusals, (std::vector{std::pair{callback, error}}));
        EXPECT_EQ(Rooms().State(), ClientState::ConnectedToMaster);
        EXPECT_TRUE(TakeLog("The room server refused"));
    }
}

TEST_F(RoomsSession, ALoadingLevelHoldsTheRoomsNewsUntilTheNewSceneIsActive) {
    RoomServerThread server("127.0.0.1:0");
    UseRegion(server.Port());
    The<Library>().AddScene({0, "Garage", "", [] { Object::Create("Garage floor"); }, {}});
    The<Library>().AddScene({1, "Harbour", "", [] { Object::Create("Quay"); }, {[] {}, [] {}, [] {}}});
    ASSERT_TRUE(The<Library>().LoadScene(0).Done() || AwaitFrames([] { return !The<Library>().IsLoadingScene(); }));
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Rooms().CreateRoom("city", {}));
    ASSERT_TRUE(AwaitFrames([&] { return Rooms().InRoom(); }));
    RoomPeer other(server.Port(), "other");
    ASSERT_EQ(Enter(other, "city"), 2);
    other.Send({.kind = MessageKind::Instantiate, .viewId = 2001, .name = "Nimbra Vehicles/Beacon"});
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // so that it is waiting when the load begins
    Rooms().LoadLevel(1);
    ASSERT_TRUE(AwaitFrames([] { return !The<Library>().IsLoadingScene(); }));
    RunFrame();
    EXPECT_EQ(The<Library>().ActiveScene().name, "Harbour");
    const auto beacons = FindComponents<Beacon>();
    ASSERT_EQ(beacons.size(), 1u);
    EXPECT_EQ(beacons.front()->ownerAtAwake, 2);
}

TEST_F(RoomsSession, ALevelLoadedInARoomTakesThisPlayersObjectsDownAndBringsTheOthersAlongWhereTheyStood) {
    RoomServerThread server("127.0.0.1:0");
    UseRegion(server.Port());
    The<Library>().AddScene({1, "Harbour", "", [] { Object::Create("Quay"); }, {[] {}, [] {}}});
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Rooms().CreateRoom("city", {}));
    ASSERT_TRUE(AwaitFrames([&] { return Rooms().InRoom(); }));
    RoomPeer other(server.Port(), "other");
    ASSERT_EQ(Enter(other, "city"), 2);
    const Ref<Object> mine = Rooms().Instantiate("Nimbra Vehicles/Beacon", {});
    other.Send(
        {.kind = MessageKind::Instantiate, .viewId = 2001, .name = "Nimbra Vehicles/Beacon", .pose = {{4, 0, 0}, {}}});
    ASSERT_TRUE(AwaitFrames([] { return FindComponents<Beacon>().size() == 2; }));
    for (const Ref<Beacon>& each : FindComponents<Beacon>())
        if (each->ownerAtAwake == 2) each->Owner().SetPosition({9, 0, 0});  // where its stream has taken it since

    Rooms().LoadLevel(1);
    ASSERT_TRUE(AwaitFrames([] { return !The<Library>().IsLoadingScene(); }));
    RunFrame();
    EXPECT_FALSE(mine);
    const auto gone = other.Await(MessageKind::Destroy, Frames());
    ASSERT_TRUE(gone);
    EXPECT_EQ(gone->viewId, 1001);
    const auto beacons = FindComponents<Beacon>();
    ASSERT_EQ(beacons.size(), 1u);
    EXPECT_EQ(beacons.front()->viewIdAtAwake, 2001);
    EXPECT_EQ(beacons.front()->ownerAtAwake, 2);
    EXPECT_TRUE(Near(beacons.front()->Owner().Position(), {9, 0, 0}));
}

TEST_F(RoomsSession, AGameThatLosesItsServerSaysSoAndConnectsAgainWhenItIsBack) {
    auto server = std::make_unique<RoomServerThread>("127.0.0.1:0");
    const int port = server->Port();
    UseRegion(port);
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Rooms().CreateRoom("city", {}));
    ASSERT_TRUE(AwaitFrames([&] { return Rooms().InRoom(); }));
    server.reset();
    EXPECT_TRUE(Disconnected(DisconnectCause::ServerTimeout));
    EXPECT_FALSE(Rooms().InRoom());
    EXPECT_EQ(Rooms().RoomName(), "");
    server = std::make_unique<RoomServerThread>(LoopbackAddress(port));
    diary->connections = 0;
    ASSERT_TRUE(Connect());
    EXPECT_EQ(diary->connections, 1);
    EXPECT_FALSE(TakeLog("Hosting the room server"));
}

TEST_F(RoomsSession, AGameThatRunsNoFramesStaysInItsRoomWhileItIsKeptAlive) {
    RoomServerThread server("127.0.0.1:0");
    UseRegion(server.Port());
    RoomPeer other(server.Port(), "other");
    Enter(other, "city");
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Rooms().JoinRoom("city"));
    ASSERT_TRUE(AwaitFrames([&] { return Rooms().InRoom(); }));
    const Ref<Object> scene = Object::Create("Scene beacon");
    scene->Add<NetworkView>()->SetSceneViewId(5);
    const Ref<Beacon> beacon = scene->Add<Beacon>();
    // Longer than the server waits for a silent connection, as a long load or a dialog might take.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(7);
    bool left = false;
    while (std::chrono::steady_clock::now() < end)
        left |= other.Hears(MessageKind::PlayerLeft, [&] { engine->KeepAlive(); });
    EXPECT_FALSE(left);
    other.Send({.kind = MessageKind::Rpc, .viewId = 5, .name = "Hear", .values = {std::int32_t(1)}});
    EXPECT_TRUE(AwaitFrames([&] { return !beacon->heardFrom.empty(); }));
}

TEST_F(RoomsSession, TheServerCutsOffAKickedGameOrAFloodingConnectionAndTheRoomPlaysOn) {
    // A game holds its own sending within the limits, so the connection that floods is a bare one, as an older or a
    // hostile game would be.
    struct Case {
        DisconnectCause cause;
        std::function<void(RoomPeer& master, RoomPeer& flooder)> act;
    };
    const Case cases[] = {
        {DisconnectCause::Kicked,
         [](RoomPeer& master, RoomPeer&) { master.Send({.kind = MessageKind::CloseConnection, .number = 2}); }},
        {DisconnectCause::Flooding,
         [](RoomPeer&, RoomPeer& flooder) {
             for (int call = 0; call < 1000; ++call)
                 flooder.Send({.kind = MessageKind::Rpc, .viewId = 5, .name = "Hear", .values = {std::int32_t(call)}});
         }},
    };
    for (const auto& [cause, act] : cases) {
        SCOPED_TRACE(int(cause));
        RoomServerThread server("127.0.0.1:0");
        UseRegion(server.Port());
        RoomPeer master(server.Port(), "master"), flooder(server.Port(), "flooder"),
            bystander(server.Port(), "bystander");
        Enter(master, "city");
        ASSERT_TRUE(Connect());
        ASSERT_TRUE(Rooms().JoinRoom("city"));
        ASSERT_TRUE(AwaitFrames([&] { return Rooms().InRoom(); }));
        Enter(flooder, "city");
        Enter(bystander, "city");
        act(master, flooder);
        const bool gameGoes = cause == DisconnectCause::Kicked;
        if (gameGoes) {
            EXPECT_TRUE(Disconnected(cause));
        } else {
            EXPECT_EQ(flooder.AwaitDisconnection(), cause);
            EXPECT_TRUE(Rooms().InRoom());
        }
        const auto left = master.Await(MessageKind::PlayerLeft, Frames());
        ASSERT_TRUE(left);
        EXPECT_EQ(left->actor, gameGoes ? 2 : 3);
        master.Send({.kind = MessageKind::Rpc, .viewId = 5, .name = "Honk"});
        std::optional<Message> call;
        while ((call = bystander.Await(MessageKind::Rpc)) && call->name != "Honk") continue;
        EXPECT_TRUE(call);
    }
}

}  // namespace
