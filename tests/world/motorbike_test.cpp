/*
 * Rides the motorbike on the proving ground and checks rider, balance, boost, gears and recovery.
 * SetUp spawns the bike, and some tests call it again for a fresh one, so that speed and gear do
 * not carry over between cases. Most tests press pedals, steering or keys, run for a set time and
 * read the bike's state or the places of its parts; the last few write a flag and watch the bike
 * react.
 */
#include "content/scenes/proving_ground.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/driver_controls.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/particle_system.h"
#include "support/test_drive.h"
#include "world/motorbike/bike_control.h"

namespace {

class Motorbike : public TestDrive {
protected:
    void SetUp() override {
        Spawn(25);
        bike = vehicle->Get<BikeControl>();
    }

    void SpeedUpTo(float kmh) {
        Drive(1);
        ASSERT_TRUE(RunUntil([&] { return Kmh() >= kmh; }, 20));
    }

    float Gap(const char* limb, const char* point) const {
        return Distance(bike->Player->Find(limb)->Position(), vehicle->Find(point)->Position());
    }

    // Hands and right foot stay put; the left foot is on its peg while riding and on the ground
    // point at a stop.
    void ExpectHoldingOn(const char* leftFootOn) const {
        for (auto [limb, point] : {std::pair{"LeftHand", "LeftGrip"},
                                   {"RightHand", "RightGrip"},
                                   {"RightFoot", "RightPeg"},
                                   {"LeftFoot", leftFootOn}})
            EXPECT_LT(Gap(limb, point), 0.03f) << limb;
    }

