/*
 * Gives a kit car its lamps and makes it breakable: the body dents, glass and engine have health,
 * and bumpers and panels can work loose and come off. AddKitDamage puts the
 * VehicleDamageController on the root and then registers through SpareFromDents whatever must keep
 * its shape. Bumpers and panels both go through MakeDetachable and differ in their joints, which
 * Hanging describes. The car's wheels must be in place before AddKitDamage runs, since it goes
 * through them.
 */
#include "content/vehicles/kit_damage.h"

#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/car_controller.h"
#include "vehicle/damage/damage_controller.h"
#include "vehicle/damage/detachable_object.h"
#include "vehicle/lights/light_object.h"
#include "vehicle/wheel.h"

namespace content {
namespace {

using Torvik::CarLightType;
using Torvik::DetachableObject;
using Torvik::PartJoint;

CarLightType LightTypeOf(LampKind kind) {
    using enum CarLightType;
    // Indexed by the number of the LampKind, so the entries must keep that enum's order and a new
    // kind needs one here. The first two kinds share Main and so belong to the same switch.
    constexpr std::array kTypes{Main, Main, Brake, TurnLeft, TurnRight, Reverse};
    return kTypes[static_cast<std::size_t>(kind)];
}

Ref<Light> AddBeam(const BodyLamp& lamp) {
    const Ref<Light> beam = lamp.object->AddChild("Beam", kForward * 0.1f, Euler(6, 0, 0))->Add<Light>();
    beam->type = LightType::Spot;
    beam->color = lamp.glow;
    beam->intensity = 2;
    beam->range = 35;
    beam->spotAngle = 70;
    // The beam starts out dark, its whole object inactive; AddKitLamps hands it to the lamp's
    // LightObject.
    beam->Owner().SetActive(false);
    return beam;
}

Ref<DetachableObject> MakeDetachable(Object& part, const Bounds& bounds, float mass, float looseForce) {
    part.SetLayer(Layer::VehiclePart);
    // The box is 15% smaller than the part, which leaves some room between it and its neighbours.
    part.Add<BoxCollider>(bounds.Size() * 0.85f, bounds.Center())->friction = 0.5f;
    const Ref<DetachableObject> detachable = part.Add<DetachableObject>();
    detachable->Mass = mass;
    detachable->AngularDrag = 1;
    detachable->LooseForce = looseForce;
    // The force grows with the mass: 15000 for a bumper of 6 and 30000 for a panel of 12.
    detachable->BreakForce = mass * 2500;
    detachable->DamageCheckPoints = {bounds.Center()};
    return detachable;
}

/// A hinge that swings from shut to `angle`, and that the wind tears off above `tearSpeed` m/s.
PartJoint Hanging(Vec3 anchor, Vec3 axis, float angle, float tearSpeed) {
    // The limits are sorted so that the angle may have either sign: -16 gives -16 to 0, and 16
    // gives 0 to 16. Shut, at 0, is always one of the two ends.
    return {.hingeAnchor = anchor,
            .hingeAxis = axis,
            .useLimits = true,
            .minLimit = std::min(angle, 0.f),
            .maxLimit = std::max(angle, 0.f),
            .bounciness = 0.3f,
            .UseDetachSpeed = true,
            .maxDetachSpeed = tearSpeed,
            .DetachTime = 3};
}

/// It comes away at one end, and drags.
void LoosenBumper(const BodyBumper& bumper) {
    if (!bumper.object || bumper.bounds.Empty()) return;
    // `end` reaches 80% of the way from the middle to the bumper's tip, so the outer check points
    // and the hinges lie a little inside it.
    const Vec3 middle = bumper.bounds.Center(), end = kRight * bumper.bounds.Extents().x * 0.8f;
    const Ref<DetachableObject> part = MakeDetachable(*bumper.object, bumper.bounds, 6, 14);
    part->DamageCheckPoints = {middle - end, middle, middle + end};
    // One hinge for each end, with mirrored angles: turning by -16 about the left one lowers the
    // right end, and 16 about the right one lowers the left, so the free end drops in either case.
    part->Joints = {Hanging(middle - end, kForward, -16, 14), Hanging(middle + end, kForward, 16, 14)};
}

/// Its catch gives, and it springs ajar.
void LoosenPanel(const HingedPanel& panel) {
    if (!panel.object) return;
    // The anchor is the panel's own origin, so the panel must be modelled with its origin on the
    // hinge line.
    PartJoint hinge = Hanging({}, panel.axis, panel.openAngle, 26);
    hinge.useSpring = true;
    hinge.springDamper = 4;
    hinge.springForce = hinge.springForceMaxSpeed = 150;
    // The spring holds the panel partly open, and further open at speed. With an open angle of 60
    // the targets are 24 and 36, both within the hinge's limits.
    hinge.springTargetPosition = panel.openAngle * 0.4f;
    hinge.springTargetPositionMaxSpeed = panel.openAngle * 0.6f;
    MakeDetachable(*panel.object, panel.bounds, 12, 12)->Joints = {hinge};
}

}  // namespace

// Excludes an object from the search for meshes and colliders as well as from deforming. It does
// nothing for a null object or a vehicle without a damage controller, so calls made before
// AddKitDamage have no effect.
void SpareFromDents(Object& vehicle, Ref<Object> object) {
    const Ref<Torvik::VehicleDamageController> damage = vehicle.Get<Torvik::VehicleDamageController>();
    if (!damage || !object) return;
    damage->IgnoreFindInChildsMeshesAndColliders.push_back(object);
    damage->IgnoreDeformMeshes.push_back(object->Get<MeshRenderer>());
}

void AddKitLamps(Object& vehicle, const std::vector<BodyLamp>& lamps) {
    vehicle.Add<Torvik::CarLighting>();
    for (const BodyLamp& lamp : lamps) {
        const auto light = lamp.object->Add<Torvik::LightObject>();
        light->CarLightType = LightTypeOf(lamp.kind);
        light->SelectedColor = lamp.glow;
        light->Intensity = lamp.kind == LampKind::Tail ? 0.9f : 1.6f;
        light->IsSoftSwitch = true;
        light->OnSwitchSpeed = 20;
        light->OffSwitchSpeed = 8;
        light->Health = 2.5f;
        if (lamp.kind == LampKind::Head) light->LightGO = AddBeam(lamp);
    }
}

void AddKitDamage(Torvik::CarController& car, const Body& body) {
    // The controller has to come first, because the SpareFromDents calls below look it up on the
    // root.
    const auto damage = body.root->Add<Torvik::VehicleDamageController>();
    damage->MaxCollisionMagnitude = 35;
    damage->MaxDeformRadiusInMaxMag = 2.6f;
    damage->DeformMultiplier = 0.7f;
    damage->NoiseSize = 4;
    damage->DamageDistanceCurve = Curve::Smooth({{0, 1}, {0.3f, 0.45f}, {1, 0}});
    for (const Ref<Object>& object : body.rigid) SpareFromDents(*body.root, object);
    if (body.standIn) damage->DentAlong.push_back(body.standIn);
    // The wheels are spared so that they stay round and keep rolling after a crash.
    for (const Ref<Torvik::Wheel>& wheel : car.Wheels) SpareFromDents(*body.root, &wheel->Owner());

    car.EngineDamageableObject = body.engine->Add<Torvik::DamageableObject>();
    car.EngineDamageableObject->Health = 18;
    for (const Ref<Object>& pane : body.glass) pane->Add<Torvik::GlassDO>()->Health = 2;
    LoosenBumper(body.frontBumper);
    LoosenBumper(body.rearBumper);
    // Loosening skips a panel or bumper that the body lacks, so every entry can be passed on
    // without a check.
    for (const HingedPanel& panel : body.panels) LoosenPanel(panel);
}

}  // namespace content
