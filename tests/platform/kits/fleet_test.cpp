/*
 * Drives cars from the catalogue with a player's inputs, or with outside ones, and checks speed,
 * slide and heading against broad limits. Each check reads the car as the stage before left it, so
 * the order of settling, accelerating, turning, braking and reversing matters. A fresh car from
 * Take keeps one model, preset or bar from carrying its motion into the next.
 */
#include "kits_test.h"
#include "platform/kits/driver_controls.h"
#include "platform/kits/solvar_settings.h"

namespace {

TEST_F(KitDriving, EveryModelSettlesAcceleratesTurnsBrakesAndReverses) {
    Take(kSaloon);
    for (const content::VehicleSpec& spec : content::Catalogue()) {
        if (spec.kind != content::VehicleKind::Vehicle && spec.kind != content::VehicleKind::hexel_car) continue;
        SCOPED_TRACE(spec.name);
        Take(spec.id);
        // 0.9995 allows a lean of under two degrees; the 0.97 in the bends below allows about 14.
        EXPECT_GT(vehicle->Up().y, 0.9995f);
        EXPECT_TRUE(Near(vehicle->Position(), kStart, 0.03f));

        DriveFor(8, 1);
        EXPECT_GT(car->speed, 25);
        EXPECT_NEAR(vehicle->Position().x, 0, 0.5f);

        // Full lock at full throttle, from side to side, as a player at the keys does.
        for (float steer : {1, -1, 1, -1}) {
            DriveFor(1.5f, 1, 0, steer);
            // Yaw rate times speed is the sideways acceleration. Multiplying by the steering sign
            // makes it positive for a turn to the side asked for, left or right.
            EXPECT_GT(YawRate() * Speed() * steer, 2.5f);
            EXPECT_LT(Slide(), 20);
            EXPECT_GT(vehicle->Up().y, 0.97f);
        }

        Launch(spec.speedLimit > 0 ? spec.speedLimit : 35);
        DriveFor(1, 0, 0, 1);
        DriveFor(1.2f, 0, 1, 1);
        EXPECT_LT(Slide(), 20) << "braking in a bend";

        // The brake held past a standstill turns into reverse, which must happen within 12
        // seconds.
        Drive(0, 1);
        EXPECT_TRUE(RunUntil([&] { return drivetrain->ForwardSpeed() < -2; }, 12));
        EXPECT_EQ(drivetrain->transmission.GearName(), "R");
    }
}

TEST_F(KitDriving, TheHandBrakeStartsASlideThatOnlyTheDriftPresetKeepsUp) {
    constexpr int kMuscleCar = 9, kBalanced = 0, kDrift = 3;
    for (int behaviour : {kBalanced, kDrift}) {
        SCOPED_TRACE(behaviour);
        Take(kMuscleCar);
        The<Solvar_Settings>().SetBehavior(behaviour);
        Launch(20);
        Press(Key::Space);
        DriveFor(0.8f, 0, 0, 1);
        Press(Key::Space, false);
        EXPECT_GT(Slide(), 15);
        DriveFor(4, 1, 0, 0.6f);
        // One line serves both presets: the slide must still be above 15 with the drift preset and
        // must not be with the balanced one.
        EXPECT_EQ(Slide() > 15, behaviour == kDrift) << Slide();
        DriveFor(3, 0.3f);
        EXPECT_LT(Slide(), 5);
        EXPECT_GT(drivetrain->ForwardSpeed(), 5);
    }
}

TEST_F(KitDriving, ACarObeysThePlayerOnlyWhileItMay) {
    const std::function<void()> bars[] = {[&] { car->SetCanControl(false); }, [&] { car->SetEngine(false); },
                                          [&] { car->SetEnabled(false); }, [&] { car->externalController = true; },
                                          [&] { FindComponent<DriverControls>()->Owner().SetActive(false); }};
    for (const auto& bar : bars) {
        Take(kSaloon);
        bar();
        DriveFor(2, 1);
        EXPECT_LT(Speed(), 0.05f) << &bar - bars;
    }
}

TEST_F(KitDriving, ACarUnderOutsideControlTakesItsInputsAndAnyGear) {
    Take(kSaloon);
    car->externalController = true;
    car->throttleInput = 1;
    car->direction = -1;
    Run(2);
    EXPECT_LT(drivetrain->ForwardSpeed(), -2);
    car->direction = 1;
    // A gear far beyond the gearbox is brought down to its top gear.
    car->currentGear = 99;
    Run(0.1f);
    EXPECT_EQ(drivetrain->transmission.gear, drivetrain->transmission.TopGear());
}

}  // namespace