    Ref<BikeControl> bike;
};

TEST_F(Motorbike, TheRiderHoldsOnAndPutsAFootDownOnlyAtAStop) {
    ExpectHoldingOn("Footfall");
    SpeedUpTo(10);
    Drive(0.05f, 0, 1);
    Run(1);
    // Slow but still moving, so the foot must already be up.
    ASSERT_LT(bike->speed, 30);
    ExpectHoldingOn("LeftPeg");
    SpeedUpTo(90);
    Drive(1, 0, -1);
    Run(1.5f);
    ExpectHoldingOn("LeftPeg");
    Drive(0);
    ASSERT_TRUE(RunUntil([&] { return Kmh() < 0.1f; }, 30));
    Run(1);
    ExpectHoldingOn("Footfall");
}

TEST_F(Motorbike, ItLeansIntoTurnsAndNeverSpins) {
    // A negative throttle stands for braking, which the Drive call below splits into its two
    // pedals.
    for (auto [kmh, side, throttle] : {std::tuple{30, 1.f, 0.3f}, {70, -1, 1}, {120, 1, 1}, {120, -1, -1}}) {
        SCOPED_TRACE(kmh);
        SetUp();
        SpeedUpTo(kmh);
        Drive(std::max(throttle, 0.f), std::max(-throttle, 0.f), side);
        float slide = 0;
        for (int i = 0; i < 20; ++i, Run(0.1f)) slide = std::max(slide, Slide());
        EXPECT_LT(slide, 15);
        // Positive when the bike turns the way it is steered, whichever side that is.
        EXPECT_GT(YawRate() * side * Speed(), 5);
        // The lean belongs to the main body, while the vehicle's own frame stays upright, as the
        // next check shows.
        EXPECT_GT(Dot(bike->bikeSetting.MainBody->Up(), vehicle->Right()) * side, 0.15f);
        EXPECT_GT(vehicle->Up().y, 0.99f);
    }
}

TEST_F(Motorbike, TheBoostNeedsSecondGearAndLiftsTheFrontWheel) {
    const float plain = SecondsTo(100);
    // A fresh bike, so the boosted run also starts from rest.
    SetUp();
    Press(Key::LeftAlt);
    const double start = Time().now;
    SpeedUpTo(20);
    // The key is held, yet at 20 km/h the bike is still too low in its gears for the boost.
    EXPECT_FALSE(bike->shifting);
    SpeedUpTo(100);
    EXPECT_LT(Time().now - start, plain * 0.75f);
    EXPECT_GT(bike->wheels[0].wheel->Position().y, 0.8f);
    // The rear wheel's height equals its radius, so it stays on the ground while the front is up.
    EXPECT_NEAR(bike->wheels[1].wheel->Position().y, bike->wheels[1].collider->radius, 0.03f);
    EXPECT_TRUE(bike->bikeSounds.nitro->IsPlaying());
    EXPECT_FALSE(bike->bikeParticles.shiftParticle1->Particles().empty());
    Press(Key::LeftAlt, false);
    Run(1);
    EXPECT_EQ(bike->Wheelie, 0);
    EXPECT_FALSE(bike->bikeSounds.nitro->IsPlaying());
}

TEST_F(Motorbike, TheBackPedalStopsItAndThenBacksItUpSlowly) {
    SpeedUpTo(100);
    EXPECT_GE(bike->currentGear, 4);
    Drive(0, 1);
    Run(9);
    // Gear 0 is reverse here, held to about 3.3 m/s, or 12 km/h.
    EXPECT_EQ(bike->currentGear, 0);
    EXPECT_NEAR(Dot(chassis->velocity, vehicle->Forward()), -3.3f, 0.7f);
    EXPECT_LT(bike->Player->Get<Animator>()->GetFloat("speeds"), -1);
    Drive(1);
    Run(3);
    EXPECT_GT(Dot(chassis->velocity, vehicle->Forward()), 3);
}

TEST_F(Motorbike, AManualGearboxPassesThroughNeutralAndWaitsAfterAChange) {
    bike->bikeSetting.automaticGear = false;
    struct Step {
        float wait;
        Key key;
        int gear;
        bool neutral;
    };
    // The way up from reverse stops at neutral. A press 0.5 s after that change is ignored, and
    // one 0.6 s later, 1.1 s after the change, reaches first. Going down from first, 0.2 s is
    // enough to reach neutral and then reverse.
    for (auto [wait, key, gear, neutral] : {Step{0, Key::PageDown, 0, false},
                                            {0, Key::PageUp, 0, true},
                                            {0.5f, Key::PageUp, 0, true},
                                            {0.6f, Key::PageUp, 1, false},
                                            {1.1f, Key::PageUp, 2, false},
                                            {1.1f, Key::PageDown, 1, false},
                                            {0.2f, Key::PageDown, 0, true},
                                            {0.2f, Key::PageDown, 0, false}}) {
        Run(wait);
        Tap(key);
        EXPECT_EQ(std::pair(bike->currentGear, bike->NeutralGear), std::pair(gear, neutral));
    }
}

TEST_F(Motorbike, ItStaysOnItsWheelsAfterAWallOrAJump) {
    using namespace content::proving_ground;
    for (auto [towards, yaw] : {std::pair{kWall, 180.f}, {kWall, 150.f}, {kSlope, 180.f}}) {
        SCOPED_TRACE(yaw);
        SetUp();
        // Starts 8 m off and faces back towards the obstacle; a yaw of 150 meets the wall at a
        // slant.
        Place(towards + kForward * 8.f, yaw, 25);
        Drive(1);
        Run(3);
        Drive(0);
        Run(5);
        EXPECT_GT(vehicle->Up().y, 0.95f);
        EXPECT_TRUE(bike->grounded);
    }
}

TEST_F(Motorbike, ACrashedBikeIsRightedFacingTheSameWay) {
    // Upside down, but heading 40 degrees, which the righted bike must keep.
    vehicle->SetPose({kUp * 2.f, Euler(0, 40, 180)});
    bike->crash = true;
    Run(2);
    EXPECT_FALSE(bike->crash);
    EXPECT_LT(Angle(vehicle->Rotation(), Euler(0, 40, 0)), 2);
}

TEST_F(Motorbike, TheRidersHeadStaysOutOfTheCockpitViewAtSpeed) {
    const Ref<Object> face = bike->Player->Find("Face");
    SpeedUpTo(120);
    EXPECT_TRUE(face->IsActive());
    FindComponent<DriverControls>()->Give(DriverCommand::NextView);
    Drive(1, 0, 1);
    Run(1);
    EXPECT_FALSE(face->IsActive());
}

TEST_F(Motorbike, LyingDownSwapsTheRidersAndHidesTheBox) {
    // Lying comes first and rising second, so the swap is also shown to undo itself.
    for (bool lying : {true, false}) {
        bike->Yatss = lying;
        Run(0.1f);
        EXPECT_EQ(bike->YatanPlayer->IsActive(), lying);
        EXPECT_NE(bike->Player->IsActive(), lying);
        EXPECT_NE(bike->KargoKutusu->IsActive(), lying);
    }
}

}  // namespace
