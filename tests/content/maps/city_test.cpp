/*
 * Tests the City map from its description to its traffic. Faulty edits of the description must be
 * refused with a helpful message, and the built map must have level lanes, a closed edge and a
 * working billboard. Traffic is run for simulated seconds to see that it keeps its lanes and stops
 * for obstacles. The navigator is tested on the map's roads alone, without building the map.
 */
#include "content/content.h"
#include "content/maps/map_plan.h"
#include "content/vehicles/catalogue.h"
#include "control/ai/race_driver.h"
#include "platform/kits/route_navigator.h"
#include "platform/kits/solvar_car_controller.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/loading.h"
#include "platform/services/image_codec.h"
#include "support/engine_test.h"
#include "support/web_server.h"
#include "world/props/texture_loader.h"

namespace content {
namespace {

class City : public EngineTest {
protected:
    City() { Register(); }

    const MapInfo& Map() { return MapNamed("City"); }
    void BuildMap() { ASSERT_TRUE(The<Library>().Instantiate(Map().address)); }
};

TEST_F(City, AFaultyDescriptionIsRefusedWithItsFileAndEntry) {
    struct Case {
        // The text `sound` is replaced by `faulty`, and the error must then name both the entry
        // and the problem.
        std::string sound, faulty, entry, problem;
    };
    for (const Case& each : {Case{R"(["c6", "c7"])", R"(["c6", "g1x"])", "through", "no such point"},
                             {R"(["c6", "c7"])", R"(["c6", "spur"])", "through", "dangles"},
                             {"from = [8, 80]", "from = [70, 70]", "fares", "off the road network"},
                             {"from = [375, -108]", "from = [220, -108]", "deliveries", "off the road network"}}) {
        // The added point exists but no road of the file uses it, so the second case must be
        // reported as a dangling end and not as an unknown point.
        std::string text = ReadTextFile(DataPath("maps/city.toml")) + "spur = [-150, 0, 350]\n";
        // Only the first match is replaced. If the map file no longer holds the sound text,
        // replace throws std::out_of_range here, outside the try, and the test fails.
        text.replace(text.find(each.sound), each.sound.size(), each.faulty);
        try {
            // The name differs from that of the real file, so the message can only have it from
            // this argument.
            MapPlan{DataNode::Parse(text, "town.toml")};
            ADD_FAILURE() << "accepted " << each.faulty;
        } catch (const DataError& error) {
            for (const std::string& part : {std::string("town.toml"), each.entry, each.problem})
                EXPECT_TRUE(std::string(error.what()).find(part) != std::string::npos) << error.what();
        }
    }
}

TEST_F(City, TheBillboardShowsThePictureAtTheAddressInTheSettings) {
    WebServer server;
    server.Serve("/poster.png", EncodePng(Bitmap(8, 6, kWhite)));
    // The settings have to be written before the map is built, since the billboard starts its
    // download from the address it has then.
    dataFolder.Write("settings.toml", fmt::format("[web]\nbillboard_picture = '{}'\n", server.Address("/poster.png")));
    BuildMap();
    const Ref<TextureLoader> billboard = FindComponent<TextureLoader>();
    ASSERT_TRUE(billboard);
    const auto shown = [&] { return billboard->targetRenderer->materials[0]->texture->Width(); };
    // The picture shown at first is wider than 8, so a width of 8 later proves that the served one
    // has arrived.
    EXPECT_GT(shown(), 8);
    EXPECT_TRUE(RunUntil(
        [&] {
            // The sleep gives the web request some real time between checks.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return shown() == 8;
        },
        5));
}

TEST_F(City, EveryLaneIsLevelAndClearAndTheEdgeIsClosed) {
    BuildMap();
    for (const Pose& pose : Map().resets) {
        // The ray starts 3 above the reset point and reaches 2 below it, and must meet the ground
        // within 0.02 of the point.
        const RaycastHit ground = Raycast(pose.position + kUp * 3.f, -kUp, 5);
        ASSERT_TRUE(ground);
        EXPECT_TRUE(Near(ground.point, pose.position, 0.02f));
        // From 1 above the ground, the 8 ahead must be free of obstacles.
        EXPECT_FALSE(Raycast(pose.position + kUp, pose.rotation * kForward, 8));
    }
    for (float yaw = 0; yaw < 360; yaw += 1) {
        const Vec3 inwards = Euler(0, yaw, 0) * kForward;
        // One ray for each degree starts 800 out from the centre at a height of 10 and runs
        // inwards. The first thing it meets must lie outside the streets' outline, so a gap in the
        // edge shows up as a miss or as a hit too far in.
        const RaycastHit fence = Raycast(kUp * 10.f - inwards * 800.f, inwards, 800);
        EXPECT_TRUE(fence && !PlanNamed("City").streets.Outside().Encloses(fence.point)) << yaw;
    }
}

TEST_F(City, TrafficKeepsMovingInItsLanes) {
    BuildMap();
    const auto drivers = AddTraffic("City")->GetAllInChildren<Torvik::RaceAIControl>();
    ASSERT_EQ(drivers.size(), 9u);
    EXPECT_FALSE(FindWithTag("FM"));
    // The cars start from rest and get six seconds to gather speed before the checks begin.
    Run(6);
    for (int second = 0; second < 80; ++second) {
        Run(1);
        for (const auto& driver : drivers) {
            const Vec3 place = driver->Owner().Position();
            SCOPED_TRACE(testing::Message() << "at " << place.x << ", " << place.z);
            ASSERT_GT(Length(driver->Owner().Get<Rigidbody>()->velocity), 2);
            // Each car is checked once a second for 80 seconds: it must be moving faster than 2
            // and be within 1.8 of its point on the lane.
            ASSERT_TRUE(Near(place, driver->ProgressPoint.Position, 1.8f));
        }
    }
}

TEST_F(City, TrafficWaitsBehindEveryKindOfVehicleAndTheWalkerAndThenDrivesOn) {
    BuildMap();
    struct Case {
        int id;
        float across = 0;
        bool onFoot = false;
    };
    // `id` is an index into the catalogue and `across` shifts the obstacle sideways from the car's
    // line. The last case uses the walker of vehicle 0 in place of the vehicle.
    for (const auto [id, across, onFoot] : {Case{0}, {4}, {24}, {25, 0.4f}, {0, 0.4f, true}}) {
        SCOPED_TRACE(testing::Message() << id << (onFoot ? " on foot" : ""));
        const Ref<Object> traffic = AddTraffic("City");
        const auto driver = traffic->GetInChildren<Torvik::RaceAIControl>();
        const Ref<Rigidbody> car = driver->Owner().Get<Rigidbody>();
        // The car must be moving at more than 10 before the obstacle appears, so that it really
        // has to brake.
        ASSERT_TRUE(RunUntil([&] { return Length(car->velocity) > 10; }, 30));
        const Pose ahead{driver->Owner().TransformPoint({across, 0, 32}), driver->Owner().Rotation()};
        // For the walker, the vehicle is left at the default pose, and only its child is moved
        // into the car's way below.
        const Ref<Object> vehicle = The<Library>().Instantiate(Catalogue()[id].Address(), onFoot ? Pose{} : ahead);
        const Ref<Object> obstacle = onFoot ? vehicle->Find("Walker") : vehicle;
        obstacle->SetActive(true);
        obstacle->SetPose(ahead);

        const auto gap = [&] { return Distance(car->Position(), ahead.position); };
        // For 25 seconds the car may not come within 2.8 of the obstacle's place. The next two
        // checks ask that it has closed up from 32 to under 15 and has not pushed the obstacle
        // away.
        EXPECT_FALSE(RunUntil([&] { return gap() < 2.8f; }, 25));
        EXPECT_LT(gap(), 15);
        EXPECT_LT(Distance(obstacle->Position(), ahead.position), 0.3f);
        vehicle->DestroyNow();
        // With the way clear, the car must come closer than it was allowed to before, which shows
        // that it drives on.
        EXPECT_TRUE(RunUntil([&] { return gap() < 2; }, 8));
        traffic->DestroyNow();
    }
}

TEST_F(City, TheNavigatorTakesTheShortestRoadsFromWhereverTheVehicleIs) {
    const Ref<Object> car = Object::Create("Car", {{3, 0, -100}});
    // The navigator is given no car; it is the scene manager's active vehicle that marks where the
    // route begins.
    Solvar_SceneManager::Instance()->activePlayerVehicle = car->Add<Solvar_CarControllerV3>();
    const auto navigator = Object::Create("Navigator")->Add<RouteNavigator>();
    navigator->roads = Map().roads;
    navigator->destinations = {{}, {100, 0, 0}};
    navigator->ShowRoute(1);
    // The way is 100 along one road and 100 along the next. A straight line would be about 139,
    // and the car's 3 to the side must not add to the length.
    EXPECT_NEAR(Track(navigator->Route()).Length(), 200, 1);

    car->SetPosition({-3, 0, 250});
    // ShowRoute is not called again: the navigator has to notice the move by itself within half a
    // second, and the way is now 250 + 100.
    Run(0.5f);
    EXPECT_NEAR(Track(navigator->Route()).Length(), 350, 1);
    navigator->HideRoute();
    EXPECT_TRUE(navigator->Route().empty());
}

}  // namespace
}  // namespace content
