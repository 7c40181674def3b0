/*
 * Makes a built body drivable under either of two controllers. Both entry points call
 * AddDrivetrain, which adds the rigid body, fills in the engine, gearbox and limits, then adds the
 * wheels and the looks. AssembleSolvarCar ties the drivetrain's wheels to a controller that the
 * root already has, while AssembleHexelCar adds a controller of its own, with mud and network
 * links. The root needs a Solvar_CarControllerV3 in both cases, since AddDrivetrain stores the
 * drivetrain there.
 */
#include "content/vehicles/drive_car.h"

#include "content/vehicles/body/finish.h"
#include "content/vehicles/chassis.h"
#include "online/sync/vehicle_network.h"
#include "platform/kits/drive/drive_sounds.h"
#include "platform/kits/hexel_vehicle.h"
#include "platform/kits/solvar_car_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/ground/ground_detection.h"
#include "world/props/mud_effect.h"
#include "world/props/wheel_scale.h"

namespace content {
namespace {

constexpr float kAirDensity = 1.2f;     // kg/m³
constexpr std::size_t kTunedGears = 6;  // the garage has a slider for each

Motor MotorOf(const EngineSpec& engine) {
    return {.peakTorque = engine.torque,
            .idle = engine.idle,
            .redline = engine.redline,
            .torqueCurve = Curve::Smooth(engine.curve),
            .turbo = engine.turbo ? 0.3f : 0,
            .boost = engine.boost ? 0.6f : 0};
}

Transmission TransmissionOf(const GearboxSpec& gearbox) {
    // Reverse, as a negative ratio, and neutral come before the forward gears, so first gear has
    // index 2: a reverse of 3.5 with gears 3.6 and 2.1 gives -3.5, 0, 3.6, 2.1.
    Transmission transmission{{-gearbox.reverse, 0}, gearbox.finalRatio, gearbox.shiftTime};
    transmission.gears.insert(transmission.gears.end(), gearbox.gears.begin(), gearbox.gears.end());
    return transmission;
}

Footing FootingOf(const WheelHit& hit) {
    using Torvik::GroundDetection;
    Torvik::GroundConfigPtr ground = GroundDetection::GetDefaultGroundConfig();
    // The ground of an entity replaces the default one even when it has no config, and the wheel
    // then gets a plain Footing. The hit must have a collider.
    if (const auto entity = GroundDetection::GetGroundEntity(hit.collider->Owner()))
        ground = entity->GetGroundConfig(hit.point);
    return ground ? Footing{ground->WheelStiffness, static_cast<int>(ground->GroundType)} : Footing{};
}

/// A tall vehicle is given little side grip so that it slides before it tips, but it still has to stop.
void MatchTyreToBrakes(WheelFrictionCurve& forward, float braking) {
    // Raises the peak to 1.1 times the braking and never lowers it. With a grip of 0.6 the peak is
    // 0.672, so a braking of 0.9 scales it by 1.47 to 0.99. The sliding value grows by the same
    // factor, from 0.54 to about 0.8, which keeps the shape of the curve.
    const float scale = std::max(braking * 1.1f / forward.extremumValue, 1.f);
    forward.extremumValue *= scale;
    forward.asymptoteValue *= scale;
}

Ref<RoadWheel> AddRoadWheel(const VehicleSpec& spec, const Body& body, const BodyWheel& model) {
    const Ref<WheelCollider> collider = AddWheelCollider(spec, body, model);
    MatchTyreToBrakes(collider->forwardFriction, spec.braking);
    const Ref<RoadWheel> wheel = collider->Owner().Add<RoadWheel>();
    wheel->WheelCollider = collider;
    wheel->model = model.object;
    wheel->spinner = model.spinner;
    wheel->footingOf = FootingOf;
    // Kilograms become newtons; the minus is there because gravity points down.
    wheel->ratedLoad = LoadOn(spec, body, model) * -kGravity.y;
    wheel->brakeTorque = BrakeTorqueOf(spec, body, model);
    return wheel;
}

void AddWheels(Drivetrain& drivetrain, const VehicleSpec& spec, const Body& body) {
    for (const BodyWheel& model : body.wheels) {
        // The drivetrain's wheels keep the order of the body's, which AssembleSolvarCar relies on
        // when it picks them by index.
        const Ref<RoadWheel> wheel = drivetrain.wheels.emplace_back(AddRoadWheel(spec, body, model));
        const bool front = model.axle == 0;
        const float spring = wheel->WheelCollider->suspensionSpring.spring * spec.suspension.travel;
        // Every axle behind the front one shares the rear group. Each wheel sets the group's
        // values again, which does no harm to `driven`, as Drives tells only the front axle from
        // the others.
        WheelGroup& group = drivetrain.wheelGroups[front ? Drivetrain::kFront : Drivetrain::kRear];
        group.wheels.push_back(wheel);
        group.driven = spec.Drives(model.axle);
        // The springs' force at full travel, times the bars' share, halved at the rear and rounded
        // to hundreds: 30000 N/m over 0.2 m with a share of 0.5 gives 3000 in front and 1500
        // behind.
        group.antiRollBarForce = std::round(spring * spec.suspension.antiRoll * (front ? 1 : 0.5f) / 100) * 100;
        group.casterAngle = front ? 6 : 3;
    }
}

Ref<Drivetrain> AddDrivetrain(const VehicleSpec& spec, const Body& body) {
    AddChassis(spec, body);
    const Ref<Drivetrain> drivetrain = body.root->Add<Drivetrain>();
    drivetrain->engine = MotorOf(spec.engine);
    drivetrain->transmission = TransmissionOf(spec.gearbox);
    drivetrain->steerLock = spec.steerLock;
    drivetrain->grip = spec.grip;
    // Half the air's density times the drag area, the factor that the square of the speed is
    // multiplied by: an area of 0.7 gives 0.42.
    drivetrain->drag = kAirDensity / 2 * spec.dragArea;
    // The catalogue's figure is the force at 100 m/s, brought here to a factor for the square of
    // the speed: 2000 becomes 0.2, which is 500 N at 50 m/s.
    drivetrain->downforce = spec.downforce / Square(100);
    drivetrain->speedLimit = spec.speedLimit;
    drivetrain->hasAbs = spec.abs;
    drivetrain->hasTractionControl = spec.tractionControl;
    AddWheels(*drivetrain, spec, body);
    body.root->Get<Solvar_CarControllerV3>()->drivetrain = drivetrain;
    AddDriveLooks(*drivetrain, body);
    return drivetrain;
}

void AddMud(RoadWheel& wheel) {
    const Ref<MudEffect> mud = wheel.Owner().Add<MudEffect>();
    mud->wheelController = &wheel;
    // It changes by one frame's worth each second, so these muddy a wheel in about ten seconds and clean it in thirty.
    mud->mudIncreaseRate = 5;
    mud->mudDecreaseRate = 2;
    for (const Ref<MeshRenderer>& renderer : wheel.spinner->GetAllInChildren<MeshRenderer>())
        for (Finish finish : {kMatte, kRim}) {
            mud->meshes.push_back(renderer);
            mud->meshId.push_back(finish);
        }
}

}  // namespace

void AssembleSolvarCar(const VehicleSpec& spec, const Body& body) {
    const Ref<Drivetrain> drivetrain = AddDrivetrain(spec, body);
    const Ref<Solvar_CarControllerV3> car = body.root->Get<Solvar_CarControllerV3>();
    car->Vehicle = true;
    // The body must list at least four wheels, front pair first and left before right. Any further
    // ones stay with the drivetrain alone, though the sizer below gets them all.
    car->FrontLeftWheelCollider = drivetrain->wheels[0];
    car->FrontRightWheelCollider = drivetrain->wheels[1];
    car->RearLeftWheelCollider = drivetrain->wheels[2];
    car->RearRightWheelCollider = drivetrain->wheels[3];
    const Ref<wheel_scla> sizer = body.root->Add<wheel_scla>();
    for (const BodyWheel& wheel : body.wheels) sizer->wheelTransforms.push_back(wheel.spinner);
    AddDriveSounds(*drivetrain, spec.engine.sound)->SesBaslat();
}

void AssembleHexelCar(const VehicleSpec& spec, const Body& body) {
    const Ref<Hexel_VehicleController> car = body.root->Add<Hexel_VehicleController>();
    car->powertrain = AddDrivetrain(spec, body);
    car->soundManager = AddDriveSounds(*car->powertrain, spec.engine.sound);
    // Short gearboxes are filled up to reverse, neutral and six gears, so that each slider has a
    // gear to act on. Each added gear is 0.85 of the one before: four gears ending in 1 gain 0.85
    // and 0.7225. Longer boxes stay as they are.
    std::vector<float>& gears = car->powertrain->transmission.gears;
    while (gears.size() < kTunedGears + 2) gears.push_back(gears.back() * 0.85f);
    for (const Ref<RoadWheel>& wheel : car->powertrain->wheels) AddMud(*wheel);
    // The network component has to be on the root already; here it only learns of the new
    // controller and the inside camera.
    const Ref<Solvar_NimbraNetwork> network = body.root->Get<Solvar_NimbraNetwork>();
    network->hexelController = car;
    network->cameraInside = body.root->Add<Hexel_CameraInsideVehicle>();
    body.root->Add<HexelLampStream>();
}

}  // namespace content
