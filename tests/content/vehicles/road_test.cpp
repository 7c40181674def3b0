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
        EXPECT_NEAR(measured, expected, expected * 0.2f) << what;
    }
};

TEST_P(RoadTest, TheVehicleMeetsItsFigures) {
    const Figures figures = GetParam();
    Spawn(figures.id);
    Compare("sprint", SecondsTo(figures.kmh), figures.sprintSeconds);
    Compare("top speed", TopSpeed(), figures.topSpeed);
    Compare("stop", StoppingDistance(figures.kmh), figures.stoppingMetres);
    if (figures.corneringG > 0) Compare("cornering", Cornering(figures.kmh * 0.6f), figures.corneringG);
}

INSTANTIATE_TEST_SUITE_P(Fleet, RoadTest,
                         testing::Values(Figures{0, 100, 14, 165, 50, 0.75f}, Figures{25, 100, 9, 140, 45, 0},
                                         Figures{31, 100, 6, 260, 36, 1}, Figures{18, 100, 15, 155, 45, 0.65f},
                                         Figures{24, 80, 25, 90, 45, 0.4f}, Figures{17, 40, 12, 45, 14, 0.45f}),
                         [](const auto& each) { return fmt::format("Vehicle{}", each.param.id); });

}  // namespace
