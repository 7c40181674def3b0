#include "kits_test.h"

namespace {

TEST_F(KitDriving, EveryModelSettlesAcceleratesTurnsBrakesAndReverses) {
    for (const content::VehicleSpec& spec : content::Catalogue()) {
        if (spec.kind != content::VehicleKind::Vehicle && spec.kind != content::VehicleKind::hexel_car) continue;
        SCOPED_TRACE(spec.name);
        Spawn(spec.id);
        EXPECT_GT(car->Owner().Up().y, 0.9995f);
        EXPECT_TRUE(Near(body->Position(), {}, 0.03f));

        Drive({.accelerator = 1}, 8);
        EXPECT_GT(car->speed, 25);
        EXPECT_NEAR(body->Position().x, 0, 0.5f);

        // Full lock at full throttle, from side to side, as a player at the keys does.
        for (float steer : {1, -1, 1, -1}) {
            Drive({.accelerator = 1, .steer = steer}, 1.5f);
            EXPECT_GT(Cornering() * steer, 0.25f);
            EXPECT_LT(Slide(), 20);
            EXPECT_GT(car->Owner().Up().y, 0.97f);
        }

        Launch(spec.speedLimit > 0 ? spec.speedLimit : 35);
        Drive({.steer = 1}, 1);
        Drive({.brake = 1, .steer = 1}, 1.2f);
        EXPECT_LT(Slide(), 20) << "braking in a bend";

        controls->touch = {.brake = 1};
        EXPECT_TRUE(RunUntil([&] { return drivetrain->ForwardSpeed() < -2; }, 12));
        EXPECT_EQ(drivetrain->transmission.GearName(), "R");
    }
}

TEST_F(KitDriving, TheWorkingVehiclesPerformLikeRealOnes) {
    struct Case {
        int id;
        float sprintTo, sprintSeconds, topSpeed, stoppingMetres, cornering;
    };
    for (const Case& each :
         {Case{18, 100, 15, 155, 45, 0.65f}, {24, 80, 25, 90, 45, 0.4f}, {17, 40, 12, 45, 14, 0.45f}}) {
        SCOPED_TRACE(each.id);
        const auto expect = [](const char* figure, float measured, float real) {
            EXPECT_NEAR(measured, real, real * 0.2f) << figure;
        };
        Spawn(each.id);
        const double start = Time().now;
        controls->touch = {.accelerator = 1};
        RunUntil([&] { return car->speed >= each.sprintTo; }, 60);
        expect("sprint", Time().now - start, each.sprintSeconds);
        Run(60);
        expect("top speed", car->speed, each.topSpeed);
        Spawn(each.id);
        expect("stopping", StoppingDistance(each.sprintTo / 3.6f), each.stoppingMetres);
        Launch(each.sprintTo / 6);
        Cruise(each.sprintTo / 6, 1, 4);
        expect("cornering", Cornering(), each.cornering);
    }
}

TEST_F(KitDriving, TheHandBrakeStartsASlideThatTheCarRecoversFrom) {
    Spawn(4);
    Launch(20);
    Drive({.steer = 1, .handbrake = true}, 0.9f);
    EXPECT_GT(Slide(), 15);
    Drive({.accelerator = 1}, 2.5f);
    EXPECT_LT(Slide(), 5);
    EXPECT_GT(drivetrain->ForwardSpeed(), 8);
}

}  // namespace
