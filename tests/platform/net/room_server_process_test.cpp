#include <csignal>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/room_peer.h"

using namespace platform;

namespace {

/// A peer of the server on `port`, once the server answers, within two seconds.
std::unique_ptr<RoomPeer> Reach(int port, const std::string& name) {
    for (int attempt = 0; attempt < 10; ++attempt) try {
            return std::make_unique<RoomPeer>(port, name);
        } catch (const std::runtime_error&) {
        }
    return nullptr;
}

TEST(RoomServerProcess, RelaysARoomUntilItIsStoppedAndThenLetsItsPlayersGo) {
    const int port = FreeLoopbackPort();
    ChildProcess server({ChildProcess::Built("brelon-rooms"), "--listen", LoopbackAddress(port)});
    const auto first = Reach(port, "first"), second = Reach(port, "second");
    ASSERT_TRUE(first && second);
    for (RoomPeer* peer : {first.get(), second.get()}) {
        peer->Send({.kind = MessageKind::JoinOrCreateRoom, .name = "city"});
        ASSERT_TRUE(peer->Await(MessageKind::Joined));
    }
    first->Send({.kind = MessageKind::Rpc, .viewId = 5, .name = "Honk", .values = {true}});
    const auto call = second->Await(MessageKind::Rpc);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->actor, 1);
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
    EXPECT_EQ(first->AwaitDisconnection(), DisconnectCause::ServerTimeout);
    EXPECT_EQ(second->AwaitDisconnection(), DisconnectCause::ServerTimeout);
}

}  // namespace
