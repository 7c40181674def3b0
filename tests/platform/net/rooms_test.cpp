#include <chrono>
#include <thread>

#include "platform/net/network_view.h"
#include "platform/net/room_server.h"
#include "platform/scene/loading.h"
#include "support/engine_test.h"
#include "support/room_peer.h"

namespace {

/// Answers "Hear" with the sender's number, and streams one float.
class Beacon : public Component, public INetworkObserved {
public:
    std::vector<int> heardFrom;
    int viewIdAtAwake = -1, ownerAtAwake = -1;

private:
    void Awake() override {
        view = Owner().Get<NetworkView>();
        viewIdAtAwake = view->ViewId(), ownerAtAwake = view->OwnerActor();
        view->Bind("Hear", this, &Beacon::Hear);
    }
    void Hear(int) { heardFrom.push_back(view->Sender()->actorNumber); }
    void OnSerializeView(NetworkStream& stream) override {
        if (stream.IsWriting()) stream.SendNext(42.5f);
    }

    Ref<NetworkView> view;
};

void BuildBeacon(Object& root) { root.Add<NetworkView>()->Observe(root.Add<Beacon>()); }

class RoomsTest : public EngineTest {
protected:
    RoomsTest() {
        engine.reset();
        engine.emplace(EngineOptions{.dataFolder = dataFolder.Path(),
                                     .roomsAddress = "127.0.0.1:" + std::to_string(server.Port())});
        The<Library>().AddTemplate("Test/Beacon", {BuildBeacon, {}});
    }
    /// Runs frames until `condition` holds, for up to two seconds of real time.
    bool AwaitFrames(const std::function<bool()>& condition) {
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2); !condition(); RunFrame())
            if (std::chrono::steady_clock::now() > end) return false;
        return true;
    }
    void RunFrame() {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    RoomServerThread server{"127.0.0.1:0"};
};

TEST_F(RoomsTest, APeerSeesTheInstanceItsCallsAndItsStreamAndCallsBackOnlyWhereAllowed) {
    Rooms& rooms = The<Rooms>();
    ASSERT_TRUE(rooms.ConnectUsingSettings());
    ASSERT_TRUE(AwaitFrames([&] { return rooms.IsConnectedAndReady(); }));
    ASSERT_TRUE(rooms.CreateRoom("city", {}));
    ASSERT_TRUE(AwaitFrames([&] { return rooms.InRoom(); }));
    const Ref<Beacon> shared = rooms.Instantiate("Test/Beacon", {{1, 2, 3}, {}})->Get<Beacon>();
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
    EXPECT_EQ(instance->name, "Test/Beacon");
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
