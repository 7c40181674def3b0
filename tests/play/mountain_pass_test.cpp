/*
 * Plays the mountain pass: a climb through the hairpins, stretches of gravel and mud, and
 * deliveries by road. The route bends too much for a held key, so Follow steers with the gamepad
 * along a Track taken from the plan until a condition holds. Climb, TrackOf and the road graph
 * supply those lines, while AtEndOf or the balance says when to stop.
 */
#include "content/shapes/outline.h"
#include "support/world_visit.h"

namespace {

class OnTheMountainPass : public WorldVisit {
protected:
    OnTheMountainPass() : WorldVisit("Dag_Yolu") {}

    int Money() { return game->Pref("TotalMoney"); }

    /// Steers with the gamepad along a line at about `speed` m/s, until `done`.
    bool Follow(const Track& line, float seconds, float speed, const std::function<bool()>& done) {
        // Each check reads the car, sets steering, throttle and brake anew, and then asks `done`.
        // The pad values stay in force until the next check.
        const bool arrived = game->WaitUntil(
            [&] {
                const Json car = game->PlayerVehicle();
                const Vec3 at = ToVec3(car["position"]);
                const float along = line.Nearest(at);
                // Aims at a point 6 m further along the line, which brings a car that has strayed
                // back smoothly. Near the end the aim stays on the last point.
                const Vec3 aim = line.At(std::min(along + 6, line.Length())) - at;
                // The difference in yaw taken the short way round, between -180 and 180. Car at
                // 350, aim at 10: -340 + 180 = -160, wrapped to 200, less 180 gives 20, a slight
                // turn to the right. Below, 25 degrees or more means full lock.
                const float turn = Wrap(YawOf(aim) - float(car["yaw"]) + 180, 360) - 180;
                // Slow for the corners ahead.
                const float bend = Angle(line.Heading(along), line.Heading(std::min(along + 25, line.Length())));
                // A turn of over 30 degrees within the next 25 m caps the speed at 4 m/s, though a
                // slower request stands. With a limit of 8 the car accelerates below 8, brakes
                // above 9.5 and rolls in between, so the pedals do not fight each other.
                const float limit = bend > 30 ? std::min(speed, 4.f) : speed;
                (*game)("pad leftStick/x {}", Clamp(turn / 25, -1, 1));
                (*game)("pad rightTrigger {}", car["speed"] < limit ? 0.6 : 0);
                (*game)("pad leftTrigger {}", car["speed"] > limit + 1.5 ? 0.6 : 0);
                return done();
            },
            seconds);
        // Lets go of the controls even when the time ran out, or the car would drive on by itself
        // after the call.
        for (const char* control : {"rightTrigger", "leftTrigger", "leftStick/x"}) (*game)("pad {} 0", control);
        return arrived;
    }
    /// Whether the car is within `reach` of the end of a line, seen from above.
    std::function<bool()> AtEndOf(const Track& line, float reach) {
        // The end point is copied into the function, so the line may be gone by the time it is
        // called. Height is left out, so only the distance on the map counts.
        return [this, end = line.At(line.Length()), reach] { return Length(ProjectOnPlane(Car() - end, kUp)) < reach; };
    }
    static float YawOf(Vec3 direction) { return content::YawOf(direction); }

