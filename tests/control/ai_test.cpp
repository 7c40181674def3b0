/*
 * Puts computer-driven cars on paths and judges them from outside by their progress, position and
 * flags. A typical test adds a driver to a catalogue car, gives it a temperament and, where
 * needed, a path of its own or a target, then runs the scene until something happens or the time
 * is up. The vehicle spawned by the fixture takes the player's part. Progress keeps adding up over
 * laps, so it is compared with multiples of a path's length.
 */
#include <gmock/gmock.h>

#include "content/scenes/proving_ground.h"
#include "content/vehicles/catalogue.h"
#include "control/ai/drift_driver.h"
#include "control/ai/pursuit_driver.h"
#include "control/ai/race_driver.h"
#include "platform/physics/collider.h"
#include "platform/scene/loading.h"
#include "support/test_drive.h"
#include "vehicle/car_controller.h"

namespace {

using namespace Torvik;

class AiDrivers : public TestDrive {
protected:
    AiDrivers() { Spawn(0); }

    template <class Driver>
    Ref<Driver> AddCar(Pose pose, const char* temperament, int model = 0) {
        const Ref<Driver> driver =
            The<Library>().Instantiate(content::Catalogue()[model].Address(), pose)->Add<Driver>();
        driver->AIConfigAsset = LoadAIConfig(temperament);
        return driver;
    }
    Pose OnTheLoop(float distance) {
        const AIPath::RoutePoint point = AIPath::FirstPath->GetRoutePoint(distance);
        return {point.Position, LookRotation(point.Direction)};
    }
    Ref<AIPath> AddPath(std::vector<Vec3> points, bool looped, float speedLimit) {
        Ref<AIPath> path;
        Instantiate("Path", [&](Object& root) {
            path = root.Add<AIPath>();
            path->LoopedPath = looped;
            for (Vec3 point : points) path->Waypoints.push_back({root.AddChild("Point", point), 0, 0, speedLimit});
        });
        return path;
    }
};

TEST_F(AiDrivers, APathWrapsWhenLoopedAndEndsWhenOpen) {
    const std::vector<Vec3> square{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    const Ref<AIPath> loop = AddPath(square, true, 200), open = AddPath(square, false, 20);
    // Four sides of 10 when closed, three when open.
    EXPECT_THAT((std::array{loop->Length(), open->Length()}), testing::ElementsAre(40, 30));
    // 45 wraps to 5, the middle of the first side. The route is a curve through the corners and
    // bulges outside the straight side: in z it is 9 * (0 + 0) / 16 - (10 + 10) / 16 = -1.25.
    EXPECT_TRUE(Near(loop->GetRoutePoint(45).Position, {5, 0, -1.25f}));
    // The waypoints' limit of 200 is held to 150.
    EXPECT_EQ(loop->GetRoutePoint(5).SpeedLimit, 150);
    EXPECT_TRUE(Near(open->GetRoutePoint(99).Position, square.back()));
    // Past the end the direction is zero, so a caller cannot turn it into a heading.
    EXPECT_TRUE(Near(open->GetRoutePoint(99).Direction, {}));
}

TEST_F(AiDrivers, TheGridLapsForTenMinutesAndTheFastOvertakeTheSlow) {
    Place(content::proving_ground::kLoopInfield);
    Run(1);
    const std::vector<Ref<RaceAIControl>> grid = FindComponents<RaceAIControl>();
    ASSERT_EQ(grid.size(), 10u);
    // Slows the first car, so that the last one has to pass it to gain the lap checked at the end.
    grid.front()->BaseAIConfig.MaxSpeed = 14;
    Run(600);
    for (const auto& racer : grid) {
        EXPECT_GT(racer->ProgressDistance, 5 * AIPath::FirstPath->Length());
        EXPECT_LT(Distance(racer->Owner().Position(), racer->ProgressPoint.Position), 12);
    }
    EXPECT_GT(grid.back()->ProgressDistance, grid.front()->ProgressDistance + AIPath::FirstPath->Length());
}

TEST_F(AiDrivers, AStuckDriverBacksOutAndCarriesOn) {
    Run(6);
    const Pose start = OnTheLoop(0);
    // Turned 50 degrees off the route and facing a box close ahead, it cannot simply drive on.
    const auto racer = AddCar<RaceAIControl>({start.position, start.rotation * Euler(0, 50, 0)}, "racer");
    Object::Create("Bollard", {racer->Owner().TransformPoint({0, 0.5f, 2.8f})})->Add<BoxCollider>();
    EXPECT_TRUE(RunUntil([&] { return racer->Reverse; }, 10));
    EXPECT_TRUE(RunUntil([&] { return Distance(racer->Owner().Position(), start.position) > 50; }, 40));
}

TEST_F(AiDrivers, AnOpenPathEndsInAStopAndALimitOfZeroInNoStart) {
    const auto runner = AddCar<RaceAIControl>({{30, 0, 0}}, "racer"),
               parked = AddCar<RaceAIControl>({{60, 0, 0}}, "racer");
    runner->AIPath = AddPath({{30, 0, 0}, {30, 0, 80}}, false, 10);
    parked->AIPath = AddPath({{60, 0, 0}, {60, 0, 80}}, false, 0);
    Run(25);
    EXPECT_TRUE(runner->Finished() && runner->HandBrake());
    EXPECT_LT(runner->Owner().Get<CarController>()->CurrentSpeed, 0.1f);
    EXPECT_EQ(parked->Acceleration(), 0);
    EXPECT_TRUE(Near(parked->Owner().Position(), {60, 0, 0}, 0.1f));
}

TEST_F(AiDrivers, ADrifterSlidesRoundATightCourse) {
    const auto drifter = AddCar<DriftAIControl>({{40, 0, 10}}, "drifter", 39);
    drifter->AIPath = AddPath({{40, 0, 0}, {40, 0, 40}, {40, 0, 80}, {70, 0, 80}, {70, 0, 40}, {70, 0, 0}}, true, 25);
    const Ref<CarController> car = drifter->Owner().Get<CarController>();
    int sideways = 0;
    // Frames advance in the loop's header, so the first sample is of the car before it has moved.
    for (int frame = 0; frame < 3600; ++frame, RunFrames(1))
        sideways += std::abs(car->VelocityAngle) > 15 && car->CurrentSpeed > 5;
    EXPECT_GT(sideways, 200);
    // The straight legs add up to 40 + 40 + 30 + 40 + 40 + 30 = 220, so two laps are 440.
    EXPECT_GT(drifter->ProgressDistance, 2 * drifter->AIPath->Length());
}

TEST_F(AiDrivers, APursuerChasesOnlyWhatItHasSeen) {
    const auto facing = AddCar<PursuitAIControl>({{0, 0, -100}}, "chaser"),
               turnedAway = AddCar<PursuitAIControl>({{0, 0, 100}}, "chaser");
    // Both get the same target and face along +z, which points one car at it and the other away,
    // so having a target must not be enough to start a pursuit.
    facing->TargetRB = turnedAway->TargetRB = chassis;
    EXPECT_TRUE(RunUntil([&] { return Distance(facing->Owner().Position(), vehicle->Position()) < 6; }, 20));
    EXPECT_FALSE(turnedAway->InPursuit);
}

TEST_F(AiDrivers, ABoostZoneLastsWhileTheCarIsInIt) {
    const auto racer = AddCar<RaceAIControl>(OnTheLoop(0), "racer");
    const Ref<Object> zone = Object::Create("Zone", OnTheLoop(40));
    // A trigger lets the car through, where a solid box would stop it.
    zone->Add<BoxCollider>(Vec3{20})->isTrigger = true;
    zone->Add<AITrigger>()->BoostProbability = 1;
    EXPECT_TRUE(RunUntil([&] { return racer->Boost(); }, 15));
    EXPECT_TRUE(RunUntil([&] { return !racer->Boost(); }, 5));
    // The zone is centred at 40, so this rules out a boost that ends soon after entry.
    EXPECT_GT(racer->ProgressDistance, 45);
}

}  // namespace
