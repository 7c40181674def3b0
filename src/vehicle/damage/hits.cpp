// What one hit does to a vehicle.

#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/damage/damage_controller.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/damage/detachable_object.h"

namespace Torvik {
namespace {

constexpr float kLeastImpact = 0.02f;

Vec3 CenterOf(const DamageableObject& part) { return part.Owner().TransformPoint(part.LocalCenterPoint); }

}  // namespace

void VehicleDamageController::DoSetDamage(const DamageData& data) {
    const Vec3 force = ClampLength(data.DamageForce, MaxCollisionMagnitude);
    const Vec3 direction = Normalized(force);
    // Both factors measure how squarely the hit aims: along the surface normal and straight at the
    // centre, impact is 1 * (1 + 1) * 0.3 = 0.6; pointing straight away from the centre, it is 0.
    const float squareness = Clamp01(Dot(data.SurfaceNormal, direction));
    const float impact = squareness * (Dot(direction, Normalized(CenterPoint() - data.DamagePoint)) + 1) * 0.3f;
    if (!(impact > kLeastImpact)) return;

    const float strength = Length(force) * DamageFactor * data.MassFactor;
    // The radius grows with strength: MaxDeformRadiusInMaxMag 0.5, MaxCollisionMagnitude 20 and
    // strength 10 give 0.25.
    const Blow blow{.point = data.DamagePoint,
                    .push = force * (DamageFactor * impact * 0.01f * DeformMultiplier),
                    .radius = MaxDeformRadiusInMaxMag * strength / MaxCollisionMagnitude,
                    .force = strength * impact};
    CollectMeshes();
    for (DamageMeshData& entry : DamageableMeshes)
        if (entry.Transform && entry.Transform->IsActive()) Dent(entry, blow);
    // Health damage is just noted here, and dents wait for FinalizeDamage to be shown, while
    // moving and loosening act at once. Listeners of OnDamageAction therefore still see the health
    // from before this hit.
    HarmParts(blow, data.DamageMultiplier);
    MoveParts(blow);
    LoosenParts(blow);
    OnDamageAction.SafeInvoke(data);
    NeedFinalizeInThisFrame = true;
}

std::optional<float> VehicleDamageController::Falloff(const Blow& blow, Vec3 offset) const {
    // The curve gets the squared share, so half the radius reads it at 0.25. A zero radius divides
    // to infinity or NaN, both of which fail the test and count as out of reach.
    const float share = SquaredLength(offset) / Square(blow.radius);
    return share < 1 ? std::optional(DamageDistanceCurve.Evaluate(share)) : std::nullopt;
}

void VehicleDamageController::Dent(DamageMeshData& entry, const Blow& blow) {
    const Vec3 point = entry.Transform->InverseTransformPoint(blow.point);
    if (!(entry.Mesh ? entry.Mesh : entry.Initial)->bounds.Grown(blow.radius / 2).Contains(point)) return;
    // The first dent makes a copy, so Initial stays whole for repair and for RenewNormals.
    if (!entry.Mesh) entry.Mesh = std::make_shared<Mesh>(*entry.Initial);
    const Vec3 push = entry.Transform->InverseTransformDirection(blow.push);
    for (Vec3& vertex : entry.Mesh->vertices) {
        const std::optional<float> falloff = Falloff(blow, vertex - point);
        if (!falloff) continue;
        // Vertices at the same position get the same falloff and noise, so seams of doubled
        // vertices stay closed.
        const float noise = UseNoise ? PerlinNoise(NoiseSize * vertex.x, NoiseSize * vertex.y) + 0.5f : 1;
        vertex += push * (*falloff * noise);
        entry.Damaged = true;
    }
}

void VehicleDamageController::HarmParts(const Blow& blow, float share) {
    for (auto& [part, damage] : DamageableObjects) {
        if (!part || part->IsDead()) continue;
        // Hits gathered before FinalizeDamage do not add up: after 10 and then 4, the part takes
        // 10.
        if (const auto falloff = Falloff(blow, CenterOf(*part) - blow.point))
            damage = std::max(damage, blow.force * *falloff * share);
    }
}

void VehicleDamageController::MoveParts(const Blow& blow) {
    for (const Ref<MoveableDO>& part : MoveObjects) {
        if (!part || part->IsDead()) continue;
        if (const auto falloff = Falloff(blow, CenterOf(*part) - blow.point))
            part->MoveObject(part->Owner().InverseTransformDirection(blow.push) * *falloff);
    }
}

void VehicleDamageController::LoosenParts(const Blow& blow) {
    for (const Ref<DetachableObject>& part : DetachableObjects) {
        if (!part) continue;
        const Vec3 point = part->Owner().InverseTransformPoint(blow.point);
        // Each check point in reach sends its own force, so falloffs of 0.5 and 0.3 under a force
        // of 10 deal 5 and then 3.
        for (Vec3 checkPoint : part->DamageCheckPoints)
            if (const auto falloff = Falloff(blow, checkPoint - point)) part->SetDamageForce(blow.force * *falloff);
    }
}

void VehicleDamageController::FinalizeDamage() {
    for (DamageMeshData& entry : DamageableMeshes) {
        if (!std::exchange(entry.Damaged, false)) continue;
        if (CalculateNormals && entry.Renderer) entry.RenewNormals();
        entry.Show();
    }
    // The amount is zeroed even for a part that is gone, and before SetDamage runs its listeners.
    for (auto& [part, damage] : DamageableObjects)
        if (const float taken = std::exchange(damage, 0); part && taken > 0) part->SetDamage(taken);
}

void VehicleDamageController::DamageMeshData::RenewNormals() const {
    Mesh->RecalculateNormals();
    // Vertices that no hit has moved are exact copies, so exact comparison finds them and gives
    // them back their initial normals in place of the recalculated ones.
    for (std::size_t i = 0; i < Initial->normals.size(); ++i)
        if (Mesh->vertices[i] == Initial->vertices[i]) Mesh->normals[i] = Initial->normals[i];
}

void VehicleDamageController::DamageMeshData::Show() const {
    if (Mesh) Mesh->Commit();
    // Without a copy this shows Initial, which is how FinishRepair undoes the dents.
    const MeshPtr& shown = Mesh ? Mesh : Initial;
    if (Renderer) Renderer->mesh = shown;
    if (MeshCollider) MeshCollider->SetMesh(shown);
}

}  // namespace Torvik
