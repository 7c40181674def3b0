// Mutated copies of valid messages, from a client to the server and from a server to a game: whatever cannot be read
// is dropped with a line in the log, and both sides go on.

#include <atomic>
#include <cstdlib>

#include "platform/core/log.h"
#include "platform/net/room_server.h"
#include "support/mutation.h"
#include "support/room_peer.h"
#include "support/rooms_engine_test.h"

namespace {

constexpr int kMutations = 300;  ///< within the server's allowance for a burst

// Valid messages of kinds that a client sends, which the test walks through in turn and mutates.
// With the fixed seed below, their order decides which damage each one gets.
std::vector<Message> ClientMessages() {
    return {
        {.kind = MessageKind::Rpc, .viewId = 1001, .number = 2, .name = "RPCChat", .values = {std::string("hi"), 1.5f}},
        {.kind = MessageKind::Stream, .viewId = 1001, .records = {{Vec3(1, 2, 3), Quat(1, 0, 0, 0)}, {true}}},
        {.kind = MessageKind::Instantiate, .viewId = 1002, .name = "Nimbra Vehicles/Yarış", .pose = {{1, 2, 3}, {}}},
        {.kind = MessageKind::Destroy, .viewId = 1002},
        {.kind = MessageKind::TakeOver, .viewId = 5},
        {.kind = MessageKind::SetNickName, .name = "Ayşe"},
        {.kind = MessageKind::CreateRoom, .name = "other", .options = {.maxPlayers = 4, .properties = {{"map", "x"}}}},
        {.kind = MessageKind::CloseConnection, .number = 2},
    };
}

// The server's counterparts. They use view 5, which the test gives to its scene beacon, and view
// 1001 for an instance of actor 1.
std::vector<Message> ServerMessages() {
    return {
        {.kind = MessageKind::Rpc, .actor = 1, .viewId = 5, .name = "Hear", .values = {std::int32_t(3)}},
        {.kind = MessageKind::Stream, .actor = 1, .viewId = 1001, .records = {{42.5f}}},
        {.kind = MessageKind::Instantiate,
         .actor = 1,
         .viewId = 1001,
         .name = "Nimbra Vehicles/Beacon",
         .pose = {{1, 2, 3}, {}}},
        {.kind = MessageKind::Destroy, .actor = 1, .viewId = 1001},
        {.kind = MessageKind::TakeOver, .actor = 1, .viewId = 6},
        {.kind = MessageKind::PlayerEntered, .actor = 3, .name = "third"},
        {.kind = MessageKind::MasterSwitched, .actor = 2},
        {.kind = MessageKind::RoomList, .rooms = {{"city", 2, 10, true, true, false, {{"map", "Harbour"}}}}},
        {.kind = MessageKind::Failed, .number = int(MessageKind::JoinRoom), .count = 2, .text = "full"},
    };
}

/// Whether the receiver drops the message unread: it is malformed, or of a kind that the other side never sends.
bool Unreadable(const Bytes& bytes, bool toClient) {
    std::string error;
    const auto message = DecodeMessage(bytes, error);
    // Kinds below Rpc count as ones that a server never sends, so this relies on the order of the
    // enumeration.
    return !message || (toClient ? message->kind < MessageKind::Rpc : !IsClientKind(message->kind));
}

TEST(HostileMessages, TheServerDropsWhatItCannotReadAndServesOn) {
    // Atomic because the server logs from its own thread while the test reads the counts.
    std::atomic<int> drops = 0, lines = 0;
    SetLogListener([&](LogLevel, std::string_view text) {
        if (!text.starts_with("Dropped ")) return;
        // The number follows the eight characters of the prefix, so a summary that begins "Dropped
        // 12" adds 12 with a single line.
        drops += std::atoi(text.substr(8).data());
        ++lines;
    });
    // Frequent summaries let the counts arrive within the two seconds waited below.
    RoomServerThread server("127.0.0.1:0", {.summaryEvery = 0.1});
    RoomPeer sender(server.Port(), "sender"), other(server.Port(), "other");
    for (RoomPeer* peer : {&sender, &other}) {
        peer->Send({.kind = MessageKind::JoinOrCreateRoom, .name = "city"});
        ASSERT_TRUE(peer->Await(MessageKind::Joined));
    }
    std::mt19937 random(7);
    const std::vector<Message> valid = ClientMessages();
    int unreadable = 0;
    for (int index = 0; index < kMutations; ++index) {
        const Bytes bytes = Mutated(EncodeMessage(valid[index % valid.size()]), random);
        // Some mutations leave a message readable, so the test decodes each one itself to know how
        // many drops to expect.
        unreadable += Unreadable(bytes, false);
        sender.SendBytes(bytes);
    }
    // Hears serves here as the pause between looks at the counter, and the deadline ends the wait
    // when the count falls short.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (drops < unreadable && std::chrono::steady_clock::now() < end) other.Hears(MessageKind::Welcome);
    // At least, not exactly, since the expected number covers only messages that fail to decode or
    // have a kind no client sends.
    EXPECT_GE(drops, unreadable);
    EXPECT_GT(unreadable, kMutations / 2);
    // With 200 unreadable messages, fewer than 20 lines may appear.
    EXPECT_LT(lines, unreadable / 10) << "the log has a line for each dropped message, not a summary";
    RoomPeer late(server.Port(), "late");
    late.Send({.kind = MessageKind::CreateRoom, .name = "after"});
    EXPECT_TRUE(late.Await(MessageKind::Joined));
    // The listener refers to counters in this function, so it is taken off before they go.
    SetLogListener({});
}

TEST_F(RoomsEngineTest, AGameDropsWhatItCannotReadFromAServerAndPlaysOn) {
    RoomPeer server(RoomPeer::PoseAsServer{});
    ASSERT_TRUE(EnterPosedRoom(server));
    const Ref<Object> scene = Object::Create("Scene beacon");
    scene->Add<NetworkView>()->SetSceneViewId(5);
    scene->Add<Beacon>();

    std::mt19937 random(11);
    const std::vector<Message> valid = ServerMessages();
    std::size_t unreadable = 0;
    for (int index = 0; index < kMutations; ++index) {
        const Bytes bytes = Mutated(EncodeMessage(valid[index % valid.size()]), random);
        unreadable += Unreadable(bytes, true);
        server.SendBytes(bytes);
        // A frame now and then lets the game take the messages in batches of 20 while more are
        // still to come.
        if (index % 20 == 0) RunFrame();
    }
    std::size_t drops = 0;
    // TakeLog gives the number of lines it took, so the counts are added up over the frames. The
    // game writes one line for each drop, unlike the server with its summaries.
    AwaitFrames([&] { return (drops += TakeLog("Dropped a message from the room server")) >= unreadable; });
    EXPECT_EQ(drops, unreadable);
    EXPECT_GT(unreadable, std::size_t(kMutations / 2));
    TakeLog("");  // the readable ones are hostile too, and are answered with warnings of their own
    server.Send({.kind = MessageKind::Rpc, .actor = 1, .viewId = 5, .name = "Hear", .values = {std::int32_t(9)}});
    EXPECT_TRUE(AwaitFrames([&] { return !scene->Get<Beacon>()->heardFrom.empty(); }));
}

}  // namespace
