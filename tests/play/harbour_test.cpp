#include "support/world_visit.h"

namespace {

/// A player in the harbour town, with its plan at hand.
class InTheHarbour : public WorldVisit {
protected:
    InTheHarbour() : WorldVisit("Sehir_2") {}

    template <class... Args>
    Json Do(fmt::format_string<Args...> pattern, Args&&... args) {
        return (*game)(pattern, std::forward<Args>(args)...);
    }
    Json Objects(std::string_view name) { return Do("objects {}", name)["objects"]; }

    /// In the kerbside lane of the road nearest to a yard, turned to face the yard across the kerb.
    Pose FacingFromTheRoad(Vec3 yard) const {
        const RoadGraph::Place place = plan.streets.graph.Nearest(yard);
        const Vec3 road = plan.streets.graph.links[place.link].line.At(place.along);
        const Vec3 inwards = Normalized(ProjectOnPlane(yard - road, kUp));
        return {road + inwards * 2.f, LookRotation(inwards)};
    }

    const content::MapInfo& map = plan.info;
};

TEST_F(InTheHarbour, TheGaragesMapListOpensItOnTheQuayAndACarDrivesOffAlongTheRingRoad) {
    game.reset(new Playtest{});
    game->Click("Drive");
    game->Click("SingleGir");
    game->Click("SingleGir");
    game->Wait(1.2f);
    game->Click("Single_Maplar(8)");
    game->Wait(7);
    EXPECT_EQ(game->Scene(), "Sehir_2");
    const Vec3 spawn = map.spawns[0].position;
    EXPECT_LT(Distance(Car(), spawn), 1.5f);

    Do("key w down");
    EXPECT_TRUE(game->WaitUntil([&] { return Car().x > spawn.x + 150; }, 30)) << Car().x;
    Do("key w up");
    EXPECT_NEAR(Car().z, spawn.z, 3);
    EXPECT_GT(game->PlayerVehicle()["up"], 0.95);
}

TEST_F(InTheHarbour, TheLongTruckTakesBothLoadsAtTheDepotAndDrivesIntoEachYard) {
    Enter(28);
    const int before = game->Pref("TotalMoney");
    for (int job : {0, 1}) {
        SCOPED_TRACE(job);
        Place(map.depot);
        if (job == 1) game->Click("YeniGorevAl");
        game->Click(job == 0 ? "kabulEt(0)" : "YeniGorevKabulEt(0)");
        game->Wait(5.2f);
        EXPECT_EQ(Objects("Cargo").size(), 1u);

        Place(FacingFromTheRoad(map.dropOffs[job].position));
        Do("key w down");
        EXPECT_TRUE(game->WaitUntil([&] { return Objects("Cargo").empty(); }, 15)) << Car().x << ", " << Car().z;
        Do("key w up");
        EXPECT_EQ(game->Pref("TotalMoney"), before + 5000 * (job + 1));
        game->Click("Thanks");
    }
}

TEST_F(InTheHarbour, AKitCarHitchesATrailerStandingInTheDepotAndTowsItAway) {
    Enter(0);
    const Json trailers = Objects("Trailer");
    ASSERT_GE(trailers.size(), 2u);
    const Vec3 standing = ToVec3(trailers[0]["position"]);
    Place({standing + kForward * 4.7f, {}});
    game->Hold("t");
    game->Wait(0.5f);
    game->Hold("w", 4);
    game->Wait(1);
    const Vec3 towed = ToVec3(Objects("Trailer")[0]["position"]);
    EXPECT_GT(Distance(towed, standing), 10);
    EXPECT_LT(Distance(towed, Car()), 6);
    EXPECT_LT(Distance(ToVec3(Objects("Trailer")[1]["position"]), ToVec3(trailers[1]["position"])), 0.1f);
}

TEST_F(InTheHarbour, ATowedTrailerComesBackBehindItsCarAfterTheRoadResetAndTowsOn) {
    Enter(0);
    const Vec3 standing = ToVec3(Objects("Trailer")[0]["position"]);
    Place({standing + kForward * 4.7f, {}});
    game->Hold("t");
    game->Wait(0.5f);
    game->Hold("w", 4);
    game->Wait(1);
    ASSERT_LT(Distance(ToVec3(Objects("Trailer")[0]["position"]), Car()), 6);

    game->Hold("backspace");
    game->Wait(0.5f);
    const Vec3 reset = Car();
    game->Wait(3);
    EXPECT_LT(Distance(Car(), reset), 0.1f) << "the car is held still while its trailer comes back";
    const Json car = game->PlayerVehicle();
    const Vec3 behind = Euler(0, car["yaw"].get<float>(), 0) * -kForward;
    const Vec3 trailer = ToVec3(Objects("Trailer")[0]["position"]);
    EXPECT_NEAR(Distance(trailer, Car()), 4.7f, 1.5f);
    EXPECT_GT(Dot(Normalized(trailer - Car()), behind), 0.9f);

    game->Wait(1);
    game->Hold("w", 3);
    game->Wait(1);
    EXPECT_GT(Distance(Car(), reset), 10);
    EXPECT_LT(Distance(ToVec3(Objects("Trailer")[0]["position"]), Car()), 6) << "it is still hitched";
}

}  // namespace
