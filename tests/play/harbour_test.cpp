/*
 * Plays the harbour town: opening it from the garage, deliveries with the long truck, towing a
 * trailer, and a race among AI drivers. The tests take their places from the town's plan rather
 * than from fixed coordinates, put the vehicle there, hold keys and compare what the game reports
 * with the plan. Most wait on a condition with a time limit, so a key is released once the
 * condition holds or the time is up.
 */
#include "support/world_visit.h"

namespace {

/// A player in the harbour town, with its plan at hand.
class InTheHarbour : public WorldVisit {
protected:
    InTheHarbour() : WorldVisit("Sehir_2") {}

    // Spares the tests from dereferencing the `game` pointer for each command. The pattern is
    // checked against its arguments at compile time, and the game's answer comes back as Json.
    template <class... Args>
    Json Do(fmt::format_string<Args...> pattern, Args&&... args) {
        return (*game)(pattern, std::forward<Args>(args)...);
    }
    Json Objects(std::string_view name) { return Do("objects {}", name)["objects"]; }
    /// Starts the game afresh and picks this town in the garage's list of maps.
    void OpenFromTheGaragesMapList() {
        // Replaces the game that the fixture made, so nothing read from that one applies
        // afterwards.
        game.reset(new Playtest{});
        game->Click("Drive");
        game->Click("SingleGir");
        game->Click("SingleGir");
        game->Wait(1.2f);
        game->Click("Single_Maplar(8)");
    }

    /// In the kerbside lane of the road nearest to a yard, turned to face the yard across the kerb.
    Pose FacingFromTheRoad(Vec3 yard) const {
        const RoadGraph::Place place = plan.streets.graph.Nearest(yard);
        const Vec3 road = plan.streets.graph.links[place.link].line.At(place.along);
        // The height difference is taken out first, so the car faces the yard level even when the
        // yard lies higher or lower than the road. The yard must not lie exactly on the road's
        // line, or there would be no direction to normalise.
        const Vec3 inwards = Normalized(ProjectOnPlane(yard - road, kUp));
        // Two metres from the road's line towards the yard. For a road point at x = 0 and a yard
        // at x = 30 the car stands at x = 2 and looks along +x.
        return {road + inwards * 2.f, LookRotation(inwards)};
    }

    // Refers into the base class's `plan`, which is built before this member and outlives it.
    const content::MapInfo& map = plan.info;
};

TEST_F(InTheHarbour, TheGaragesMapListOpensItOnTheQuayAndACarDrivesOffAlongTheRingRoad) {
    OpenFromTheGaragesMapList();
    game->Wait(7);
    EXPECT_EQ(game->Scene(), "Sehir_2");
    const Vec3 spawn = map.spawns[0].position;
    EXPECT_LT(Distance(Car(), spawn), 1.5f);

    Do("key w down");
    // The road runs along x here, so progress is measured in x alone, and the z check below shows
    // that the car kept to its line without steering.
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
        // The first job is on offer on arrival. The second has to be asked for, and is then
        // accepted with a different button.
        if (job == 1) game->Click("YeniGorevAl");
        game->Click(job == 0 ? "kabulEt(0)" : "YeniGorevKabulEt(0)");
        game->Wait(5.2f);
        EXPECT_EQ(Objects("Cargo").size(), 1u);

        Place(FacingFromTheRoad(map.dropOffs[job].position));
        Do("key w down");
        // The load vanishes on delivery, which ends the wait. The truck starts on the road facing
        // the yard, so holding the throttle is enough to get there.
        EXPECT_TRUE(game->WaitUntil([&] { return Objects("Cargo").empty(); }, 15)) << Car().x << ", " << Car().z;
        Do("key w up");
        // Each delivery pays 5000: before + 5000 after job 0, before + 10000 after job 1.
        EXPECT_EQ(game->Pref("TotalMoney"), before + 5000 * (job + 1));
        game->Click("Thanks");
    }
}

TEST_F(InTheHarbour, AKitCarHitchesATrailerStandingInTheDepotAndTowsItAway) {
    Enter(0);
    const Json trailers = Objects("Trailer");
    ASSERT_GE(trailers.size(), 2u);
    const Vec3 standing = ToVec3(trailers[0]["position"]);
    // The car stands 4.7 m ahead of the trailer with its back to it, near enough for the hitch
    // key. The trailer must be unrotated for this spot to be in front of it.
    Place({standing + kForward * 4.7f, {}});
    game->Hold("t");
    game->Wait(0.5f);
    game->Hold("w", 4);
    game->Wait(1);
    const Vec3 towed = ToVec3(Objects("Trailer")[0]["position"]);
    EXPECT_GT(Distance(towed, standing), 10);
    // Having moved is not enough, since a trailer could be pushed: it must also still be close
    // behind the car.
    EXPECT_LT(Distance(towed, Car()), 6);
    // The neighbouring trailer must not have moved, so the key hitched just one. The list has to
    // keep its order for the indices to match.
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
    // Without a hitched trailer the reset below would prove nothing, so the test stops here.
    ASSERT_LT(Distance(ToVec3(Objects("Trailer")[0]["position"]), Car()), 6);

    game->Hold("backspace");
    game->Wait(0.5f);
    const Vec3 reset = Car();
    game->Wait(3);
    EXPECT_LT(Distance(Car(), reset), 0.1f) << "the car is held still while its trailer comes back";
    const Json car = game->PlayerVehicle();
    // Turns the car's yaw into the direction behind it. The dot product above 0.9 then allows the
    // trailer to be about 25 degrees off that line.
    const Vec3 behind = Euler(0, car["yaw"].get<float>(), 0) * -kForward;
    const Vec3 trailer = ToVec3(Objects("Trailer")[0]["position"]);
    // 4.7 m is the distance at which the trailer was hitched, with 1.5 m of play either way.
    EXPECT_NEAR(Distance(trailer, Car()), 4.7f, 1.5f);
    EXPECT_GT(Dot(Normalized(trailer - Car()), behind), 0.9f);

    game->Wait(1);
    game->Hold("w", 3);
    game->Wait(1);
    EXPECT_GT(Distance(Car(), reset), 10);
    EXPECT_LT(Distance(ToVec3(Objects("Trailer")[0]["position"]), Car()), 6) << "it is still hitched";
}

