/*
 * Drives a four-wheeled test car over floors, slopes, kerbs and into obstacles, and checks rest,
 * braking, traction, steering and collisions against simple vehicle formulas. Car builds the body
 * and its wheels, and the tests set torque, steering and brakes on the wheels by index before
 * stepping the engine. Tests that loop over cases destroy their cars each round, since the next
 * ones start in the same place.
 */
#include "platform/physics/physics_test.h"
#include "platform/physics/wheel_collider.h"

namespace {

struct Car {
    explicit Car(Pose pose = {}, float speed = 0) : object(Object::Create("Car", pose)) {
        body = object->Add<Rigidbody>();
        body->mass = 1200;
        body->centerOfMass = Vec3{0, 0.45f, 0.2f};
        body->velocity = object->Forward() * speed;
        object->Add<BoxCollider>(Vec3{1.7f, 0.9f, 4.2f}, Vec3{0, 0.75f, 0});
        // The order fixes the indices used by the tests: 0 front left, 1 front right, 2 rear left,
        // 3 rear right.
        for (Vec2 at : {Vec2{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}) {
            wheels.push_back(object->AddChild("Wheel", {0.75f * at.x, 0.43f, 1.3f * at.y})->Add<WheelCollider>());
            // Starts the wheels rolling without slip: speed over the radius 0.33 gives radians a
            // second, and 30 / pi turns that into revolutions a minute. A speed of 5 gives about
            // 145.
            wheels.back()->SetRpm(speed / 0.33f * 30 / kPi);
        }
    }
    void Brake(float torque) {
        for (const auto& wheel : wheels) wheel->brakeTorque = torque;
    }

    Ref<Object> object;
    Ref<Rigidbody> body;
    std::vector<Ref<WheelCollider>> wheels;
};

using WheelColliders = PhysicsTest;

TEST_F(WheelColliders, ADroppedCarComesToRestAtItsTargetHeight) {
    Floor();
    Car car({{0, 2, 0}});
    Run(4);
    EXPECT_NEAR(car.object->Position().y, 0, 0.002f);
    EXPECT_NEAR(car.wheels[0]->GetWorldPose().position.y, 0.33f, 0.002f);
    // The centre of mass is 0.2 ahead of the middle and the axles are at ±1.3, so the front axle
    // carries 1.5 / 2.6 of the weight, and one front wheel half of that, about 3396.
    EXPECT_NEAR(car.wheels[0]->GetGroundHit()->force, 1200 * 9.81f * 1.5f / 2.6f / 2, 30);
    EXPECT_FALSE(RunUntil([&] { return Length(car.body->velocity) + Length(car.body->angularVelocity) > 1e-3f; }, 2));
}

TEST_F(WheelColliders, ABrakedCarHoldsOnASlopeWhicheverWayItFaces) {
    const Quat slope = Euler(Degrees(std::atan(0.2f)), 0, 0);
    Sheet({{}, slope}, 2);
    for (float yaw : {0, 45, 90, 180}) {
        SCOPED_TRACE(yaw);
        // The yaw is applied within the slope's frame, so the car stands flush on the sheet
        // whichever way it faces.
        Car car({{}, slope * Euler(0, yaw, 0)});
        car.Brake(1500);
        Run(3);
        // Three seconds let the springs settle first, so the next thirty measure only creep.
        const Vec3 parked = car.object->Position();
        Run(30);
        EXPECT_TRUE(Near(car.object->Position(), parked, 0.002f));
        car.object->DestroyNow();
    }
}

TEST_F(WheelColliders, TorqueDrivesAndLockedWheelsSlideOnTheAsymptote) {
    Floor();
    Car car;
    car.wheels[2]->motorTorque = car.wheels[3]->motorTorque = 500;
    Run(8);
    const float speed = car.body->velocity.z;
    // Two wheels of 500 push with 1000 / 0.33, about 3030, which gives 1200 of mass roughly 2.5 a
    // second: some 20 after eight seconds. The wide margin leaves room for losses such as slip.
    EXPECT_NEAR(speed, 8 * 1000 / 0.33f / 1200, 2.2f);
    EXPECT_GT(car.wheels[2]->GetGroundHit()->forwardSlip, 0.05f);
    EXPECT_NEAR(car.object->Position().x, 0, 0.05f);

    car.Brake(8000);
    Run(1);
    EXPECT_NEAR(car.wheels[0]->GetGroundHit()->forwardSlip, -1, 0.02f);
    // Locked wheels have a slip of -1, and sliding friction of half the weight takes off about 4.9
    // in one second.
    EXPECT_NEAR(speed - car.body->velocity.z, 0.5f * 9.81f, 0.4f);
}

TEST_F(WheelColliders, SteeringTurnsByTheWheelbaseUntilGripRunsOut) {
    Floor();
    Car slow({}, 5), fast({{200, 0, 0}}, 30);
    for (Car* car : {&slow, &fast}) car->wheels[0]->steerAngle = car->wheels[1]->steerAngle = 12;
    Run(1);
    // Speed over yaw rate is the radius of the turn, which without slip is 2.6 / tan 12°, about
    // 12.2.
    EXPECT_NEAR(Length(slow.body->velocity) / slow.body->angularVelocity.y, 2.6f / std::tan(Radians(12)), 0.7f);
    const Vec3 before = fast.body->velocity;
    Run(0.5f);
    // At 30 that radius would need over 7 g, so the fast car's sideways acceleration shows the
    // grip limit, near 0.88 g.
    EXPECT_NEAR(Distance(fast.body->velocity, before) / 0.5f / 9.81f, 0.88f, 0.14f);
}

TEST_F(WheelColliders, AKerbDoesNotLaunchTheCar) {
    Floor();
    Block({0, 0, 510}, {100, 0.3f, 1000});
    // A square beam turned by 45° has half a diagonal of 0.15, so its edge meets the kerb's top
    // and forms a short ramp up to it.
    Block({0, 0, 10}, {100, 0.212f, 0.212f}, Euler(45, 0, 0));
    for (float speed : {4, 8, 15, 27, 50}) {
        SCOPED_TRACE(speed);
        Car car({}, speed);
        EXPECT_FALSE(RunUntil([&] { return car.object->Position().y > 0.25f; }, 5));
        EXPECT_NEAR(car.object->Position().y, 0.15f, 0.01f);
        car.object->DestroyNow();
    }
}

TEST_F(WheelColliders, NothingTunnelsAt300KilometresAnHour) {
    Floor();
    Sheet({{0, 0, 20}, Euler(90, 0, 0)}, 1);
    Block({100, 2, 20}, {40, 4, 0.1f});
    // The shifted starts change where the car stands at the step that meets the obstacle, so one
    // lucky alignment cannot pass the test.
    for (float start : {0.f, 0.4f, 0.8f, 1.2f}) {
        SCOPED_TRACE(start);
        Car atSheet({{0, 0, start}}, 83), atFence({{100, 0, start}}, 83);
        Car oneWay({{200, 0, start}}, 83), otherWay({{200, 0, 40}, Euler(0, 180, 0)}, 83);
        // Unhindered, a car would cover almost 50 in this time, well past the obstacles at 20.
        Run(0.6f);
        EXPECT_LT(oneWay.object->Position().z, otherWay.object->Position().z);
        for (Car* car : {&atSheet, &atFence, &oneWay}) {
            EXPECT_LT(car->object->Position().z, 20);
            EXPECT_LT(Length(car->body->velocity), 20);
        }
        for (Car* car : {&atSheet, &atFence, &oneWay, &otherWay}) car->object->DestroyNow();
    }
}

TEST_F(WheelColliders, AMovingPlatformCarriesABrakedCar) {
    const Ref<Rigidbody> platform = Block({0, -1, 0}, {10, 2, 10})->Add<Rigidbody>();
    platform->isKinematic = true;
    Car car;
    car.Brake(2000);
    for (int step = 1; step <= 200; ++step) {
        platform->MovePosition({0, -1, 0.02f * static_cast<float>(step)});
        // One frame a physics step gives each step its own target of 0.02 further, so the platform
        // travels 4 in all.
        engine->RunFrame(kPhysicsStep);
    }
    EXPECT_NEAR(car.object->Position().z, 4, 0.2f);
}

TEST_F(WheelColliders, TwoWheelsInLineCornerUprightWhenRollIsFrozen) {
    Floor();
    Car bike({}, 10);
    bike.body->freezeRotation.z = true;
    for (int i : {1, 3}) bike.wheels[i]->SetEnabled(false);
    // Moves the left wheels' centres from x = -0.75 to 0, so that the two remaining wheels stand
    // in line under the body.
    for (int i : {0, 2}) bike.wheels[i]->center.x = 0.75f;
    bike.wheels[0]->steerAngle = 8;
    Run(5);
    EXPECT_GT(bike.object->Up().y, 0.995f);
    EXPECT_GT(bike.body->angularVelocity.y, 0.3f);
}

TEST_F(WheelColliders, APileUpRepeatsExactly) {
    const auto crash = [&] {
        // Both runs must start from a fresh engine; anything left from the first could change the
        // order of work in the second.
        Restart();
        Sheet({}, 4);
        std::vector<Car> cars;
        for (float yaw : {0, 70, 150, 220, 290})
            cars.emplace_back(Pose{Euler(0, yaw, 0) * kForward * -15.f, Euler(0, yaw, 0)}, 20);
        Run(4);
        return cars[0].object->Position();
    };
    // The tolerance is zero: the two runs must agree exactly, not nearly.
    EXPECT_TRUE(Near(crash(), crash(), 0));
}

}  // namespace
