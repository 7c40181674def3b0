#include "platform/net/room_server.h"

#include <set>

#include <gtest/gtest.h>

#include "support/room_peer.h"

using namespace platform;

namespace {

class RoomServerTest : public testing::Test {
protected:
    RoomServerThread server{"127.0.0.1:0"};

    /// A peer in the room `name`, created when it is new; gives its actor.
    int Enter(RoomPeer& peer, const std::string& name, int maxPlayers = 0) {
        peer.Send({.kind = MessageKind::JoinOrCreateRoom, .name = name, .options = {.maxPlayers = maxPlayers}});
        const auto joined = peer.Await(MessageKind::Joined);
        return joined ? joined->actor : 0;
    }
    Message Instance(int viewId) {
        return {.kind = MessageKind::Instantiate,
                .viewId = viewId,
                .name = "Nimbra Vehicles/Yarış",
                .pose = {{1, 2, 3}, {}}};
    }
};

TEST_F(RoomServerTest, RefusesADuplicateNameAndAFullRoom) {
    RoomPeer first(server.Port(), "first"), second(server.Port(), "second"), third(server.Port(), "third");
    first.Send({.kind = MessageKind::CreateRoom, .name = "duo", .options = {.maxPlayers = 2}});
    ASSERT_TRUE(first.Await(MessageKind::Joined));
    struct Case {
        RoomPeer* peer;
        MessageKind request;
        RoomError error;
    };
    for (auto [peer, request, error] : {Case{&second, MessageKind::CreateRoom, RoomError::NameTaken},
                                        Case{&second, MessageKind::JoinRoom, RoomError::None},
                                        Case{&third, MessageKind::JoinRoom, RoomError::RoomFull},
                                        Case{&third, MessageKind::JoinRoom, RoomError::RoomFull}}) {
        peer->Send({.kind = request, .name = "duo", .options = {.maxPlayers = 2}});
        if (error == RoomError::None) {
            ASSERT_TRUE(peer->Await(MessageKind::Joined));
            continue;
        }
        const auto failed = peer->Await(MessageKind::Failed);
        ASSERT_TRUE(failed);
        EXPECT_EQ(RoomError(failed->count), error);
        EXPECT_EQ(MessageKind(failed->number), request);
    }
}

TEST_F(RoomServerTest, ActorsAreNeverReusedAndTheNextActorBecomesMaster) {
    auto first = std::make_unique<RoomPeer>(server.Port(), "first");
    RoomPeer second(server.Port(), "second");
    EXPECT_EQ(Enter(*first, "city"), 1);
    EXPECT_EQ(Enter(second, "city"), 2);
    first.reset();
    const auto switched = second.Await(MessageKind::MasterSwitched);
    ASSERT_TRUE(switched);
    EXPECT_EQ(switched->actor, 2);
    RoomPeer third(server.Port(), "third");
    third.Send({.kind = MessageKind::JoinRoom, .name = "city"});
    const auto joined = third.Await(MessageKind::Joined);
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->actor, 3);
    EXPECT_EQ(joined->count, 2);  // the master
    ASSERT_EQ(joined->players.size(), 2u);
    EXPECT_EQ(joined->players[0].nickName, "second");
}

TEST_F(RoomServerTest, RelaysOnlyWhatTheSenderOwnsStampedWithTheSender) {
    RoomPeer owner(server.Port(), "owner"), other(server.Port(), "other");
    Enter(owner, "city"), Enter(other, "city");
    struct Case {
        RoomPeer* from;
        int viewId;
        bool relayed;
    };
    for (auto [from, viewId, relayed] :
         {Case{&owner, 1001, true}, Case{&other, 1001, false}, Case{&other, 5, true}, Case{&other, 2001, true}}) {
        SCOPED_TRACE(viewId);
        RoomPeer& to = from == &owner ? other : owner;
        from->Send({.kind = MessageKind::Rpc, .actor = 7, .viewId = viewId, .name = "RPCChat", .values = {1.5f}});
        const auto call = relayed ? to.Await(MessageKind::Rpc) : std::optional<Message>{};
        EXPECT_EQ(call.has_value(), relayed);
        if (relayed) {
            EXPECT_EQ(call->actor, from == &owner ? 1 : 2);
        } else {
            EXPECT_FALSE(to.Hears(MessageKind::Rpc));
        }
    }
    other.Send({.kind = MessageKind::Stream, .viewId = 1001, .records = {{1.f}}});
    EXPECT_FALSE(owner.Hears(MessageKind::Stream));
}