/// One of the AI racers, as the game shows it at a moment.
struct Racer {
    Vec3 position;
    float speed;
    bool boost, upright;
    /// How far round the town's middle, anticlockwise as the race goes, from the middle of the quay.
    float Round() const { return std::fmod(std::atan2(position.z, position.x) + 2.5f * kPi, 2 * kPi); }
};

TEST_F(InTheHarbour, AnAiRaceLinesUpPastTheStartLineGoesOnTheGreenAndLapsTheRingRoad) {
    OpenFromTheGaragesMapList();
    ASSERT_TRUE(game->WaitUntil([&] { return game->Scene() == "Sehir_2" && !game->PlayerVehicle().is_null(); }, 10));

    // The racers by their place in the list, from the front of the grid back: in single file in the kerbside lane,
    // past the start line.
    std::vector<std::size_t> places;
    // One snapshot from which the racers' list positions are taken. Later readings look them up by
    // those positions, so the list must keep its order during the race.
    const Json standing = Do("vehicles")["vehicles"];
    // Grid places are measured from spawn 1 along the race's direction: its distance to the start
    // line plus 6, 16, 26, 36 and 46 m. That makes five places, and a racer counts when it stands
    // within 1 m of one.
    const Vec3 kerbside = map.spawns[1].position, ahead = map.raceStart.rotation * kForward;
    for (float past = 6; past < 50; past += 10)
        for (std::size_t i = 0; i < standing.size(); ++i)
            if (const Vec3 grid = kerbside + ahead * (Distance(kerbside, map.raceStart.position) + past);
                standing[i]["driver"] == "race" && Distance(ToVec3(standing[i]["position"]), grid) < 1) {
                places.push_back(i);
                EXPECT_LT(standing[i]["speed"], 0.5f);
            }
    // Fewer would mean a racer off its place, more that two share one. Either would make the
    // checks by position below meaningless.
    ASSERT_EQ(places.size(), 5u);
    EXPECT_EQ(Objects("Race banner").size(), 1u) << "its name stands over the grid";
    const auto racers = [&] {
        std::vector<Racer> found;
        const Json now = Do("vehicles")["vehicles"];
        for (std::size_t i : places)
            found.push_back({ToVec3(now[i]["position"]), now[i]["speed"], now[i]["boost"], now[i]["up"] > 0.9f});
        return found;
    };
    const auto atTheStart = [&](const Racer& racer) { return Distance(racer.position, map.raceStart.position) < 40; };

    // All must be over 40 m from the start before the lap is timed. A racer still near it would
    // end the wait below at once, as if it had come round.
    game->Wait(20);
    EXPECT_TRUE(std::ranges::none_of(racers(), atTheStart)) << "all have gone on the green";
    EXPECT_TRUE(Objects("Race banner").empty()) << "and its name has faded away";
    bool boosted = false, overtaken = false;
    // Runs at each check of the wait and gathers what it sees on the way, because a boost or a
    // pass may be over by the time the lap ends. Beyond x = 400 Round() cannot wrap: straight east
    // it gives 0 + 2.5 pi, reduced to 0.5 pi, and it stays between 0 and pi, so two racers can be
    // compared directly.
    const auto comeRound = [&] {
        const std::vector<Racer> now = racers();
        for (const Racer& racer : now) boosted |= racer.boost;
        // Once all are up the east side, one further round than a car that started ahead of it has passed that car.
        if (std::ranges::all_of(now, [](const Racer& racer) { return racer.position.x > 400; }))
            for (std::size_t i = 1; i < now.size(); ++i) overtaken |= now[i].Round() > now[i - 1].Round();
        return std::ranges::any_of(now, atTheStart);
    };
    EXPECT_TRUE(game->WaitUntil(comeRound, 200)) << "round the ring to the start again";
    EXPECT_TRUE(boosted);
    EXPECT_TRUE(overtaken);
    // Checked at the end of the lap, so a racer that tipped over on the way and stayed down fails
    // here.
    EXPECT_TRUE(std::ranges::all_of(racers(), [](const Racer& racer) { return racer.upright; }));
}

}  // namespace
