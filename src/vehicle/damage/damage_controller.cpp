/*
 * Lists what can be damaged on a vehicle, then turns its collisions into hits and applies them a
 * few at a time. TakeContact filters a collision and splits it into entries of DamageQueue;
 * CheckDamageQueue takes them out in order, hands them to DoSetDamage and finalizes once per
 * batch. New collisions are worked on at once, while lasting ones wait for the next physics step.
 * Nothing is queued until Start has finished its lists and set IsInited.
 */
#include "vehicle/damage/damage_controller.h"

#include <numeric>

#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/damage/detachable_object.h"
#include "vehicle/vehicle_controllers.h"

namespace Torvik {
namespace {

constexpr float kImpulseScale = 0.001f;

bool Lists(const auto& list, const auto& item) { return std::find(list.begin(), list.end(), item) != list.end(); }

}  // namespace

Ref<Rigidbody> VehicleDamageController::RB() const { return Owner().Get<Rigidbody>(); }

Ref<VehicleControllers> VehicleDamageController::VehicleController() const { return Owner().Get<VehicleControllers>(); }

void VehicleDamageController::Start() {
    // An incomplete vehicle has reported its fault already.
    if (VehicleController() && !VehicleController()->Enabled()) return SetEnabled(false);
    if (!RB()) return SetEnabled(false);
    InitialMass = RB()->mass;
    CollectMeshes();
    // Finding no renderer is only logged: mesh colliders and parts can still take damage.
    if (std::ranges::none_of(DamageableMeshes, [](const DamageMeshData& entry) { return bool(entry.Renderer); }))
        LogError("DeformMeshes not found (Maybe the 'Read/Write Enabled' checkbox is disabled)");
    CollectParts();
    FindCenter();
    IsInited = true;
}

bool VehicleDamageController::IsExcluded(const Object& object) const {
    return std::ranges::any_of(IgnoreFindInChildsMeshesAndColliders,
                               [&](auto& excluded) { return excluded && object.IsBelow(*excluded); });
}

void VehicleDamageController::CollectMeshes() {
    Owner().Walk([&](Object& object) {
        if (IsExcluded(object)) return;
        Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
        // The Listed tests let this run again later without adding a mesh twice.
        if (renderer && renderer->mesh && !Lists(IgnoreDeformMeshes, renderer) && !Listed(renderer))
            DamageableMeshes.push_back({.Transform = &object,
                                        .Renderer = renderer,
                                        .Initial = renderer->mesh,
                                        .Along = Lists(DentAlong, renderer)});
        // Colliders get entries of their own, without a renderer, so the collision shape is dented
        // separately from the visible mesh.
        for (const Ref<MeshCollider>& collider : object.GetAll<MeshCollider>())
            if (collider->GetMesh() && !Lists(IgnoreDeformColliders, collider) && !Listed(collider))
                DamageableMeshes.push_back({&object, nullptr, collider, collider->GetMesh()});
    });
}

bool VehicleDamageController::Listed(const Ref<MeshRenderer>& renderer) const {
    return std::ranges::any_of(DamageableMeshes,
                               [&](const DamageMeshData& entry) { return entry.Renderer == renderer; });
}

bool VehicleDamageController::Listed(const Ref<MeshCollider>& collider) const {
    return std::ranges::any_of(DamageableMeshes,
                               [&](const DamageMeshData& entry) { return entry.MeshCollider == collider; });
}

void VehicleDamageController::CollectParts() {
    DetachableObjects = Owner().GetAllInChildren<DetachableObject>();
    MoveObjects = Owner().GetAllInChildren<MoveableDO>(Inactive::Include);
    // Appends, so a second call would list the parts twice.
    for (const Ref<DamageableObject>& part : Owner().GetAllInChildren<DamageableObject>())
        DamageableObjects.push_back({part});
}

// Averages the meshes in the vehicle's space, weighted by their vertex counts: 100 vertices around
// x = 1 and 300 around x = 2 give 1.75. Without any usable vertices the centre stays at the
// vehicle's origin.
void VehicleDamageController::FindCenter() {
    Vec3 sum{};
    float count = 0;
    for (const DamageMeshData& entry : DamageableMeshes) {
        const std::vector<Vec3>& vertices = entry.Initial->vertices;
        if (vertices.empty() || entry.Along) continue;
        const float weight = vertices.size();
        const Vec3 mean = std::accumulate(vertices.begin(), vertices.end(), Vec3{}) / weight;
        sum += Owner().InverseTransformPoint(entry.Transform->TransformPoint(mean)) * weight;
        count += weight;
    }
    if (count > 0) LocalCenterPoint = sum / count;
}

// What has fallen off is no longer below the vehicle, and would outlive it.
void VehicleDamageController::OnDestroy() {
    for (const Ref<DetachableObject>& part : DetachableObjects)
        if (part && part->IsDetached) part->Owner().Destroy();
}

float VehicleDamageController::MassFactorOf(const Collision& collision) const {
    if (!collision.rigidbody || collision.rigidbody->isKinematic) return 1;
    const float ratio = collision.rigidbody->mass / RB()->mass;
    // Against something a twenty-fifth of the vehicle's mass, the factor is sqrt(0.04) = 0.2.
    // Above a tenth the hit counts in full, as it does against fixed or kinematic things.
    return ratio <= 0.1f ? std::sqrt(ratio) : 1;
}

void VehicleDamageController::TakeContact(const Collision& collision, bool fromStayCollistion) {
    const Ref<VehicleControllers> vehicle = VehicleController();
    // The length is tested before the hits are added, so the queue can pass its maximum by the
    // contacts of one collision.
    if (!IsInited || std::ssize(DamageQueue) > MaxDamageQueueCount || (vehicle && !vehicle->IsLocalVehicle)) return;
    const Vec3 impulse = ClampLength(collision.impulse * kImpulseScale, MaxImpulseMagnitude);
    // A vehicle that is being crushed hardly moves, so its relative velocity would show no damage.
    // A lasting contact therefore uses the scaled impulse when that is at least as large.
    const bool pressed = fromStayCollistion && Length(impulse) >= Length(collision.relativeVelocity);
    const Vec3 force = pressed ? impulse : collision.relativeVelocity;
    // With a DamageFactor of 1, a touch at 0.8 m/s is dropped here.
    if (Length(force) * DamageFactor <= 1) return;

    const int count = std::min<int>(collision.contacts.size(), MaxContactPoints);
    for (int i = 0; i < count; ++i) {
        const auto [point, normal] = collision.contacts[i];
        // In a lasting contact the force may point away from the centre; flipping it together with
        // the normal makes the dent go inwards.
        const float inward = fromStayCollistion && Dot(force, point - CenterPoint()) > 0 ? -1 : 1;
        // The shares add up to one: seven contacts with a MaxContactPoints of 3 give three hits of
        // a third each. Without contacts the loop does not run, so nothing is divided by zero.
        DamageQueue.push_back({point, force * inward, (pressed ? Normalized(force) : normal) * inward,
                               MassFactorOf(collision), 1.f / count});
    }
    if (EnableLogAndGizmo) LogInfo("{} {}", pressed ? "impuls" : "relativeVelocity", Length(force));
    if (!fromStayCollistion) CheckDamageQueue();
}

void VehicleDamageController::CheckDamageQueue() {
    for (int i = 0; i < MaxContactPoints && !DamageQueue.empty(); ++i) {
        // Must be a copy, since pop_front destroys the entry before the hit is used.
        const DamageData hit = DamageQueue.front();
        DamageQueue.pop_front();
        DoSetDamage(hit);
    }
    // Clears the request before acting on it, so later checks do not finalize again without a new
    // one.
    if (std::exchange(NeedFinalizeInThisFrame, false)) FinalizeDamage();
}

}  // namespace Torvik
