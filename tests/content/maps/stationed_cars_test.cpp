/*
 * Enters a map with its traffic and a player's car, then watches the cars that are stationed
 * there. In the city a drifter must slide round the car park for a minute without leaving its
 * bounds or reversing. At the harbour a patrol must stay idle at its post until it sees the
 * player, then close in on him.
 */
#include "content/content.h"
#include "content/maps/maps.h"
#include "content/vehicles/catalogue.h"
#include "control/ai/drift_driver.h"
#include "control/ai/pursuit_driver.h"
#include "platform/kits/solvar_car_controller.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/loading.h"
#include "support/engine_test.h"
#include "vehicle/car_controller.h"

namespace content {
namespace {

class StationedCars : public EngineTest {
protected:
    StationedCars() { Register(); }

    /// The world with its traffic, and the player's car standing there.
    Ref<Rigidbody> Enter(const char* world, Pose at) {
        // World and traffic come first and the player's car is made active last, but all before a
        // frame is run, so no frame here passes without a player.
        The<Library>().Instantiate(MapNamed(world).address);
        AddTraffic(world);
        const Ref<Object> car = The<Library>().Instantiate(Catalogue()[0].Address(), at);
        Solvar_SceneManager::Instance()->activePlayerVehicle = car->Get<Solvar_CarControllerV3>();
        return car->Get<Rigidbody>();
    }
};

TEST_F(StationedCars, TheDrifterSlidesRoundBothTyreStacksOfTheCityCarPark) {
    Enter("City", MapNamed("City").spawns[0]);
    Run(1);
    const Ref<Torvik::DriftAIControl> drifter = FindComponent<Torvik::DriftAIControl>();
    ASSERT_TRUE(drifter);
    const Ref<Torvik::CarController> car = drifter->Owner().Get<Torvik::CarController>();
    const Bounds carPark{{13, -5, -271}, {113, 5, -149}};  // inside its pavements and the wall of tyres
    int sideways = 0;

    bool north = false, south = false;
    // 3600 frames are the minute. The middle of the car park is z = -210, and the marks at -182
    // and -238 lie 28 m to either side of it.
    for (int frame = 0; frame < 3600; ++frame) {
        RunFrames(1);
        const Vec3 place = drifter->Owner().Position();
        ASSERT_TRUE(carPark.Contains(place)) << place.x << ", " << place.z;
        ASSERT_FALSE(drifter->Reverse);
        // A nearly standing car does not count, since its angle of travel says little.
        sideways += std::abs(car->VelocityAngle) > 15 && car->CurrentSpeed > 5;
        north |= place.z > -182;
        south |= place.z < -238;
    }
    EXPECT_GT(sideways, 600);  // ten seconds in the minute
    EXPECT_TRUE(north && south);
    EXPECT_GT(drifter->ProgressDistance, 2.5f * drifter->AIPath->Length());
}

TEST_F(StationedCars, TheHarbourPatrolWaitsAwayFromTheStartAndTheJobsAndChasesThePlayerOnceItSeesHim) {
    const MapInfo& map = MapNamed("Sehir_2");
    const Ref<Rigidbody> player = Enter("Sehir_2", map.spawns[0]);
    Run(2);
    EXPECT_FALSE(FindComponent<Torvik::PursuitAIControl>());

    // Behind it and beyond the reach at which it hears what it cannot see.
    player->Owner().SetPose({{-20, 0, -225}, Euler(0, -90, 0)});
    Run(6);
    const Ref<Torvik::PursuitAIControl> patrol = FindComponent<Torvik::PursuitAIControl>();
    ASSERT_TRUE(patrol);
    EXPECT_FALSE(patrol->InPursuit);
    // Read while the patrol is still idle, as its position no longer gives the post once the chase
    // starts.
    const Vec3 post = patrol->Owner().Position();
    for (const Pose& pose : map.spawns) EXPECT_GT(Distance(post, pose.position), 150);
    for (const Pose& yard : map.dropOffs) EXPECT_GT(Distance(post, yard.position), 150);
    EXPECT_GT(Distance(post, map.depot.position), 100);
    EXPECT_GT(Distance(post, map.raceStart.position), 150);

    player->Owner().SetPose({{20, 0, -170}, Euler(0, -90, 0)});
    EXPECT_TRUE(RunUntil([&] { return patrol->InPursuit; }, 6));
    EXPECT_TRUE(RunUntil([&] { return Distance(patrol->Owner().Position(), player->Position()) < 7; }, 20));
}

}  // namespace
}  // namespace content
