#include "content/vehicles/chassis.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace content {
namespace {

/// The rear tyres hold a little longer than the front ones, so that a car runs wide before it spins.
constexpr float kRearGripMargin = 1.1f;

float RearAxlesAt(const Body& body) { return (body.wheels[2].position.z + body.wheels.back().position.z) / 2; }

/// A wheel's part of something of which the front axle takes `frontShare`.
float ShareOf(const Body& body, const BodyWheel& wheel, float frontShare) {
    return wheel.axle == 0 ? frontShare / 2 : (1 - frontShare) / (body.wheels.size() - 2);
}

/// Of a solid box a little smaller than the body: most of a vehicle's mass lies towards its middle.
Vec3 InertiaOf(float mass, Vec3 size) {
    const Vec3 squared = size * size * (0.8f * mass / 12);
    return {squared.y + squared.z, squared.x + squared.z, squared.x + squared.y};
}

}  // namespace

Ref<Rigidbody> AddChassis(const VehicleSpec& spec, const Body& body) {
    const Ref<Rigidbody> chassis = body.root->Add<Rigidbody>();
    chassis->mass = spec.mass;
    chassis->centerOfMass =
        Vec3{0, spec.weightHeight, Lerp(RearAxlesAt(body), body.wheels[0].position.z, spec.frontWeight)};
    chassis->inertiaTensor = InertiaOf(spec.mass, body.bounds.Size());
    chassis->angularDrag = 0.2f;
    for (const MeshPtr& hull : body.hulls) body.root->AddChild("Hull")->Add<MeshCollider>(hull, true)->friction = 0.25f;
    return chassis;
}

float LoadOn(const VehicleSpec& spec, const Body& body, const BodyWheel& wheel) {
    return spec.mass * ShareOf(body, wheel, spec.frontWeight);
}

float BrakeTorqueOf(const VehicleSpec& spec, const Body& body, const BodyWheel& wheel) {
    const float shifted = spec.grip * spec.weightHeight / (body.wheels[0].position.z - RearAxlesAt(body));
    return spec.mass * -kGravity.y * spec.braking * wheel.radius * ShareOf(body, wheel, spec.frontWeight + shifted);
}

Ref<WheelCollider> AddWheelCollider(const VehicleSpec& spec, const Body& body, const BodyWheel& wheel) {
    const Ref<WheelCollider> collider = body.root->AddChild("Wheel", wheel.position)->Add<WheelCollider>();
    const SuspensionSpec& suspension = spec.suspension;
    const float load = LoadOn(spec, body, wheel), pulse = 2 * kPi * suspension.frequency;
    collider->radius = wheel.radius;
    collider->mass = 200 * Square(wheel.radius);
    collider->center = kUp * (suspension.travel / 2);
    collider->suspensionDistance = suspension.travel;
    collider->suspensionSpring = {.spring = load * Square(pulse), .damper = 2 * suspension.damping * load * pulse};
    collider->forceAppPointDistance = spec.weightHeight * 0.35f;

    const float sideGrip = spec.grip * (wheel.axle == 0 ? 1 : kRearGripMargin);
    collider->forwardFriction = {0.22f, spec.grip * 1.12f, 0.55f, spec.grip * 0.9f};
    collider->sidewaysFriction = {wheel.axle == 0 ? 0.16f : 0.13f, sideGrip, 0.32f, sideGrip * 0.92f};
    return collider;
}

}  // namespace content
