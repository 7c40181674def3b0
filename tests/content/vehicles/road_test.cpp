/*
 * Measures vehicles on the road against expected figures, and lets cars coast to see that they
 * slow. Both suites are parameterised by vehicle, so covering another one takes a further value.
 * The driving and measuring come from TestDrive; each test spawns its vehicle first and then uses
 * it for run after run.
 */
#include "support/test_drive.h"

namespace {

/// What a magazine would measure of such a vehicle.
struct Figures {
    int id;
    float kmh;  ///< of the sprint and of the stop
    float sprintSeconds, topSpeed, stoppingMetres, corneringG;
};

class RoadTest : public TestDrive, public testing::WithParamInterface<Figures> {
protected:
    void Compare(const char* what, float measured, float expected) {
        fmt::print("vehicle {}: {} {:.2f} (expected {})\n", GetParam().id, what, measured, expected);
        // A fifth either way: a 14 s sprint passes from 11.2 to 16.8 s.
        EXPECT_NEAR(measured, expected, expected * 0.2f) << what;
    }
};

TEST_P(RoadTest, TheVehicleMeetsItsFigures) {
    const Figures figures = GetParam();
    Spawn(figures.id);
    Compare("sprint", SecondsTo(figures.kmh), figures.sprintSeconds);
    Compare("top speed", TopSpeed(), figures.topSpeed);
    Compare("stop", StoppingDistance(figures.kmh), figures.stoppingMetres);
    // Taken at 60% of the sprint's speed, so 60 km/h for 100; a figure of 0 skips it.
    if (figures.corneringG > 0) Compare("cornering", Cornering(figures.kmh * 0.6f), figures.corneringG);
}

// The ids make the tests' names, so no id may appear twice.
INSTANTIATE_TEST_SUITE_P(Fleet, RoadTest,
                         testing::Values(Figures{0, 100, 14, 165, 50, 0.75f}, Figures{25, 100, 9, 140, 45, 0},
                                         Figures{31, 100, 6, 260, 36, 1}, Figures{18, 100, 15, 155, 45, 0.65f},
                                         Figures{24, 80, 25, 90, 45, 0.4f}, Figures{17, 40, 12, 45, 14, 0.45f}),
                         [](const auto& each) { return fmt::format("Vehicle{}", each.param.id); });

/// A car left rolling at 16 m/s with no pedal, on the open asphalt and high above it with gravity off, where the
/// air alone acts on it.
class Coasting : public TestDrive, public testing::WithParamInterface<int> {
protected:
    static constexpr float kSpeed = 16;
    static constexpr Vec3 kOpenRoad{0, 0.3f, 1500};

    /// Starts it moving that way, `right` across the nose and `ahead` along it.
    void Roll(Vec3 at, float ahead, float right) {
        // Place comes first, because the sideways part is added to the velocity it sets and along
        // the heading it gives.
        Place(at, 0, ahead);
        chassis->velocity += vehicle->Right() * right;
    }
    // Leaves out the vertical part, so that rising or sinking is not taken for speed.
    Vec3 Level(Vec3 velocity) const { return {velocity.x, 0, velocity.z}; }
};

TEST_P(Coasting, ACarLeftToRollSlowsWhicheverWayItMoves) {
    Spawn(GetParam());
    struct Case {
        const char* way;
        float ahead, right;
    };
    for (auto [way, ahead, right] :
         {Case{"forwards", kSpeed, 0}, {"backwards", -kSpeed, 0}, {"sideways", 0, kSpeed}, {"slanting", -9, -9}}) {
        SCOPED_TRACE(way);
        Roll(kOpenRoad, ahead, right);
        Run(5);
        fmt::print("vehicle {}: {} on the road, {:.2f} m/s after 5 s\n", GetParam(), way, Speed());
        EXPECT_LT(Speed(), Length(Vec3{ahead, 0, right}) - 0.5f);

        chassis->useGravity = false;
        Roll(kOpenRoad + Vec3{0, 60, 0}, ahead, right);
        const Vec3 before = Level(chassis->velocity);
        Run(2);
        const Vec3 after = Level(chassis->velocity);
        EXPECT_LT(Length(after), Length(before) - 0.1f) << "the air does not hold it back";
        // In degrees: at 16 m/s it allows about 0.06 m/s of sideways drift.
        EXPECT_LT(Angle(before, after), 0.2f) << "the air pushes it aside";
        // The next direction starts on the road again with the same car.
        chassis->useGravity = true;
    }
}

INSTANTIATE_TEST_SUITE_P(KitCars, Coasting, testing::Values(0, 3, 31),
                         [](const auto& each) { return fmt::format("Vehicle{}", each.param); });

}  // namespace
