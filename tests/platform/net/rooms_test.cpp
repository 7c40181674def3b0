/*
 * Plays one game and one bare peer against a real room server on this machine and checks what
 * passes between them. The fixture starts the server, points the game at its port, and each test
 * then has the game make the room "city" before the peer joins it. Waits on the peer take a
 * callback that runs a frame, so the game keeps running while the test waits for its messages.
 */
#include <numeric>

#include "platform/net/room_server.h"
#include "platform/net/rooms_outbox.h"
#include "support/room_peer.h"
#include "support/rooms_engine_test.h"

namespace {

class RoomsTest : public RoomsEngineTest {
protected:
    // The server is a member, so it is built after the base class and before this body; its port
    // can therefore be handed over here but not in the base's initializer.
    RoomsTest() { UseRegion(server.Port()); }
    /// This game makes the room "city", and a bare peer joins it; null when either fails.
    std::unique_ptr<RoomPeer> PeerInRoom() {
        // The steps stop at the first failure. CreateRoom returning true does not yet mean the
        // game is inside, so frames are run until InRoom; only then is there a "city" for the peer
        // to join.
        if (!Connect() || !Rooms().CreateRoom("city", {}) || !AwaitFrames([&] { return Rooms().InRoom(); }))
            return nullptr;
        auto peer = std::make_unique<RoomPeer>(server.Port(), "peer");
        peer->Send({.kind = MessageKind::JoinRoom, .name = "city"});
        // The move must be written out: a return does not move by itself out of a conditional
        // expression, and a unique_ptr cannot be copied.
        return peer->Await(MessageKind::Joined) ? std::move(peer) : nullptr;
    }

    // Port 0 lets the system pick a free port, so test runs side by side do not collide.
    RoomServerThread server{"127.0.0.1:0"};
};

TEST_F(RoomsTest, APeerSeesTheInstanceItsCallsAndItsStreamAndCallsBackOnlyWhereAllowed) {
    platform::Rooms& rooms = Rooms();
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(rooms.CreateRoom("city", {}));
    ASSERT_TRUE(AwaitFrames([&] { return rooms.InRoom(); }));
    // Made before the peer exists, so the Instantiate that the peer awaits further down has to
    // reach it as a late joiner.
    const Ref<Beacon> shared = rooms.Instantiate("Nimbra Vehicles/Beacon", {{1, 2, 3}, {}})->Get<Beacon>();
    EXPECT_EQ(shared->viewIdAtAwake, 1001);
    EXPECT_EQ(shared->ownerAtAwake, 1);
    const Ref<Object> sceneObject = Object::Create("Scene beacon");
    sceneObject->Add<NetworkView>()->SetSceneViewId(5);
    const Ref<Beacon> scene = sceneObject->Add<Beacon>();

    RoomPeer peer(server.Port(), "peer");
    const auto frame = [&] { RunFrame(); };
    peer.Send({.kind = MessageKind::JoinRoom, .name = "city"});
    const auto instance = peer.Await(MessageKind::Instantiate, frame);
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->viewId, 1001);
    EXPECT_EQ(instance->name, "Nimbra Vehicles/Beacon");
    ASSERT_TRUE(AwaitFrames([&] { return rooms.PlayerList().size() == 2; }));

    // RpcTarget::All also runs the method on the caller, within the call and before any frame; the
    // peer's copy arrives through the server.
    shared->Owner().Get<NetworkView>()->RPC("Hear", RpcTarget::All, 5);
    EXPECT_EQ(shared->heardFrom, std::vector{1});  // at once, inside the call
    const auto call = peer.Await(MessageKind::Rpc, frame);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->actor, 1);
    EXPECT_EQ(call->values, NetValues{std::int32_t(5)});
    const auto stream = peer.Await(MessageKind::Stream, frame);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->records, std::vector<NetValues>{{42.5f}});

    // The call that must have no effect goes first. Once the scene view has heard the second, the
    // first has had its chance, so an unchanged list on the shared view shows that it was kept
    // out.
    peer.Send({.kind = MessageKind::Rpc, .viewId = 1001, .name = "Hear", .values = {std::int32_t(7)}});
    peer.Send({.kind = MessageKind::Rpc, .viewId = 5, .name = "Hear", .values = {std::int32_t(7)}});
    ASSERT_TRUE(AwaitFrames([&] { return !scene->heardFrom.empty(); }));
    EXPECT_EQ(scene->heardFrom, std::vector{2});
    EXPECT_EQ(shared->heardFrom, std::vector{1});
}

}  // namespace