TEST_F(RoomServerTest, ALateJoinerGetsTheCachedInstancesAndALeaverTakesHisAlong) {
    RoomPeer maker(server.Port(), "maker");
    Enter(maker, "city");
    maker.Send(Instance(1001));
    maker.Send(Instance(1002));
    maker.Send({.kind = MessageKind::Destroy, .viewId = 1001});
    maker.Send(Instance(2001));  // numbered as another player's
    RoomPeer late(server.Port(), "late");
    Enter(late, "city");
    const auto cached = late.Await(MessageKind::Instantiate);
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->viewId, 1002);
    EXPECT_EQ(cached->actor, 1);
    EXPECT_EQ(cached->name, "Nimbra Vehicles/Yarış");
    EXPECT_EQ(cached->pose.position, Vec3(1, 2, 3));
    EXPECT_FALSE(late.Hears(MessageKind::Instantiate));
    maker.Send({.kind = MessageKind::LeaveRoom});
    const auto destroyed = late.Await(MessageKind::Destroy);
    ASSERT_TRUE(destroyed);
    EXPECT_EQ(destroyed->viewId, 1002);
}

TEST_F(RoomServerTest, APlayerWhoTakesOverASceneViewAloneStreamsAndCallsItUntilHeLeaves) {
    RoomPeer master(server.Port(), "master"), other(server.Port(), "other");
    auto taker = std::make_unique<RoomPeer>(server.Port(), "taker");
    Enter(master, "city"), Enter(other, "city"), Enter(*taker, "city");
    taker->Send({.kind = MessageKind::TakeOver, .viewId = 1001});  // not the scene's to give
    taker->Send({.kind = MessageKind::TakeOver, .actor = 1, .viewId = 101});
    for (RoomPeer* each : {&master, &other, taker.get()}) {
        const auto granted = each->Await(MessageKind::TakeOver);
        ASSERT_TRUE(granted);
        EXPECT_EQ(granted->viewId, 101);
        EXPECT_EQ(granted->actor, 3);
        EXPECT_FALSE(each->Hears(MessageKind::TakeOver));
    }
    struct Case {
        RoomPeer* from;
        MessageKind kind;
        bool relayed;
    };
    for (auto [from, kind, relayed] : {Case{&master, MessageKind::Stream, false},
                                       {&other, MessageKind::Rpc, false},
                                       {taker.get(), MessageKind::Stream, true},
                                       {taker.get(), MessageKind::Rpc, true}}) {
        SCOPED_TRACE(from == &master ? "master" : from == &other ? "other" : "taker");
        from->Send({.kind = kind, .viewId = 101, .name = "Hear", .records = {{1.f}}});
        RoomPeer& to = from == &other ? master : other;
        EXPECT_EQ(to.Hears(kind), relayed);
    }

    RoomPeer late(server.Port(), "late");
    Enter(late, "city");
    const auto told = late.Await(MessageKind::TakeOver);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->actor, 3);
    taker.reset();
    for (RoomPeer* each : {&master, &other, &late}) {
        const auto returned = each->Await(MessageKind::TakeOver);
        ASSERT_TRUE(returned);
        EXPECT_EQ(returned->viewId, 101);
        EXPECT_EQ(returned->actor, 0);
    }
    master.Send({.kind = MessageKind::Stream, .viewId = 101, .records = {{1.f}}});
    EXPECT_TRUE(other.Hears(MessageKind::Stream));
}

