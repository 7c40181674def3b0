#include "platform/physics/backend/body.h"
#include "platform/physics/backend/casts.h"
#include "platform/physics/backend/tyre.h"
#include "platform/physics/collision.h"
#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace platform::simulation {
namespace {

constexpr float kTyreGive = 0.02f;        ///< metres beyond its travel at which a wheel still touches
constexpr float kSteepestGround = 0.35f;  ///< cosine, against the suspension's axis
constexpr float kLightestGround = 0.1f;   ///< share of the vehicle's mass; a lighter body would be shot away
constexpr float kSuddenTurn = 0.97f;      ///< cosine between two steps' normals
constexpr float kNormalTurnPerStep = 0.1f;
constexpr float kStandingSpeed = 0.3f;  ///< m/s
constexpr float kMostCreep = 0.01f;     ///< metres

bool CanStandOn(const Presence& ground, const Body& body) {
    if (ground.kind != Presence::kSolid || ground.body == &body) return false;
    if (!LayersCollide(ground.layer, body.presence.layer)) return false;
    if (!ground.body) return true;
    const bool firm = ground.body->settings.isKinematic || ground.body->Mass() > kLightestGround * body.Mass();
    return firm && body.rigid.checkCollideWith(&ground.body->rigid);
}

/// Shares out the mass as evenly as balances it about its centre.
void ShareMass(const Body& body) {
    const Vec3 center = body.WorldCenterOfMass();
    const Vec3 right = body.GetPose().rotation * kRight, forward = body.GetPose().rotation * kForward;
    const auto place = [&](const Tyre* tyre) {
        return Vec2{Dot(tyre->mount - center, right), Dot(tyre->mount - center, forward)};
    };
    const float even = 1 / static_cast<float>(body.tyres.size());
    Vec2 middle;
    for (const Tyre* tyre : body.tyres) middle += place(tyre) * even;
    glm::mat2 spread{0.01f};  // not zero, for wheels that stand in one line
    for (const Tyre* tyre : body.tyres) spread += glm::outerProduct(place(tyre) - middle, place(tyre) - middle);
    const Vec2 lean = glm::inverse(spread) * -middle;

    float total = 0;
    for (Tyre* tyre : body.tyres)
        total += tyre->sprungMass = std::max(even + glm::dot(lean, place(tyre) - middle), even / 10);
    for (Tyre* tyre : body.tyres) tyre->sprungMass *= body.Mass() / total;
}

}  // namespace

void FindGround(Body& body) {
    if (body.tyres.empty()) return;
    for (Tyre* tyre : body.tyres) tyre->FindGround(body);
    ShareMass(body);
}

void Tyre::FindGround(const Body& body) {
    const Pose pose = wheel.Owner().GetPose();
    up = pose.rotation * kUp;
    mount = pose.position + pose.rotation * wheel.center;
    previousLength = length.value_or(RestLength());

    // From the top of the tyre, so that a wheel that has sunk into the ground still finds it.
    const RaycastHit ground =
        CastRay(mount + up * wheel.radius, -up, 2 * wheel.radius + wheel.suspensionDistance + kTyreGive,
                [&body](const Presence& presence, const Part&) { return CanStandOn(presence, body); });
    if (!ground || Dot(ground.normal, up) < kSteepestGround) return LeaveGround();

    const float steer = Radians(wheel.steerAngle);
    const Vec3 axle = pose.rotation * Vec3{std::cos(steer), 0, -std::sin(steer)};
    const Vec3 normal = EasedNormal(ground.normal);
    const Vec3 forward = Normalized(Cross(axle, normal));
    hit = WheelHit{ground.collider, ground.point, normal, forward, Cross(normal, forward)};
    length = ground.distance - 2 * wheel.radius;
    groundBody = ground.rigidbody;
    groundVelocity = groundBody ? Body::Of(*groundBody).PointVelocity(ground.point) : Vec3{};
    TrackCreep(body.PointVelocity(ground.point + up * wheel.forceAppPointDistance) - groundVelocity);
}

void Tyre::LeaveGround() {
    hit.reset();
    length = wheel.suspensionDistance;
    slip = creep = {};
    support = traction = cornering = {};
}

/// A tyre rolls over the bevel of a kerb, where a ray would take it for a ramp. So a sudden new slope counts only
/// once it has been met twice, and then by degrees.
Vec3 Tyre::EasedNormal(Vec3 normal) {
    const bool sudden = Dot(normal, std::exchange(lastNormal, normal)) < kSuddenTurn;
    if (!hit) return Dot(normal, up) < kSuddenTurn ? Normalized(MoveTowards(up, normal, kNormalTurnPerStep)) : normal;
    return sudden ? hit->normal : Normalized(MoveTowards(hit->normal, normal, kNormalTurnPerStep));
}

/// Joints and contacts move the body after the wheels have been solved. Remembering by how much lets a standing tyre
/// take it back, where it would otherwise give way a little in every step.
void Tyre::TrackCreep(Vec3 velocity) {
    rollingSpeed = Dot(velocity, hit->forwardDir);
    const Vec2 sliding{rollingSpeed - spin * wheel.radius, Dot(velocity, hit->sidewaysDir)};
    const bool standing = std::abs(rollingSpeed) < kStandingSpeed && Length(sliding) < kStandingSpeed;
    creep = standing ? ClampLength(creep + sliding * kPhysicsStep, kMostCreep) : Vec2{};
}

}  // namespace platform::simulation
