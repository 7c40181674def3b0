#include "platform/physics/backend/body.h"
#include "platform/physics/backend/tyre.h"
#include "platform/scene/engine.h"

namespace platform::simulation {
namespace {

constexpr float kStep = kPhysicsStep;
constexpr float kSlipSpeedFloor = 4;  ///< m/s; slip is a ratio to the rolling speed, which may be zero
constexpr float kMendRate = 0.2f / kStep;
constexpr float kFastestPushOut = 0.5f;  ///< m/s at which a bottomed suspension lifts the body
constexpr float kHardestLanding = 25;    ///< in wheel loads at rest
constexpr float kMostGrippingLoad = 4;   ///< the same
constexpr float kKeptGrip = 0.9f;        ///< under 1, so that tyres that work against each other relax
constexpr float kCamberThrust = 0.08f;   ///< the slip angle that a lean is worth, as a share of it

/// The impulse with which a tyre answers a sliding speed, allowing for how much that impulse itself slows the
/// sliding. The curve rises to `peak` as a parabola, so this is a root of a quadratic. At a standstill `peakSliding`
/// is zero, and it becomes dry friction.
float GripImpulse(float sliding, float compliance, float peak, float peakSliding) {
    const float speed = std::abs(sliding), relief = compliance * peak;
    if (speed >= peakSliding + relief) return std::copysign(peak, -sliding);
    const float b = peakSliding + 2 * relief;
    const float share = 2 * speed / (b + std::sqrt(std::max(b * b - 4 * relief * speed, 0.f)));
    return std::copysign(peak * share * (2 - share), -sliding);
}

/// The height of that parabola over the load, lowered for slip past the extremum and for slip across it. Both slips
/// are given as multiples of their extremum.
float PeakGrip(const WheelFrictionCurve& curve, float own, float across, float coupling) {
    const float combined = std::sqrt(own * own + coupling * across * across);
    if (combined <= 1) return curve.extremumValue * curve.stiffness * (2 - combined) / (2 - own);
    return curve.Evaluate(combined * curve.extremumSlip) / combined * (own < 1 ? 1 / (2 - own) : own);
}

/// What is left of the grip, forwards and sideways, at a lean in radians. `pull` is 1 while the tyre pulls to the left.
Vec2 CamberGrip(float lean, float pull) {
    return glm::clamp(Vec2{1 - 3 * Square(lean), 1 + 2 * lean * pull - 5 * Square(lean)}, 0.65f, 1.2f);
}

}  // namespace

void SolveWheels(Body& body) {
    if (body.tyres.empty()) return;
    Rigidbody& settings = body.settings;
    if (settings.isKinematic) {
        for (Tyre* tyre : body.tyres) tyre->RollAlong();
        return;
    }

    Chassis chassis{settings.velocity, settings.angularVelocity, body.WorldCenterOfMass(), body.InverseMass(),
                    body.WorldInverseInertia()};
    for (Tyre* tyre : body.tyres) tyre->Begin(chassis);
    // To and fro, so that no side of the vehicle always has the last word.
    const std::size_t count = body.tyres.size();
    for (int pass = body.tyres.front()->Passes(Length(settings.velocity)); pass > 0; --pass)
        for (std::size_t i = 0; i < count; ++i) body.tyres[pass % 2 ? i : count - 1 - i]->Solve(chassis);
    for (Tyre* tyre : body.tyres) tyre->Finish();
    settings.velocity = chassis.velocity;
    settings.angularVelocity = chassis.spin;
}

void Thrust::Aim(Chassis& chassis, Vec3 point, Vec3 direction, Vec3 groundVelocity, float kept) {
    along = direction;
    lever = Cross(point - chassis.center, direction);
    velocityGain = chassis.inverseMass * direction;
    spinGain = chassis.inverseInertia * lever;
    compliance = std::max(Dot(velocityGain, along) + Dot(spinGain, lever), 1e-9f);
    groundSpeed = Dot(groundVelocity, direction);
    Set(chassis, std::exchange(impulse, 0) * kept);
}

int Tyre::Passes(float speed) const {
    return std::clamp((speed < substepSpeed ? substepsBelow : substepsAbove) / 20, 3, 10);
}

float Tyre::Inertia() const { return std::max(wheel.mass * Square(wheel.radius) / 2 + wheel.drivetrainInertia, 0.01f); }

void Tyre::Begin(Chassis& chassis) {
    freeSpin = (spin * Inertia() + wheel.motorTorque * kStep) / (Inertia() + wheel.wheelDampingRate * kStep);
    if (!std::isfinite(freeSpin)) freeSpin = 0;
    spin = MoveTowards(freeSpin, 0, std::abs(wheel.brakeTorque) * kStep / Inertia());
    if (!hit) return;
    const Vec3 point = hit->point + up * wheel.forceAppPointDistance;
    support.Aim(chassis, point, hit->normal, groundVelocity, 1);
    traction.Aim(chassis, point, hit->forwardDir, groundVelocity, kKeptGrip);
    cornering.Aim(chassis, point, hit->sidewaysDir, groundVelocity, kKeptGrip);
}

void Tyre::Solve(Chassis& chassis) {
    if (!hit) return;
    SolveSuspension(chassis);
    const WheelFrictionCurve &forward = wheel.forwardFriction, &sideways = wheel.sidewaysFriction;
    const float load = std::min(support.impulse, kMostGrippingLoad * sprungMass * -kGravity.y * kStep);
    const Vec2 used = glm::abs(slip) / glm::max(Vec2{forward.extremumSlip, sideways.extremumSlip}, 0.001f);

    const float lean = Radians(wheel.camberAngle);
    const Vec2 grip = load * CamberGrip(lean, std::min(used.y, 1.f) * Sign(slip.y));
    const float drift = creep.y * kMendRate + kCamberThrust * lean * std::abs(rollingSpeed);
    SolveRolling(chassis, grip.x * PeakGrip(forward, used.x, used.y, wheel.slipCoupling));
    cornering.Set(chassis, GripImpulse(cornering.SpeedWithout(chassis) + drift, cornering.compliance,
                                       grip.y * PeakGrip(sideways, used.y, used.x, wheel.slipCoupling),
                                       sideways.extremumSlip * std::abs(rollingSpeed)));
    slip = Vec2{spin * wheel.radius - traction.Speed(chassis), cornering.Speed(chassis)} /
           std::max(std::abs(rollingSpeed), kSlipSpeedFloor);
}

/// The damper feels the body's speed towards the ground and not the ground's steps, so a kerb gives no kick.
void Tyre::SolveSuspension(Chassis& chassis) {
    const SuspensionSpring& spring = wheel.suspensionSpring;
    const float weight = sprungMass * -kGravity.y;
    const float rising = support.SpeedWithout(chassis);
    const float force = weight + wheel.barForce + spring.spring * (RestLength() - std::max(*length, 0.f));
    const float damping = spring.spring * kStep + spring.damper;
    const float sprung = (force - damping * rising) * kStep / (1 + damping * kStep * support.compliance);

    const float leastRising = *length > 0 ? -*length / kStep : std::min(-*length * kMendRate, kFastestPushOut);
    const float bottomed = (leastRising - rising) / support.compliance;
    support.Set(chassis, Clamp(std::max(sprung, bottomed), 0, kHardestLanding * weight * kStep));
}

/// Brake and tyre are solved as one: either the brake holds the wheel against the tyre, or it gives all it has.
void Tyre::SolveRolling(Chassis& chassis, float grip) {
    const float radius = wheel.radius, inertia = Inertia();
    const float speed = traction.SpeedWithout(chassis) + creep.x * kMendRate;
    const float peakSliding = wheel.forwardFriction.extremumSlip * std::abs(rollingSpeed);
    const float brake = std::abs(wheel.brakeTorque) * kStep + wheel.rollingResistance * support.impulse * radius;

    float impulse = GripImpulse(speed, traction.compliance, grip, peakSliding);
    const float toHold = impulse * radius - freeSpin * inertia;
    spin = 0;
    if (std::abs(toHold) > brake) {
        const float braked = freeSpin + std::copysign(brake, toHold) / inertia;
        impulse =
            GripImpulse(speed - braked * radius, traction.compliance + radius * radius / inertia, grip, peakSliding);
        spin = braked - impulse * radius / inertia;
    }
    traction.Set(chassis, impulse);
}

void Tyre::Finish() {
    angle = Wrap(angle + spin * kStep, 2 * kPi);
    if (!hit) return;
    hit->force = support.impulse / kStep;
    hit->forwardSlip = slip.x;
    hit->sidewaysSlip = slip.y;
    if (!groundBody) return;
    Body& ground = Body::Of(*groundBody);
    const Vec3 reaction = -(support.WorldImpulse() + traction.WorldImpulse() + cornering.WorldImpulse());
    ground.velocityChange += reaction / ground.Mass();
    ground.angularImpulse += Cross(hit->point - ground.WorldCenterOfMass(), reaction);
}

void Tyre::RollAlong() {
    spin = hit ? rollingSpeed / std::max(wheel.radius, 0.01f) : 0;
    slip = {};
    support = traction = cornering = {};
    Finish();
}

}  // namespace platform::simulation
