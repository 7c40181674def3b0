#include <deque>
#include <set>

#include "content/content.h"
#include "content/maps/map_plan.h"
#include "content/vehicles/templates.h"
#include "control/ai/race_driver.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/loading.h"
#include "support/engine_test.h"
#include "vehicle/car_controller.h"

namespace content {
namespace {

/// A drive that takes in every way of a world, turning at each junction into a way not yet driven where there is
/// one, and otherwise towards the nearest such way. It never turns back on itself.
std::vector<int> EveryWay(const Streets& streets) {
    std::vector<bool> driven(streets.ways.size());
    std::vector<int> walk{0};
    driven[0] = true;
    const auto exitsOf = [&](int way) {
        std::vector<int> exits;
        for (int exit : streets.junctions[streets.ways[way].to].exits)
            if (exit != (way ^ 1)) exits.push_back(exit);
        return exits;
    };
    // The first turn of the shortest chain of ways from `start` to one not yet driven.
    const auto towardsUndriven = [&](int start) {
        std::vector<int> firstTurn(streets.ways.size(), -1);
        std::deque<int> queue;
        for (int exit : exitsOf(start)) {
            firstTurn[exit] = exit;
            queue.push_back(exit);
        }
        while (!queue.empty()) {
            const int way = queue.front();
            queue.pop_front();
            if (!driven[way]) return firstTurn[way];
            for (int exit : exitsOf(way))
                if (firstTurn[exit] < 0) {
                    firstTurn[exit] = firstTurn[way];
                    queue.push_back(exit);
                }
        }
        return -1;
    };
    for (int next = towardsUndriven(0); next >= 0; next = towardsUndriven(walk.back())) {
        walk.push_back(next);
        driven[next] = true;
    }
    return walk;
}

class EveryRoad : public EngineTest, public testing::WithParamInterface<const char*> {
protected:
    EveryRoad() { Register(); }
};

TEST_P(EveryRoad, AKitCarDrivesEveryWayUprightOnTheRoadAndNeverStuck) {
    const MapPlan& plan = PlanNamed(GetParam());
    ASSERT_TRUE(The<Library>().Instantiate(plan.info.address));
    const std::vector<int> walk = EveryWay(plan.streets);
    ASSERT_EQ(std::set<int>(walk.begin(), walk.end()).size(), plan.streets.ways.size());

    Ref<Torvik::RaceAIControl> driver;
    Instantiate("Tour", [&](Object& root) {
        const Ref<Torvik::AIPath> lane = AddLane(root, plan.streets, walk, false);
        const Vec3 start = lane->Waypoints[0].position(), ahead = lane->Waypoints[1].position();
        const Ref<Object> car = root.AddChild("Touring car", start, LookRotation(ahead - start));
        BuildTrafficCar(*car, DataNode::Parse("model = 0", "tour")["model"], kWhite);
        driver = car->Add<Torvik::RaceAIControl>();
        driver->AIPath = lane;
    });
    const Ref<Rigidbody> body = driver->Owner().Get<Rigidbody>();
    const Ref<Torvik::CarController> car = driver->Owner().Get<Torvik::CarController>();
    bool reset = false;
    float airborne = 0;  // seconds with no wheel on the ground
    car->BeforeResetVehicleAction.Subscribe(driver.Get(), [&] { reset = true; });

    // The slowest stretch is a turn; half its speed all the way round is ample.
    const float allowed = driver->AIPath->Length() / 2.75f;
    for (float second = 0; !driver->Finished(); second += kFrame) {
        RunFrames(1);
        const Vec3 place = body->Position(), road = driver->ProgressPoint.Position;
        SCOPED_TRACE(testing::Message() << GetParam() << " at " << place.x << ", " << place.y << ", " << place.z
                                        << " after " << second << " s");
        airborne = car->VehicleIsGrounded ? 0 : airborne + kFrame;
        ASSERT_GT(place.y, road.y - 0.6f) << "below the road";
        ASSERT_LT(Distance(place, road), 2.5f) << "out of its lane";
        ASSERT_LT(airborne, 0.25f) << "thrown";
        ASSERT_GT((body->Rotation() * kUp).y, 0.5f) << "overturned";
        ASSERT_FALSE(driver->Reverse) << "stuck";
        ASSERT_FALSE(reset) << "reset";
        ASSERT_LT(second, allowed) << "late";
    }
    EXPECT_LT(Distance(body->Position(), driver->AIPath->GetLastPoint()->Position()), 8);
}

INSTANTIATE_TEST_SUITE_P(Worlds, EveryRoad, testing::Values("City", "Brasil", "Sehir_2", "Dag_Yolu"));

}  // namespace
}  // namespace content