TEST_F(RoomServerTest, OnlyTheMasterMayCloseAConnection) {
    RoomPeer master(server.Port(), "master"), other(server.Port(), "other");
    Enter(master, "city"), Enter(other, "city");
    other.Send({.kind = MessageKind::CloseConnection, .number = 1});
    EXPECT_FALSE(other.Hears(MessageKind::PlayerLeft));
    master.Send({.kind = MessageKind::CloseConnection, .number = 2});
    const auto left = master.Await(MessageKind::PlayerLeft);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->actor, 2);
}

TEST_F(RoomServerTest, DropsMalformedMessagesAndGoesOn) {
    RoomPeer peer(server.Port(), "peer");
    Enter(peer, "city");
    Bytes truncated = EncodeMessage({.kind = MessageKind::CreateRoom, .name = "other"});
    truncated.pop_back();
    Bytes unknownKind = EncodeMessage({.kind = MessageKind::JoinLobby});
    unknownKind[1] = 99;
    for (const Bytes& bad : {truncated, unknownKind, Bytes{0xc1}, EncodeMessage({.kind = MessageKind::Welcome})})
        peer.SendBytes(bad);
    peer.Send({.kind = MessageKind::Stream, .viewId = 1001, .records = {{std::numeric_limits<float>::infinity()}}});
    EXPECT_FALSE(peer.Hears(MessageKind::Joined));
    peer.Send({.kind = MessageKind::LeaveRoom});
    EXPECT_TRUE(peer.Await(MessageKind::Left));
}

TEST_F(RoomServerTest, ALongRoomListReachesTheLobbyInPartsThatAGameAccepts) {
    RoomOptions heavy;  // the most that the lobby shows of a room: more than 5 kB
    for (char key = 'a'; key < 'a' + char(MessageLimits::properties); ++key) {
        heavy.properties[std::string(MessageLimits::name, key)] = std::string(MessageLimits::text, 'v');
        heavy.lobbyProperties.push_back(std::string(MessageLimits::name, key));
    }
    constexpr int kRooms = 120, kFromOneAddress = 15;  // more than a packet holds
    std::vector<std::unique_ptr<RoomPeer>> makers;
    for (int index = 0; index < kRooms; ++index) {
        const std::string from = "127.0.1." + std::to_string(1 + index / kFromOneAddress);
        makers.push_back(std::make_unique<RoomPeer>(server.Port(), "maker", from));
        makers.back()->Send({.kind = MessageKind::CreateRoom, .name = std::to_string(index), .options = heavy});
        ASSERT_TRUE(makers.back()->Await(MessageKind::Joined));
    }
    RoomPeer lobby(server.Port(), "lobby");
    lobby.Send({.kind = MessageKind::JoinLobby});
    std::set<std::string> listed;
    int parts = 0;
    for (std::optional<Message> list; int(listed.size()) < kRooms && (list = lobby.Await(MessageKind::RoomList));) {
        ++parts;
        for (const RoomInfo& room : list->rooms) listed.insert(room.name);
    }
    EXPECT_EQ(int(listed.size()), kRooms);
    EXPECT_GT(parts, 1);
}

TEST(MessageCodec, KeepsEveryValueWithItsType) {
    const NetValues values{true,
                           std::uint8_t(7),
                           std::int32_t(-3),
                           2.5f,
                           std::string("ş"),
                           Vec3(1, 2, 3),
                           Quat(0.5f, 0.5f, 0.5f, 0.5f),
                           std::vector<std::int32_t>{4, 5},
                           Bytes{9, 8}};
    std::string error;
    const auto decoded =
        DecodeMessage(EncodeMessage({.kind = MessageKind::Rpc, .name = "Yansit", .values = values}), error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->values, values);
}

}  // namespace
