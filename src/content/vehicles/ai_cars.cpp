/*
 * Places AI cars and what surrounds them: drifters on a closed path, pursuers aimed at the
 * player's vehicle, road paint and boost boxes. Both kinds of driver sit on a car from AddAiCar
 * and take their settings from a named AI config. An outpost holds back its builder until the
 * player's vehicle is near, so nothing that the builder adds exists before then.
 */
#include "content/vehicles/ai_cars.h"

#include "content/shapes/mesh_builder.h"
#include "content/vehicles/templates.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace content {
namespace {

/// Waits for the player's vehicle to come within reach, and then builds its site.
class Outpost : public Component {
public:
    Bounds reach;
    ObjectBuilder build;

private:
    void Start() override {
        InvokeRepeating([this] { Look(); }, 0, 0.5f);
    }
    void Look() {
        const auto vehicle = Solvar_SceneManager::Instance()->OnPlayerVehicle<Rigidbody>();
        if (!vehicle || !reach.Contains(vehicle->Position())) return;
        // Ends the polling first, so that the site is built only once.
        CancelInvokes();
        Instantiate("Site", build, {}, &Owner());
    }
};

}  // namespace

void AddOutpost(Object& parent, std::string name, const Bounds& reach, ObjectBuilder build) {
    const auto outpost = parent.AddChild(std::move(name))->Add<Outpost>();
    outpost->reach = reach;
    outpost->build = std::move(build);
}

Ref<Object> AddAiCar(Object& parent, const DataNode& car, Pose pose) {
    const Ref<Object> root = parent.AddChild("AI car", pose.position, pose.rotation);
    BuildTrafficCar(*root, car["model"], car["colour"].Colour());
    return root;
}

// Each half of turn is one full circle, about first and then about second. With first at z 10 and
// second at z -10 the radius is 10: turn 0.125 gives x 10, z 10, turn 0.25 gives z 20, and 0.5 is
// back at 0. Both circles leave the middle in the same direction, so the path has no corner there.
// Neither place may be straight above the other, or across has no direction.
Vec3 FigureOfEight(Vec3 first, Vec3 second, float turn) {
    const Vec3 middle = (first + second) / 2.f, towards = first - middle, across = Normalized(Cross(kUp, towards));
    const float radius = Length(towards), angle = 4 * kPi * turn, side = turn < 0.5f ? 1 : -1;
    return middle + across * radius * std::sin(angle) + towards * side * (1 - std::cos(angle));
}

Ref<Torvik::DriftAIControl> AddDrifter(Object& parent, const DataNode& car, Vec3 first, Vec3 second, float speedLimit) {
    constexpr int kWaypoints = 40;
    const auto path = parent.AddChild("Drift path")->Add<Torvik::AIPath>();
    for (int i = 0; i < kWaypoints; ++i) {
        // Ends at 39/40, as turn 1 would repeat the first waypoint.
        const Vec3 point = FigureOfEight(first, second, float(i) / kWaypoints);
        path->Waypoints.push_back({path->Owner().AddChild("Waypoint", point), 0, 0, speedLimit});
    }
    // The point a little further on gives the heading, so the car starts out facing along its
    // path.
    const Vec3 start = FigureOfEight(first, second, 0), ahead = FigureOfEight(first, second, 0.01f);
    const auto driver = AddAiCar(parent, car, {start, LookRotation(ahead - start)})->Add<Torvik::DriftAIControl>();
    driver->AIPath = path;
    driver->AIConfigAsset = Torvik::LoadAIConfig("drifter");
    return driver;
}

Ref<Torvik::PursuitAIControl> AddPursuer(Object& parent, const DataNode& car, Pose pose) {
    const auto driver = AddAiCar(parent, car, pose)->Add<Torvik::PursuitAIControl>();
    driver->AIConfigAsset = Torvik::LoadAIConfig("chaser");
    // Read once, here, so the player's vehicle should be in the scene before this call.
    driver->TargetRB = Solvar_SceneManager::Instance()->OnPlayerVehicle<Rigidbody>();
    return driver;
}

void PaintChevron(MeshBuilder& paint, Pose at, float halfWidth) {
    const auto scope = paint.At(at);
    // Each arm is wound to face up.
    paint.Quad({-halfWidth, 0, 0}, {-halfWidth - 0.6f, 0, 0.8f}, {0, 0, 2.6f}, {0, 0, 1.8f});
    // Mirroring turns the winding round, so this arm lists its corners in the reverse order.
    paint.Quad({0, 0, 1.8f}, {0, 0, 2.6f}, {halfWidth + 0.6f, 0, 0.8f}, {halfWidth, 0, 0});
}

void AddBoostZone(Object& parent, Pose middle, Vec3 size, float probability) {
    const Ref<Object> zone = parent.AddChild("Boost zone", middle.position, middle.rotation);
    zone->Add<BoxCollider>(size, kUp * (size.y / 2))->isTrigger = true;
    zone->Add<Torvik::AITrigger>()->BoostProbability = probability;
}

}  // namespace content