TEST_F(RoomsTest, AGameHoldsABurstOfItsCallsWithinTheServersLimitsAndSendsThemAllInOrder) {
    const auto peer = PeerInRoom();
    ASSERT_TRUE(peer);
    const Ref<NetworkView> view = Rooms().Instantiate("Nimbra Vehicles/Beacon", {})->Get<NetworkView>();
    // With the stream off, these calls alone use up the sending allowance, which keeps the timing
    // check below meaningful.
    view->synchronization = ViewSynchronization::Off;

    // More than the server lets a connection send at once, which used to get the game cut off.
    constexpr int kCalls = 600;
    const auto start = std::chrono::steady_clock::now();
    for (int call = 0; call < kCalls; ++call) view->RPC("Hear", RpcTarget::Others, call);
    std::vector<int> heard;
    // A wait that runs out ends the loop, so a lost call shows up as a short list below and does
    // not hang the test.
    while (int(heard.size()) < kCalls)
        if (const auto call = peer->Await(MessageKind::Rpc, [&] { RunFrame(); }))
            heard.push_back(std::get<std::int32_t>(call->values.at(0)));
        else
            break;
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::vector<int> sent(kCalls);
    std::iota(sent.begin(), sent.end(), 0);
    EXPECT_EQ(heard, sent);
    // At most messageBurst calls can leave at once, and the other 600 - messageBurst are spread at
    // messagesPerSecond. Finishing sooner would mean that the limit was passed; the factor 0.9
    // allows for loose timing.
    EXPECT_GT(took, (kCalls - OutgoingLimits::messageBurst) / OutgoingLimits::messagesPerSecond * 0.9);
    EXPECT_FALSE(diary->disconnection);
    EXPECT_TRUE(Rooms().InRoom());
    EXPECT_GE(TakeLog("To stay within what the room server allows, held back"), 1u);
}

TEST_F(RoomsTest, AGameWhoseTimeRunsAheadOfTheWallClockStreamsWithinTheServersLimitsAndItsCallsGoFirst) {
    const auto peer = PeerInRoom();
    ASSERT_TRUE(peer);
    // Twenty streamed views at ten a second of game time, in frames that take a millisecond or two of the wall's. A
    // player may make only a couple of instances, so these are the scene's, which the master streams.
    std::vector<Ref<NetworkView>> views;
    for (int each = 0; each < 20; ++each) {
        const Ref<Object> beacon = Object::Create("Scene beacon");
        views.push_back(beacon->Add<NetworkView>());
        views.back()->Observe(beacon->Add<Beacon>());
        views.back()->SetSceneViewId(101 + each);
    }

    constexpr double kSeconds = 3;
    std::size_t streams = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kSeconds);
    while (std::chrono::steady_clock::now() < end) {
        // No call is made in this loop, so Hears serves to run frames while streams gather in the
        // peer's list. They are counted and erased each round, so none counts twice.
        peer->Hears(MessageKind::Rpc, [&] { RunFrame(); });
        streams += std::erase_if(peer->received, [](const Message& each) { return each.kind == MessageKind::Stream; });
    }
    // The ceiling is one burst plus three and a half seconds at the steady rate, the half second
    // covering a last wait that overruns. The floor below it keeps a game that sends next to
    // nothing from passing.
    EXPECT_LT(double(streams), OutgoingLimits::messageBurst + OutgoingLimits::messagesPerSecond * (kSeconds + 0.5));
    EXPECT_GT(streams, 100u);
    EXPECT_FALSE(diary->disconnection);

    views.front()->RPC("Hear", RpcTarget::Others, 1);
    EXPECT_TRUE(peer->Hears(MessageKind::Rpc, [&] { RunFrame(); }));
    EXPECT_GE(TakeLog("stream updates"), 1u);
}

TEST_F(RoomsTest, AGameKeepsBackWhatTheServerWouldRefuseAndSaysSo) {
    const auto peer = PeerInRoom();
    ASSERT_TRUE(peer);
    const Ref<Object> scene = Object::Create("Scene beacon");
    const Ref<NetworkView> view = scene->Add<NetworkView>();
    view->SetSceneViewId(5);
    const Bytes largest(MessageLimits::bytesValue, 1), larger(MessageLimits::bytesValue + 1, 1);
    struct Case {
        std::string what;
        std::function<void()> call;
        bool sent;
    };
    // Each refused case breaks a different limit: one value a byte too large, two allowed values
    // that are too much together, a long text and a long name. Only the first case may go out.
    const Case cases[] = {
        {"the largest picture", [&] { view->RPC("Skin", RpcTarget::Others, largest); }, true},
        {"a larger picture", [&] { view->RPC("Skin", RpcTarget::Others, larger); }, false},
        {"two pictures, more than a packet", [&] { view->RPC("Skins", RpcTarget::Others, largest, largest); }, false},
        {"a long text", [&] { view->RPC("Chat", RpcTarget::Others, std::string(5000, 'a')); }, false},
        {"a long name", [&] { view->RPC(std::string(MessageLimits::name + 1, 'x'), RpcTarget::Others); }, false},
    };
    for (const auto& [what, call, sent] : cases) {
        SCOPED_TRACE(what);
        call();
        EXPECT_EQ(peer->Hears(MessageKind::Rpc, [&] { RunFrame(); }), sent);
        EXPECT_EQ(TakeLog("Did not send a message"), sent ? 0u : 1u);
    }
}
