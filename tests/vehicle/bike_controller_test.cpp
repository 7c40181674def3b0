/*
 * Builds a small motorcycle from code on a flat slab and rides it through a scripted control
 * component. The fixture's constructor assembles everything and lets the bike settle for a second,
 * so each test starts with it standing still. Tests then set the fields of the controls, run the
 * simulation and look at the body's motion and the crash state.
 */
#include "vehicle/bike_controller.h"

#include "content/content.h"
#include "content/shapes/mesh_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace {

using namespace Torvik;

// Stands in for a rider: a test writes the three fields, and they hold until it writes them again.
struct Hands : Component, ICarControl {
    float Acceleration() const override { return throttle; }
    float BrakeReverse() const override { return brake; }
    float Horizontal() const override { return steer; }
    float Pitch() const override { return 0; }
    bool HandBrake() const override { return false; }
    bool Boost() const override { return false; }

    float throttle = 0, brake = 0, steer = 0;
};

class KitBike : public EngineTest {
protected:
    KitBike() {
        content::Register();
        // The slab is 2 high and centred 1 below the origin, which puts its top at height 0.
        Object::Create("Ground", {-kUp})->Add<BoxCollider>(Vec3{900, 2, 900});
        Build([&] { BuildBike(*Object::Create("Bike")); });
        Run(1);
    }

    void BuildBike(Object& root) {
        root.SetLayer(Layer::Vehicle);
        root.Add<Rigidbody>()->mass = 250;
        // The box reaches from 0.35 to 1.05 above the ground, so an upright bike touches it with
        // its wheels alone.
        root.Add<BoxCollider>(Vec3{0.5f, 0.7f, 2}, kUp * 0.7f);
        AddMesh(root, content::MeshBuilder().Box(kUp * 0.7f, {0.5f, 0.7f, 2}).Finish(), MakeMaterial());
        hands = root.Add<Hands>();
        bike = root.Add<BikeController>();
        // A curve with the same value at both ends takes engine speed and road speed out of the
        // result.
        const auto flat = [](float value) { return Curve::Linear({{0, value}, {1, value}}); };
        bike->StartEngineInAwake = true;
        bike->Engine = {.MaxMotorTorque = 25, .MotorTorqueFromRpmCurve = flat(1)};
        bike->Gearbox = {.GearsRatio = {2.5f, 1.6f}, .MainRatio = 4};
        // With no reverse gear, going backwards depends on the controller's own push, which a test
        // below checks.
        bike->Gearbox.HasRGear = false;
        bike->Steer = {.MaxSteerAngle = 4,
                       .SteerLimitCurve = flat(1),
                       .SteerChangeSpeedToVelocity = flat(90),
                       .SteerChangeSpeedFromVelocity = flat(90)};
        bike->COM = root.AddChild("Centre of mass", kUp * 0.3f);
        bike->Handlebar = root.AddChild("Handlebar", {0, 1, 0.5f});
        bike->FrontFork = bike->Handlebar->AddChild("Fork");
        bike->RearFork = root.AddChild("Swing arm", {0, 0.4f, -0.2f});
        bike->Wheels = {AddWheel(root, 0.7f), AddWheel(root, -0.7f)};
    }

    static Ref<Wheel> AddWheel(Object& root, float z) {
        const Ref<Object> object = root.AddChild("Wheel", {0, 0.4f, z});
        object->Add<WheelCollider>();
        const Ref<Wheel> wheel = object->Add<BikeWheel>();
        wheel->WheelView = object->AddChild("View");
        wheel->WheelScale = 0.3f;
        wheel->SuspansionDistance = 0.2f;
        // The flag becomes a number: the wheel in front gets 1 and steers fully, the rear one gets
        // 0 and is driven instead.
        wheel->SteerPercent = z > 0;
        wheel->DriveWheel = z < 0;
        return wheel;
    }

    // Signed, so rolling backwards gives a negative speed.
    float ForwardSpeed() const { return Dot(bike->RB->velocity, bike->Owner().Forward()); }

    Ref<BikeController> bike;
    Ref<Hands> hands;
};

TEST_F(KitBike, ItStandsUprightAndLeansIntoATurn) {
    // An upward component above 0.999 means less than about 2.6 degrees off upright.
    EXPECT_GT(bike->Owner().Up().y, 0.999f);
    hands->throttle = 1;
    // The bike needs speed before it can lean, so the steering waits for 10 m/s.
    ASSERT_TRUE(RunUntil([&] { return ForwardSpeed() > 10; }, 15));
    hands->throttle = 0.2f;
    hands->steer = 1;
    Run(1.5f);
    // The right side dips by at least 0.2, a lean of some 11.5 degrees into the right turn.
    EXPECT_LT(bike->Owner().Right().y, -0.2f);
    EXPECT_GT(bike->RB->angularVelocity.y, 0.1f);
    EXPECT_FALSE(bike->InCrash);
}

TEST_F(KitBike, ItIsPushedBackwardsAtAWalk) {
    hands->brake = 1;
    Run(4);
    EXPECT_NEAR(ForwardSpeed(), -bike->Bike.TargetReverseSpeed, 0.5f);
    EXPECT_FALSE(bike->InCrash);
}

TEST_F(KitBike, AHardKnockThrowsItOutOfControlUntilItIsReset) {
    int crashes = 0;
    bike->OnCrashAction.Subscribe(bike.Get(), [&] { ++crashes; });
    // The bike has nothing to run into here; the sudden sideways speed of 12 m/s is the knock.
    // Three seconds of tumbling must still report a single crash.
    bike->RB->velocity = kRight * 12.f;
    Run(3);
    EXPECT_EQ(crashes, 1);
    EXPECT_TRUE(bike->BlockControl);
    // Control stays blocked until this call, so the throttle is opened only after it.
    bike->ResetVehicle();
    hands->throttle = 1;
    Run(3);
    EXPECT_FALSE(bike->InCrash);
    EXPECT_GT(ForwardSpeed(), 2);
}

}  // namespace
