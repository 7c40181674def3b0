#include "support/playtest.h"
#include "support/room_server_process.h"

namespace {

/// Two players in one room of the online harbour town: the room's master, whose game the depot's trailers belong to
/// at first, and a second player in a kit car.
class InTheOnlineHarbour : public EngineTest {
protected:
    void SetUp() override {
        watcher = Arrive(4);
        tower = Arrive(0);
        Together(1);
    }
    std::unique_ptr<Playtest> Arrive(int car) {
        auto game = std::make_unique<Playtest>(std::initializer_list<std::string>{"--rooms", server.address});
        (*game)("pref CarID int {}", car);
        (*game)("load Sehir_2_Online");
        EXPECT_TRUE(game->WaitUntil([&] { return !game->Widget("Spawn").is_null(); }, 20));
        game->Click("Spawn");
        game->Wait(2.5f);
        return game;
    }
    /// Both games run, a tenth of a second in turn.
    void Together(float seconds) {
        for (float run = 0; run < seconds; run += 0.1f) tower->Wait(0.1f), watcher->Wait(0.1f);
    }
    static std::vector<Vec3> Trailers(Playtest& game) {
        std::vector<Vec3> found;
        const Json answer = game("objects Trailer");
        for (const Json& each : answer["objects"]) found.push_back(ToVec3(each["position"]));
        return found;
    }
    static Vec3 Car(Playtest& game) { return ToVec3(game.PlayerVehicle()["position"]); }
    /// Where the watcher shows the kit car.
    Vec3 TowingCar() {
        const Json answer = (*watcher)("vehicles");
        for (const Json& each : answer["vehicles"])
            if (each["player"] == false && each["kind"] == "isVekrin") return ToVec3(each["position"]);
        return Vec3(std::numeric_limits<float>::infinity());
    }

    RoomServerProcess server;
    std::unique_ptr<Playtest> watcher, tower;
};

TEST_F(InTheOnlineHarbour, ATrailerThatOnePlayerTowsAwayFollowsHisCarForTheOtherAndTheRestStayPut) {
    const std::vector<Vec3> standing = Trailers(*watcher);
    ASSERT_EQ(standing.size(), 4u);
    const Vec3 hitch = standing[0] + kForward * 4.7f;
    (*tower)("place {} {} {} 0", hitch.x, hitch.y + 0.2f, hitch.z);
    Together(1.2f);
    tower->Hold("t");
    Together(0.5f);
    (*tower)("key w down");
    Together(4);
    (*tower)("key w up");
    // Once the train has come to rest, the watcher has its last pose however the two games were paced.
    for (int step = 0; step < 40; ++step) {
        const Vec3 before = Trailers(*tower)[0];
        Together(0.5f);
        if (Distance(before, Trailers(*tower)[0]) < 0.02f) break;
    }
    Together(1);

    ASSERT_GT(Distance(Trailers(*tower)[0], standing[0]), 10);
    const Vec3 seen = Trailers(*watcher)[0];
    EXPECT_GT(Distance(seen, standing[0]), 10);
    EXPECT_LT(Distance(seen, Trailers(*tower)[0]), 0.5f);
    EXPECT_LT(Distance(seen, TowingCar()), 8);
    const std::vector<Vec3> after = Trailers(*watcher);
    for (std::size_t other = 1; other < standing.size(); ++other)
        EXPECT_LT(Distance(after[other], standing[other]), 0.1f);
}

}  // namespace
