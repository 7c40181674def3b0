#include "content/vehicles/kit_car.h"

#include "content/vehicles/chassis.h"
#include "content/vehicles/kit_damage.h"
#include "content/vehicles/kit_wheel.h"
#include "content/vehicles/vehicle_effects.h"
#include "content/vehicles/vehicle_sounds.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/aerodynamic_force.h"
#include "vehicle/car_controller.h"
#include "vehicle/trailer_controller.h"
#include "vehicle/wheel.h"
#include "world/driver/car_player.h"

namespace content {
namespace {

using Torvik::CarController;

constexpr float kAirDensity = 1.2f;  // kg/m³

Torvik::EngineConfig EngineOf(const VehicleSpec& spec) {
    const EngineSpec& engine = spec.engine;
    std::vector<Vec2> curve = engine.curve;
    for (Vec2& point : curve) point.x *= engine.redline / 1000;
    return {.MaxMotorTorque = engine.torque,
            .MotorTorqueFromRpmCurve = Curve::Smooth(curve),
            .MaxRPM = engine.redline + 300,
            .MinRPM = engine.idle,
            .SpeedLimit = spec.speedLimit,
            .CutOffRPM = engine.redline,
            .TargetCutOffRPM = engine.redline - 300,
            .EnableTurbo = engine.turbo,
            .TurboAdditionalTorque = 0.3f,
            .EnableBoost = engine.boost,
            .BoostAmount = 20,
            .BoostAdditionalPower = 0.6f,
            .ProbabilityBackfire = engine.turbo ? 0.35f : 0.08f,
            .RPMToNextGear = engine.redline * 0.93f,
            .RPMToPrevGearDiff = engine.redline * 0.2f};
}

Torvik::GearboxConfig GearboxOf(const GearboxSpec& gearbox) {
    return {.ChangeUpGearTime = gearbox.shiftTime,
            .ChangeDownGearTime = gearbox.shiftTime * 0.6f,
            .GearsRatio = gearbox.gears,
            .MainRatio = gearbox.finalRatio,
            .ReversGearRatio = gearbox.reverse};
}

/// The lock shrinks with speed to about what the tyres can use, and the helps make a slide easy to start and hold.
Torvik::SteerConfig SteeringOf(const VehicleSpec& spec) {
    return {.MaxSteerAngle = spec.steerLock,
            .SteerLimitCurve = Curve::Smooth({{4, 1}, {10, 0.56f}, {18, 0.3f}, {30, 0.19f}, {60, 0.13f}}),
            .SteerChangeSpeedToVelocity = Curve::Linear({{0, 220}, {30, 500}}),
            .SteerChangeSpeedFromVelocity = Curve::Linear({{0, 200}, {30, 300}}),
            .HelpDriftIntensity = 0.6f,
            .HandBrakeAngularHelpCurve = Curve::Linear({{-3, 0}, {0, 3}, {1.6f, 0}}),
            .DriftResistanceCurve = Curve::Linear({{-2, 5}, {0, 2.5f}, {1.5f, 0}}),
            .DriftLimitAngle = 70,
            .ABS = spec.abs ? 0.6f : 0.f,
            .TCS = spec.tractionControl ? 1.f : 0.f};
}

Ref<Torvik::Wheel> AddWheel(const VehicleSpec& spec, const Body& body, const BodyWheel& model) {
    const Ref<WheelCollider> collider = AddWheelCollider(spec, body, model);
    const Ref<Torvik::Wheel> wheel = AddKitWheel(*collider, model);
    const bool front = model.axle == 0;
    wheel->SteerPercent = front ? 1 : 0;
    wheel->DriveWheel = spec.Drives(model.axle);
    wheel->HandBrakeWheel = !front;
    // The hand brake has no torque of its own, so the rear brakes are strong enough to lock their wheels.
    wheel->MaxBrakeTorque = front ? BrakeTorqueOf(spec, body, model)
                                  : LoadOn(spec, body, model) * -kGravity.y * spec.grip * 1.5f * model.radius;
    wheel->AntiRollBar =
        spec.suspension.antiRoll * collider->suspensionSpring.spring * spec.suspension.travel / (6 * spec.mass);
    wheel->MaxSuspensionWheelAngle = 4;
    return wheel;
}

void AddWheels(CarController& car, const VehicleSpec& spec, const Body& body) {
    for (const BodyWheel& model : body.wheels) car.Wheels.push_back(AddWheel(spec, body, model));
    for (std::size_t i = 0; i < car.Wheels.size(); ++i) car.Wheels[i]->AntiRollWheel = car.Wheels[i ^ 1];
}

/// The drag rises in a straight line with speed, set to meet the true drag at the top speed. It is the body's
/// own drag, so that it holds the car back whichever way it moves: forwards, in reverse or in a slide.
void AddAir(CarController& car, Rigidbody& chassis, const VehicleSpec& spec) {
    const float drag = kAirDensity / 2 * spec.dragArea;
    const float power = 0.75f * spec.engine.torque * spec.engine.redline * (2 * kPi / 60);
    chassis.drag = drag * std::cbrt(power / drag) / chassis.mass;
    car.COM->Add<Torvik::AerodynamicForce>()->MaxUpForce = -spec.downforce;
}

void AddCockpit(CarController& car, const BodyCabin& cabin) {
    car.FirstPersonCameraPos = cabin.eye->AddChild("Cockpit view", kForward * 0.12f, Euler(9, 0, 0));
    car.SteerWheel = cabin.steeringWheel;
    car.SteerWheelMaxAngle = -150;
    car.rotateX = false;
    car.rotateZ = true;
}

/// Keeps the road reset in step with what the car tows: the reset brings the hitched trailer back to the place where
/// its coupling meets the tow point, and holds car and trailer still meanwhile, so that the hitch does not fling it.
class TowedTrailerReset : public Component {
public:
    Ref<CarController> car;
    Ref<Object> place;  ///< the trailer's, behind the tow point

private:
    void Awake() override { car->OnConnectTrailer.Subscribe(this, &TowedTrailerReset::Follow); }
    void Follow() {
        Car_Player& player = *Owner().Get<Car_Player>();
        player.Romork.clear();
        player.rigid.clear();
        const Ref<Torvik::TrailerController> trailer = car->ConnectedTrailer;
        if (!trailer) return;
        place->SetLocalPosition(car->TrailerConnectorPosition->LocalPosition() -
                                trailer->TrailerConnectorPosition->LocalPosition());
        player.Romork = {&trailer->Owner()};
        player.rigid = {Owner().Get<Rigidbody>(), trailer->Owner().Get<Rigidbody>()};
    }
};

void AddHitch(CarController& car, const Body& body) {
    car.TrailerConnectorMask = {Layer::TrailerConnector};
    car.TrailerConnectorPosition = body.root->AddChild("Tow point", body.hitch->Position());
    car.TrailerConnectorPosition->SetLayer(Layer::TrailerConnector);
    car.TrailerConnectorPosition->Add<SphereCollider>(0.5f)->isTrigger = true;

    const Ref<TowedTrailerReset> reset = body.root->Add<TowedTrailerReset>();
    reset->car = &car;
    reset->place = body.root->AddChild("Trailer's place");
    body.root->Get<Car_Player>()->romorkTransform = {reset->place};
}

}  // namespace

Ref<CarController> AssembleKitCar(const VehicleSpec& spec, const Body& body) {
    const Ref<Rigidbody> chassis = AddChassis(spec, body);
    const Ref<CarController> car = body.root->Add<CarController>();
    car->COM = body.root->AddChild("Centre of mass", *chassis->centerOfMass);
    car->Engine = EngineOf(spec);
    car->Gearbox = GearboxOf(spec.gearbox);
    car->Steer = SteeringOf(spec);
    AddWheels(*car, spec, body);
    AddAir(*car, *chassis, spec);
    AddCockpit(*car, body.cabin);
    if (spec.hitch) AddHitch(*car, body);
    AddKitLamps(*body.root, body.lamps);
    AddKitDamage(*car, body);
    AddCarSounds(*car, spec.engine.sound);
    AddCarEffects(*car, body);
    return car;
}

}  // namespace content
