#include "platform/net/room_server.h"
#include "support/lossy_link.h"
#include "support/room_peer.h"
#include "support/rooms_engine_test.h"

namespace {

TEST_F(RoomsEngineTest, ARoomWorksThroughALossySlowLinkThatReordersDatagrams) {
    RoomServerThread server("127.0.0.1:0");
    LossyLink link(server.Port());
    UseRegion(link.Port());
    RoomPeer other(server.Port(), "other");
    other.Send({.kind = MessageKind::CreateRoom, .name = "city"});
    ASSERT_TRUE(other.Await(MessageKind::Joined));
    ASSERT_TRUE(Rooms().ConnectUsingSettings());
    ASSERT_TRUE(AwaitFrames([&] { return Rooms().IsConnectedAndReady(); }, 10));
    ASSERT_TRUE(Rooms().JoinRoom("city"));
    ASSERT_TRUE(AwaitFrames([&] { return Rooms().InRoom(); }, 5));
    const Ref<Object> scene = Object::Create("Scene beacon");
    scene->Add<NetworkView>()->SetSceneViewId(5);
    const Ref<Beacon> listener = scene->Add<Beacon>();
    Rooms().Instantiate("Nimbra Vehicles/Beacon", {});

    other.Send({.kind = MessageKind::Rpc, .viewId = 5, .name = "Hear", .values = {std::int32_t(1)}});
    EXPECT_TRUE(AwaitFrames([&] { return !listener->heardFrom.empty(); }, 5));
    EXPECT_EQ(listener->heardFrom, std::vector{1});

    int records = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < end)
        if (const auto stream = other.Await(MessageKind::Stream, [&] { RunFrame(); }); stream && stream->viewId == 2001)
            ++records;
    EXPECT_GE(records, 10);  // of about twenty sent in two seconds at 10 Hz
    EXPECT_GT(link.Lost(), 0);
    TakeLog("cannot listen");  // the link holds the address when the game would host there
}

}  // namespace
