// The half of the drivetrain that points the wheels and keeps the car in hand.
#include "platform/kits/drive/drivetrain.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace platform {
namespace {

constexpr float kSlipAllowance = 3.5f;  ///< degrees of lock beyond the tightest turn that the tyres can hold
constexpr float kSteadySlide = 3;       ///< degrees that any hard corner has, and no aid answers
constexpr float kBumpSteer = 0.25f;     ///< degrees of toe over the whole travel, for each degree of caster
constexpr float kYawSpring = 0.1f;      ///< rad/s² for each degree of slide
constexpr float kYawDamper = 3;         ///< per second

float Beyond(float value, float threshold) { return value - Clamp(value, -threshold, threshold); }

}  // namespace

float Drivetrain::SlideAngle() const {
    const Vec3 velocity = body->GetPointVelocity(Owner().TransformPoint({0, 0.3f, -wheelbase / 2}));
    const float angle = Degrees(std::atan2(Dot(velocity, Owner().Right()), std::abs(forwardSpeed)));
    return angle * InverseLerp(1, 5, forwardSpeed);
}

float Drivetrain::SteerAngle() const {
    const float curvature = grip * -kGravity.y / std::max(Square(forwardSpeed), 1.f);
    const float lock = std::min(Degrees(std::atan(wheelbase * curvature)) + kSlipAllowance, steerLock);
    const float slide = Beyond(SlideAngle(), kSteadySlide);
    // Steering into a slide may use all the lock that the slide calls for.
    const float reach = lock + (command.steer * slide > 0 ? std::abs(slide) * (1 - aids.countersteer) : 0);
    return Clamp(command.steer * reach + slide * aids.countersteer, -steerLock, steerLock);
}

void Drivetrain::StepWheels(int index, float steerAngle) {
    const WheelGroup& group = wheelGroups[index];
    const float tangent = std::tan(Radians(steerAngle));
    for (const Ref<RoadWheel>& wheel : group.wheels) {
        const bool inner = wheel->Side() * steerAngle > 0;
        const float steer = group.ackermann && inner
                                ? Degrees(std::atan2(tangent, 1 - std::abs(tangent) * track / wheelbase))
                                : steerAngle;
        const float rise = index == kRear ? wheel->WheelCollider->Compression() - 0.5f : 0;
        const float toe = group.toeAngle - group.casterAngle * kBumpSteer * rise;
        wheel->Align(steer + toe * wheel->Side(), group.casterAngle * std::sin(Radians(steer)),
                     index == kFront ? aids.frontGrip : aids.rearGrip);
    }
    StepAntiRollBars(group);
}

void Drivetrain::StepAntiRollBars(const WheelGroup& group) {
    for (std::size_t i = 0; i < group.wheels.size(); i += 2) {
        WheelCollider &left = *group.wheels[i]->WheelCollider, &right = *group.wheels[i + 1]->WheelCollider;
        left.barForce = group.antiRollBarForce * (left.Compression() - right.Compression());
        right.barForce = -left.barForce;
    }
}

/// Turns the nose back towards the way that the car is going. The hand brake is allowed most of its slide.
void Drivetrain::StepStability() {
    if (!std::ranges::all_of(wheelGroups, [](auto& group) {
            return std::ranges::any_of(group.wheels, [](auto& wheel) { return wheel->WheelCollider->IsGrounded(); });
        }))
        return;
    const float slide = Beyond(SlideAngle(), 2 * kSteadySlide);
    const float yawRate = Dot(body->angularVelocity, Owner().Up());
    const float widening = yawRate * slide < 0 ? yawRate * InverseLerp(0, 25, std::abs(slide)) : 0;
    const float firmness = aids.stability * Lerp(1, 0.15f, command.handbrake);
    const float correction = Clamp(slide, -15, 15) * kYawSpring - widening * kYawDamper;
    body->AddTorque(Owner().Up() * correction * firmness, ForceMode::Acceleration);
}

}  // namespace platform
