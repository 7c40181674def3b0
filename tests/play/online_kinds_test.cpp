#include "platform/net/room_server.h"
#include "support/playtest.h"
#include "support/room_peer.h"

namespace {

/// One kind of vehicle, driven by the first player and watched by the second.
struct Kind {
    int car;
    bool doors, horn;  ///< whether the vehicle has doors, and whether its horn reaches other players
    bool lamps;        ///< whether its lamps and indicators change on other players' screens
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << "car " << kind.car; }

/// Two players in one room of the online city: the first drives a vehicle of the kind, the second a car.
class EachKindOnAnotherPlayersScreen : public EngineTest, public testing::WithParamInterface<Kind> {
protected:
    void SetUp() override {
        driver = Arrive(GetParam().car);
        watcher = Arrive(4);
        ASSERT_TRUE(watcher->WaitUntil([&] { return !Theirs().is_null(); }, 5));
        Both(6);  // the owner's first batch, with the name
    }

    std::unique_ptr<Playtest> Arrive(int car) {
        auto game =
            std::make_unique<Playtest>(std::initializer_list<std::string>{"--rooms", LoopbackAddress(server.Port())});
        (*game)("pref CarID int {}", car);
        (*game)("load City_Online");
        EXPECT_TRUE(game->WaitUntil([&] { return !game->Widget("Spawn").is_null(); }, 20));
        game->Click("Spawn");
        game->Wait(2.5f);
        return game;
    }

    /// Runs both games for that long, in turns of a tenth of a second, calling `each` after every turn.
    void Both(float seconds, const std::function<void()>& each = {}) {
        for (float done = 0; done < seconds; done += 0.1f) {
            driver->Wait(0.1f);
            watcher->Wait(0.1f);
            if (each) each();
        }
    }
    /// The first player's vehicle as the second sees it.
    /// Runs both games until `condition` holds; false when it still does not after `seconds`.
    bool BothUntil(const std::function<bool()>& condition, float seconds) {
        for (float done = 0; done < seconds && !condition(); done += 0.1f) Both(0.1f);
        return condition();
    }
    Json Theirs() {
        const Json answer = (*watcher)("vehicles");
        for (const Json& each : answer["vehicles"])
            if (each["player"] == false) return each;
        return nullptr;
    }
    /// Whether the second player sees that lamp lit at some moment within a second and a half.
    bool SeesLamp(const std::string& lamp) {
        bool seen = false;
        Both(1.5f, [&] {
            const Json lit = Theirs()["lamps"];
            seen = seen || std::ranges::find(lit, Json(lamp)) != lit.end();
        });
        return seen;
    }
    void Press(std::string_view key) {
        (*driver)("key {} down", key);
        driver->Wait(0.05f);
        (*driver)("key {} up", key);
    }
    static Vec3 At(const Json& vehicle) { return ToVec3(vehicle["position"]); }

    platform::RoomServerThread server{"127.0.0.1:0"};
    std::unique_ptr<Playtest> driver, watcher;
};

TEST_P(EachKindOnAnotherPlayersScreen, ItCarriesItsDriversNameAndFollowsHisLampsDoorsAndHorn) {
    const Json players = (*driver)("rooms")["players"];
    const auto own = std::ranges::find_if(players, [](const Json& each) { return each["local"] == true; });
    EXPECT_EQ(Theirs()["name"], (*own)["name"]);
    EXPECT_TRUE(Theirs()["lamps"].empty());

    Press("l");
    EXPECT_EQ(SeesLamp("head"), GetParam().lamps);
    Press("q");
    EXPECT_EQ(SeesLamp("left"), GetParam().lamps);
    Press("q");
    (*driver)("key h down");
    Both(0.5f);
    EXPECT_EQ(Theirs()["horn"], GetParam().horn);
    (*driver)("key h up");
    EXPECT_TRUE(BothUntil([&] { return Theirs()["horn"] == false; }, 3));

    if (!GetParam().doors) return;
    driver->Click("Cabin");
    driver->Click("OnSol");
    Both(1);
    EXPECT_EQ(Theirs()["doors"]["KiaOnSol"], true);
    EXPECT_EQ(Theirs()["doors"]["KiaOnSag"], false);
}

TEST_P(EachKindOnAnotherPlayersScreen, ItDrivesOffSmoothlyAndAnswersOnlyItsOwnersKeys) {
    const Vec3 parked = At(Theirs()), own = At(driver->PlayerVehicle());
    (*watcher)("key w down");
    Both(1.5f);
    (*watcher)("key w up");
    (*watcher)("key space down");
    Both(3);
    (*watcher)("key space up");
    EXPECT_LT(Distance(At(driver->PlayerVehicle()), own), 0.1f);
    EXPECT_LT(Distance(At(Theirs()), parked), 0.1f);

    const Vec3 watchersCar = At(watcher->PlayerVehicle());
    Vec3 last = parked;
    float longestStep = 0;
    (*driver)("key w down");
    Both(3, [&] {
        const Vec3 now = At(Theirs());
        longestStep = std::max(longestStep, Distance(now, last));
        last = now;
    });
    (*driver)("key w up");
    EXPECT_GT(Distance(last, parked), 5);
    EXPECT_LT(longestStep, 3);  // metres in a tenth of a second
    EXPECT_LT(Distance(last, At(driver->PlayerVehicle())), 4);
    EXPECT_LT(Distance(At(watcher->PlayerVehicle()), watchersCar), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(OnlineCity, EachKindOnAnotherPlayersScreen,
                         testing::Values(Kind{4, true, true, true}, Kind{18, true, true, true},
                                         Kind{0, true, true, true}, Kind{31, true, true, true},
                                         Kind{25, false, true, false}));

}  // namespace
