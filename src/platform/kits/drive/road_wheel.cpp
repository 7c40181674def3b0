/*
 * Feeds tuning, ground and load into a wheel collider, and poses the visible wheel from the
 * result. Align writes the friction curves that TorqueLimit later reads, so a torque limit
 * reflects the most recent Align.
 */
#include "platform/kits/drive/road_wheel.h"

#include "platform/scene/object.h"

namespace platform {
namespace {

/// The grip lost by a tyre at twice its rated load. It is why the stiffer end of a car lets go first.
constexpr float kLoadSensitivity = 0.12f;

WheelFrictionCurve Tuned(WheelFrictionCurve curve, TyreFriction tuning, float gripScale) {
    // Stiffness 2 reaches the peak at half the slip. The floor keeps a zero or negative tuning
    // from dividing by zero or flipping the curve.
    const float stiffness = std::max(tuning.stiffness, 0.05f);
    curve.extremumSlip /= stiffness;
    curve.asymptoteSlip /= stiffness;
    curve.stiffness = std::max(tuning.grip, 0.f) * gripScale;
    return curve;
}

}  // namespace

void RoadWheel::Awake() {
    home = Owner().LocalPosition();
    // Align scales these untouched copies on each call; scaling the collider's own curves would
    // compound the tuning step after step.
    stockForward = WheelCollider->forwardFriction;
    stockSideways = WheelCollider->sidewaysFriction;
}

void RoadWheel::Align(float steer, float lean, float gripScale) {
    platform::WheelCollider& collider = *WheelCollider;
    if (const auto hit = collider.GetGroundHit()) {
        if (footingOf) footing = footingOf(*hit);
        // At twice the rated load the factor is 0.88, and it stops falling at 2.5 times, at 0.82.
        // In the air the last footing is kept, but does not scale the grip.
        gripScale *= footing.grip * (1 - kLoadSensitivity * Clamp(hit->force / ratedLoad - 1, -1, 1.5f));
    }
    collider.forwardFriction = Tuned(stockForward, longitudinal, gripScale);
    collider.sidewaysFriction = Tuned(stockSideways, lateral, gripScale);
    collider.center.x = Frontoffset * Side();
    collider.steerAngle = steer;
    collider.camberAngle = -camber * Side() - lean;
}

float RoadWheel::TorqueLimit() const {
    const auto hit = WheelCollider->GetGroundHit();
    const WheelFrictionCurve& curve = WheelCollider->forwardFriction;
    return hit ? hit->force * curve.extremumValue * curve.stiffness * WheelCollider->radius : 0;
}

float RoadWheel::Skid() const {
    const auto hit = WheelCollider->GetGroundHit();
    if (!hit) return 0;
    // At a crawl a tyre scrubs round a corner without smoke or squeal.
    const float pace = InverseLerp(6, 14, std::abs(Spin()) * WheelCollider->radius);
    // Forward slip is not scaled by pace, so wheelspin from a standstill still counts.
    return std::max(InverseLerp(0.28f, 0.7f, std::abs(hit->forwardSlip)),
                    InverseLerp(0.19f, 0.45f, std::abs(hit->sidewaysSlip)) * pace);
}

void RoadWheel::LateUpdate() {
    const Pose pose = WheelCollider->GetWorldPose();
    const Quat hub = Owner().Rotation() * Euler(0, WheelCollider->steerAngle, WheelCollider->camberAngle);
    model->SetPose({pose.position, hub});
    // Taking the hub's steer and camber out of the collider's pose leaves just the roll for the
    // child.
    spinner->SetLocalRotation(Inverse(hub) * pose.rotation);
}

float WheelGroup::Spin() const {
    float sum = 0;
    for (const Ref<RoadWheel>& wheel : wheels) sum += wheel->Spin();
    // The group must hold at least one wheel, or this divides by zero.
    return sum / wheels.size();
}

}  // namespace platform
