/*
 * Checks over a real server that a car's position, paint, parts and dents reach another player's
 * copy. Each test begins with Meet, which connects, fills the room and leaves one car in `mine`
 * and the other in `theirs`. The test then changes or reads `mine`, lets the peer echo the
 * messages and waits for `theirs` to follow. The server runs on a thread of its own, so waits are
 * measured in real time.
 */
#include <chrono>
#include <thread>

#include "content/content.h"
#include "content/vehicles/catalogue.h"
#include "garage/parts/part_slots.h"
#include "paint/body_paint.h"
#include "platform/net/message.h"
#include "platform/net/room_server.h"
#include "platform/net/rooms_client.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/loading.h"
#include "platform/store/preferences.h"
#include "support/engine_test.h"
#include "support/room_peer.h"
#include "vehicle/damage/damage_controller.h"

namespace {

constexpr Color kRed{0.9f, 0.1f, 0.1f, 1};

/// This game in a room on a real server, beside a bare client that plays a second player. That player's car is fed
/// with what this game's own car sends, so the copy here shows the owner's car as another machine would.
class RoomJourney : public EngineTest {
protected:
    RoomJourney() {
        // The engine that the base class holds must go before one with the server's address is
        // built. `server` is a member and so is initialised before this body runs, which means
        // that its port is already known.
        engine.reset();
        engine.emplace(EngineOptions{.dataFolder = dataFolder.Path(), .roomsAddress = LoopbackAddress(server.Port())});
        content::Register();
        The<Library>().LoadScene("ProvingGround");
        RunFrames(2);
    }

    bool AwaitFrames(const std::function<bool()>& condition, int seconds = 2) {
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds); !condition(); Frame())
            if (std::chrono::steady_clock::now() > end) return false;
        return true;
    }
    void Frame() {
        RunFrames(1);
        // Gives the server thread time to work between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    /// Sends the car's call or stream again, as the second player's car.
    void Echo(Message message) {
        // Under its old number the message would still mean this game's own car, not the copy.
        message.viewId = kTheirs;
        peer->Send(message, message.kind == MessageKind::Rpc);
    }
    /// Waits for the own car's calls of those names, and echoes them.
    bool EchoCalls(std::vector<std::string> names) {
        for (int tries = 0; tries < 10 && !names.empty(); ++tries)
            while (const auto call = peer->Await(MessageKind::Rpc, [&] { Frame(); }))
                if (std::erase(names, call->name)) Echo(*call);
        return names.empty();
    }

    /// Changes wherever any of the car's vertices move.
    static float Shape(Object& car) {
        // Adds up distances, so that dents in opposite directions don't cancel out. The vertices
        // are in mesh space, so driving or turning the car leaves the sum unchanged.
        float sum = 0;
        for (const auto& renderer : car.GetAllInChildren<MeshRenderer>())
            if (renderer->mesh)
                for (Vec3 vertex : renderer->mesh->vertices) sum += Length(vertex - Vec3{0.1f, 0.2f, 0.3f});
        return sum;
    }

    /// Both players in one room, each with a kit car of the same model.
    void Meet() {
        // A failed ASSERT only returns from this function, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE. The cars are made after both players are in, so the peer is
        // there to receive what the own car sends.
        Rooms& rooms = The<Rooms>();
        ASSERT_TRUE(rooms.ConnectUsingSettings());
        ASSERT_TRUE(AwaitFrames([&] { return rooms.IsConnectedAndReady(); }));
        ASSERT_TRUE(rooms.CreateRoom("city", {}));
        ASSERT_TRUE(AwaitFrames([&] { return rooms.InRoom(); }));
        peer.emplace(server.Port(), "Deniz");
        peer->Send({.kind = MessageKind::JoinRoom, .name = "city"});
        ASSERT_TRUE(AwaitFrames([&] { return rooms.PlayerList().size() == 2; }));
        const std::string address = content::Catalogue()[0].Address();
        mine = rooms.Instantiate(address, {{0, 0, 40}, {}});
        peer->Send({.kind = MessageKind::Instantiate, .viewId = kTheirs, .name = address, .pose = {{6, 0, 40}, {}}});
        ASSERT_TRUE(AwaitFrames([&] { return rooms.Client().instances.contains(kTheirs); }));
        theirs = rooms.Client().instances.at(kTheirs);
        RunFrames(2);
    }

    static constexpr int kTheirs = 2001;
    Ref<Object> mine, theirs;
    // Port 0 asks the system for any free port. Declared before `peer`, the server is destroyed
    // after it.
    RoomServerThread server{"127.0.0.1:0"};
    std::optional<RoomPeer> peer;
};

TEST_F(RoomJourney, AnotherPlayersCopyOfACarMovesAndTakesItsPaintAndParts) {
    ASSERT_NO_FATAL_FAILURE(Meet());
    mine->Get<color_uygula>()->Selectedcolor = kRed;
    Prefs().SetInt("0FrontBumperID", 2);
    ASSERT_EQ(theirs->Get<Yeni_Modifiye>()->slots[ItemType::FrontBumper].Shown(), 0);

    ASSERT_TRUE(EchoCalls({"SyncSelectedRoofID", "SyncSelectedColorsRGB"}));
    EXPECT_TRUE(AwaitFrames([&] { return theirs->Get<Yeni_Modifiye>()->slots[ItemType::FrontBumper].Shown() == 2; }));
    EXPECT_TRUE(AwaitFrames([&] { return theirs->Get<color_uygula>()->Selectedcolor.r == kRed.r; }));
    EXPECT_NE(mine->Get<Yeni_Modifiye>()->slots[ItemType::FrontBumper].Count(), 0);

    // Throws away streams that piled up during the earlier waits, so that the next one tells where
    // the car is now.
    std::erase_if(peer->received, [](const Message& each) { return each.kind == MessageKind::Stream; });
    const auto stream = peer->Await(MessageKind::Stream, [&] { Frame(); });
    ASSERT_TRUE(stream);
    const Vec3 sent = std::get<Vec3>(stream->records.front().front());
    EXPECT_LT(Distance(sent, mine->Position()), 0.5f);
    Echo(*stream);
    // The copy was created 6 to the side of the own car, so it can't be this near without having
    // followed the stream.
    EXPECT_TRUE(AwaitFrames([&] { return Distance(theirs->Position(), sent) < 0.5f; }));
}

TEST_F(RoomJourney, AnotherPlayersCopyOfAKitCarTakesTheOwnersDents) {
    ASSERT_NO_FATAL_FAILURE(Meet());

    // Measured before the blow, since only the difference shows a dent.
    const float whole = Shape(*theirs);
    // A point at the car's front, turned into world space; the force then points backwards into
    // the body.
    const Vec3 front = mine->TransformPoint({0, 0.5f, 2.1f});
    mine->Get<Torvik::VehicleDamageController>()->DoSetDamage(
        {.DamagePoint = front, .DamageForce = -mine->Forward() * 40.f, .SurfaceNormal = -mine->Forward()});
    ASSERT_TRUE(EchoCalls({"RPCSendDamageData"}));
    EXPECT_TRUE(AwaitFrames([&] { return std::abs(Shape(*theirs) - whole) > 0.01f; }));
}

}  // namespace
