#include "platform/net/room_server.h"
#include "support/room_peer.h"
#include "support/rooms_engine_test.h"

namespace {

class RoomsTest : public RoomsEngineTest {
protected:
    RoomsTest() { UseRegion(server.Port()); }

    RoomServerThread server{"127.0.0.1:0"};
};

TEST_F(RoomsTest, APeerSeesTheInstanceItsCallsAndItsStreamAndCallsBackOnlyWhereAllowed) {
    platform::Rooms& rooms = Rooms();
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(rooms.CreateRoom("city", {}));
    ASSERT_TRUE(AwaitFrames([&] { return rooms.InRoom(); }));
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

    shared->Owner().Get<NetworkView>()->RPC("Hear", RpcTarget::All, 5);
    EXPECT_EQ(shared->heardFrom, std::vector{1});  // at once, inside the call
    const auto call = peer.Await(MessageKind::Rpc, frame);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->actor, 1);
    EXPECT_EQ(call->values, NetValues{std::int32_t(5)});
    const auto stream = peer.Await(MessageKind::Stream, frame);
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->records, std::vector<NetValues>{{42.5f}});

    peer.Send({.kind = MessageKind::Rpc, .viewId = 1001, .name = "Hear", .values = {std::int32_t(7)}});
    peer.Send({.kind = MessageKind::Rpc, .viewId = 5, .name = "Hear", .values = {std::int32_t(7)}});
    ASSERT_TRUE(AwaitFrames([&] { return !scene->heardFrom.empty(); }));
    EXPECT_EQ(scene->heardFrom, std::vector{2});
    EXPECT_EQ(shared->heardFrom, std::vector{1});
}

}  // namespace

TEST_F(RoomsTest, AGameKeepsBackWhatTheServerWouldRefuseAndSaysSo) {
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Rooms().CreateRoom("city", {}));
    ASSERT_TRUE(AwaitFrames([&] { return Rooms().InRoom(); }));
    RoomPeer peer(server.Port(), "peer");
    peer.Send({.kind = MessageKind::JoinRoom, .name = "city"});
    ASSERT_TRUE(peer.Await(MessageKind::Joined));
    const Ref<Object> scene = Object::Create("Scene beacon");
    const Ref<NetworkView> view = scene->Add<NetworkView>();
    view->SetSceneViewId(5);
    const Bytes largest(MessageLimits::bytesValue, 1), larger(MessageLimits::bytesValue + 1, 1);
    struct Case {
        std::string what;
        std::function<void()> call;
        bool sent;
    };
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
        EXPECT_EQ(peer.Hears(MessageKind::Rpc, [&] { RunFrame(); }), sent);
        EXPECT_EQ(TakeLog("Did not send a message"), sent ? 0u : 1u);
    }
}
