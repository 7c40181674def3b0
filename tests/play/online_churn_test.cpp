#include <atomic>
#include <thread>

#include "platform/net/room_server.h"
#include "support/playtest.h"
#include "support/room_peer.h"

namespace {

/// A hostile connection that comes into a room and leaves it again, over and over, on a thread of its own.
class Churner {
public:
    Churner(int port, std::string room, int perSecond) {
        thread = std::thread([this, port, room = std::move(room), perSecond] { Run(port, room, perSecond); });
    }
    ~Churner() { Stop(); }
    void Stop() {
        stop = true;
        if (thread.joinable()) thread.join();
    }

    std::atomic<int> visits = 0;

private:
    void Run(int port, const std::string& room, int perSecond) {
        RoomPeer peer(port, "churner");
        const auto period = std::chrono::microseconds(1'000'000 / perSecond);
        for (auto next = std::chrono::steady_clock::now(); !stop; next += period) {
            std::this_thread::sleep_until(next);
            peer.Send({.kind = platform::MessageKind::JoinRoom, .name = room});
            if (peer.Await(platform::MessageKind::Joined)) ++visits;
            peer.Send({.kind = platform::MessageKind::LeaveRoom});
            peer.Await(platform::MessageKind::Left);
            peer.received.clear();  // the room's news, which it never reads
        }
    }

    std::atomic<bool> stop = false;
    std::thread thread;
};

/// Players in the online city, whose games keep to the wall clock as on a device, while someone churns through
/// their room.
class ChurnInTheOnlineCity : public EngineTest {
protected:
    using Games = std::vector<Playtest*>;

    /// A player in that car with that front bumper, in the city's room.
    std::unique_ptr<Playtest> Arrive(int car, int bumper, const Games& others) {
        auto game = std::make_unique<Playtest>(std::initializer_list<std::string>{
            "--rooms", LoopbackAddress(server.Port()), "--real-time", "--seed", std::to_string(++arrivals)});
        (*game)("pref CarID int {}", car);
        (*game)("pref {}FrontBumperID int {}", car, bumper);
        (*game)("load City_Online");
        Games all = others;
        all.push_back(game.get());
        EXPECT_TRUE(Together(
            all, [&] { return !game->Widget("Spawn").is_null(); }, 20));
        game->Click("Spawn");
        return game;
    }
    /// Runs every game at once, a little at a time, until `condition` holds; false when it still does not after
    /// `seconds`.
    static bool Together(const Games& games, const std::function<bool()>& condition, float seconds) {
        for (float waited = 0; waited < seconds; waited += kStep) {
            if (condition()) return true;
            std::vector<std::thread> steps;
            for (Playtest* each : games) steps.emplace_back([each] { each->Wait(kStep); });
            for (std::thread& step : steps) step.join();
        }
        return condition();
    }
    static bool InRoom(Playtest& game) { return game("rooms")["state"] == "InRoom"; }
    /// The front bumpers that this player sees on the others' cars.
    static std::multiset<int> TheirBumpers(Playtest& game) {
        std::multiset<int> bumpers;
        const Json answer = game("vehicles");
        for (const Json& car : answer["vehicles"])
            if (car["player"] == false) bumpers.insert(car["parts"]["FrontBumper"].get<int>());
        return bumpers;
    }
    static bool Shows(Playtest& game, std::string_view widget, std::string_view ending) {
        const std::string text = game.Widget(widget)["text"];
        return text.ends_with(ending);
    }

    static constexpr float kStep = 0.25f;
    RoomServerThread server{"127.0.0.1:0"};
    int arrivals = 0;
};

TEST_F(ChurnInTheOnlineCity, SomeoneWhoComesAndGoesEightTimesASecondGetsNoHonestPlayerCutOffNorHeldUp) {
    const auto ayla = Arrive(4, 2, {});
    const auto bora = Arrive(0, 1, {ayla.get()});
    const Games both{ayla.get(), bora.get()};
    ASSERT_TRUE(Together(
        both, [&] { return TheirBumpers(*ayla) == std::multiset{1} && TheirBumpers(*bora) == std::multiset{2}; }, 15));
    const std::string room = ayla->Widget("oda_adi")["text"];

    Churner churner(server.Port(), room, 8);
    Together(
        both, [] { return false; }, 25);
    ASSERT_TRUE(InRoom(*ayla));
    ASSERT_TRUE(InRoom(*bora));
    // What she says still reaches him at once: nothing of hers waits behind what the churn made her send.
    ayla->Click("ToggleChat");
    (*ayla)("type chatInput selam");
    ayla->Click("SendChatMessage");
    EXPECT_TRUE(Together(
        both, [&] { return Shows(*bora, "chatUst", ": selam"); }, 1.5f));
    Together(
        both, [] { return false; }, 5);
    churner.Stop();
    EXPECT_GT(churner.visits, 150);
    EXPECT_TRUE(InRoom(*ayla));
    EXPECT_TRUE(InRoom(*bora));

    // Whoever comes next gets every car in its parts, and is seen in his.
    const auto cara = Arrive(4, 1, both);
    const Games all{ayla.get(), bora.get(), cara.get()};
    EXPECT_TRUE(Together(
        all,
        [&] {
            return TheirBumpers(*cara) == std::multiset{1, 2} && TheirBumpers(*ayla) == std::multiset{1, 1} &&
                   TheirBumpers(*bora) == std::multiset{1, 2};
        },
        16));
}

}  // namespace