    /// The way up the hairpins, in its kerbside lane, as far as the first hairpin and out of it.
    Track Climb() const {
        const Vec3 hairpin = plan.file["points"]["q4"].Vector3();
        // Relies on the ways being stored in pairs, two for each link of the graph, with the even
        // one used here.
        const content::Way& pass = plan.streets.ways[2 * plan.streets.graph.Nearest(hairpin).link];
        // Ends 40 m past the point nearest to the hairpin, so the car has to come out of the bend
        // and not just reach it.
        return Track(pass.line.Between(pass.begin, pass.line.Nearest(hairpin) + 40, pass.OuterLane()));
    }
    float RoadHeightNear(Vec3 point) const {
        const RoadGraph::Place road = plan.streets.graph.Nearest(point);
        return plan.streets.graph.links[road.link].line.At(road.along).y;
    }
    /// The painted track of `surface` that runs through the most points, smoothed as it is painted.
    Track TrackOf(std::string_view surface) const {
        content::Path longest;
        for (const DataNode& ground : plan.file["grounds"].Items()) {
            for (const DataNode& track : ground["tracks"].Items()) {
                // Replaced only by a track with more points, so the first of equals is kept. A
                // surface that no track has would leave the path empty.
                if (track["surface"].String() != surface || track["through"].Items().size() <= longest.size()) continue;
                longest.clear();
                for (const DataNode& point : track["through"].Items()) longest.push_back(content::GroundPoint(point));
            }
        }
        return Track(content::Spline(longest, 8));
    }
    /// Starts on a painted track, facing along it, on the land.
    void PlaceOn(const Track& track) {
        // Starts 14 m along the track. The height comes from the nearest road, plus 1.5 m, and the
        // wait lets the car drop and settle.
        const Pose start = track.PoseAt(14);
        (*game)("place {} {} {} {}", start.position.x, RoadHeightNear(start.position) + 1.5f, start.position.z,
                EulerAngles(start.rotation).y);
        game->Wait(2);
    }
};

TEST_F(OnTheMountainPass, TheGaragesMapListOpensIt) {
    game.reset(new Playtest{});
    game->Click("Drive");
    game->Click("SingleGir");
    game->Click("SingleGir");
    game->Wait(1.2f);
    game->Click("Single_Maplar(7)");
    game->Wait(7);
    EXPECT_EQ(game->Scene(), "Dag_Yolu");
    EXPECT_LT(Distance(Car(), plan.info.spawns[0].position), 1.5f);
}

TEST_F(OnTheMountainPass, ACarClimbsTheHairpinsAndFeelsTheGravelAndTheMud) {
    Enter(0);
    const Track climb = Climb();
    Place(climb.PoseAt(0));
    EXPECT_TRUE(Follow(climb, 90, 8, AtEndOf(climb, 12))) << fmt::format("{} {} {}", Car().x, Car().y, Car().z);
    // At least 8 m of height gained shows that the car went up the pass.
    EXPECT_GT(Car().y, climb.At(0).y + 8);
    EXPECT_GT(game->PlayerVehicle()["up"], 0.9);

    struct Case {
        const char* track;
        const char* ground;
    };
    // The track painted as mud is reported by the car as "Dirt", so the two names are listed side
    // by side.
    for (auto [track, ground] : {Case{"gravel", "Gravel"}, {"mud", "Dirt"}}) {
        SCOPED_TRACE(track);
        Enter(0);
        const Track painted = TrackOf(track);
        PlaceOn(painted);
        // Begins at 14 m, where PlaceOn has put the car, and leaves 22 m to drive.
        const Track stretch(painted.Between(14, 36));
        EXPECT_TRUE(Follow(stretch, 25, 5, AtEndOf(stretch, 5)));
        const Json rolling = game->PlayerVehicle();
        EXPECT_EQ(rolling["ground"], ground);
        EXPECT_GT(rolling["up"], 0.9);
    }
}

TEST_F(OnTheMountainPass, TheLongTruckTakesALoadFromTheSawmillToEachYardByRoad) {
    Enter(28);
    const int before = Money();
    for (int job : {0, 1}) {
        SCOPED_TRACE(job);
        Place(plan.info.depot);
        if (job == 1) game->Click("YeniGorevAl");
        game->Click(job == 0 ? "kabulEt(0)" : "YeniGorevKabulEt(0)");
        game->Wait(5.2f);
        // On through the yard, rather than round and round its middle.
        std::vector<Vec3> route = plan.streets.graph.Route(plan.info.depot.position, plan.info.dropOffs[job].position);
        // Adds a point 20 m on in the direction of the last leg: a route ending (0, 0, 0), (10, 0,
        // 0) goes on to (30, 0, 0). It needs two different points at the end to have a direction.
        route.push_back(route.back() + Normalized(route.back() - route[route.size() - 2]) * 20.f);
        const int paid = before + 5000 * (job + 1);
        // Payment ends the drive, not arrival, so the truck goes on along the line until the load
        // counts as delivered.
        EXPECT_TRUE(Follow(Track(route), 400, 8, [&] { return Money() == paid; }))
            << fmt::format("{} {} {}", Car().x, Car().y, Car().z);
        game->Click("Thanks");
    }
}

}  // namespace
