#include "platform/net/message.h"
#include "platform/net/room_server.h"
#include "support/playtest.h"
#include "support/room_peer.h"

namespace {

using platform::MessageKind;
using platform::NetValues;

constexpr int kMapChatView = 2;

/// A player in the online city, and in his room Mallory, who speaks the wire format with a client of his own.
class AHostilePlayer : public EngineTest {
protected:
    void SetUp() override {
        victim("pref CarID int 0");
        victim("load City_Online");
        ASSERT_TRUE(victim.WaitUntil([&] { return !victim.Widget("Spawn").is_null(); }, 20));
        victim.Click("Spawn");
        mallory.emplace(server.Port(), "Mallory");
        mallory->Send({.kind = MessageKind::JoinRandomRoom});
        const auto joined = mallory->Await(MessageKind::Joined);
        ASSERT_TRUE(joined);
        actor = joined->actor;
        ASSERT_TRUE(Until([&] { return victim("rooms")["players"].size() == 2; }, 5));
    }

    /// Runs the victim's game until `condition` holds, while Mallory takes what the server sends him.
    bool Until(const std::function<bool()>& condition, float seconds) {
        return victim.WaitUntil(
            [&] {
                mallory->Pump();
                mallory->received.clear();
                return condition();
            },
            seconds);
    }
    /// Mallory calls a method on a view.
    void Call(int view, std::string method, NetValues values) {
        mallory->Send(
            {.kind = MessageKind::Rpc, .viewId = view, .name = std::move(method), .values = std::move(values)});
    }
    std::string VictimsName() { return victim("rooms")["players"][0]["name"]; }

    platform::RoomServerThread server{"127.0.0.1:0"};
    Playtest victim{"--rooms", LoopbackAddress(server.Port())};
    std::optional<RoomPeer> mallory;
    int actor = 0;
};

TEST_F(AHostilePlayer, SpeaksInTheChatOnlyUnderHisOwnName) {
    Call(kMapChatView, "ReceiveChatMessage", {VictimsName(), std::string("I give my car away")});
    ASSERT_TRUE(Until([&] { return victim.Widget("chatUst")["text"] != ""; }, 3));
    EXPECT_EQ(victim.Widget("chatUst")["text"], "Mallory: I give my car away");
}

}  // namespace
