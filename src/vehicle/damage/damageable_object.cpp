/*
 * Keeps a part's health and turns damage, death and repair into events. A living part goes from
 * SetDamage or Kill to Death, which fires OnDeathAction and then the DoDeath hook; RestoreObject
 * leads back to full health. Awake must have stored InitHealth first, since the percentage and the
 * repair are measured against it.
 */
#include "vehicle/damage/damageable_object.h"

#include <numeric>

#include "platform/render/mesh_renderer.h"

namespace Torvik {

void DamageableObject::Awake() {
    InitDamageObject();
    CalculateLocalCenterPoint();
}

void DamageableObject::InitDamageObject() {
    // A second call must not take a damaged Health for the full value.
    if (std::exchange(IsInited, true)) return;
    InitHealth = Health;
    HealthPercent = 1;
}

Vec3 DamageableObject::CalculateLocalCenterPoint() {
    // The flag is set even when no mesh is found, so the zero result is kept too.
    if (std::exchange(LocalCenterPointIsCalculated, true)) return LocalCenterPoint;
    const Ref<MeshRenderer> renderer = Owner().Get<MeshRenderer>();
    if (renderer && renderer->mesh && !renderer->mesh->vertices.empty()) {
        const std::vector<Vec3>& vertices = renderer->mesh->vertices;
        LocalCenterPoint = std::accumulate(vertices.begin(), vertices.end(), Vec3{}) / float(vertices.size());
    }
    return LocalCenterPoint;
}

void DamageableObject::SetDamage(float damage) {
    if (IsDead()) return;
    damage = GetClampedDamage(damage);
    Health -= damage;
    // With InitHealth 80, a first hit of 20 leaves 60 and a share of 0.75. Health may end below
    // zero, and a repair then reports more than InitHealth.
    HealthPercent = InverseLerp(0, InitHealth, Health);
    OnChangeHealthAction.SafeInvoke(-damage);
    if (IsDead()) Death();
}

void DamageableObject::Kill() {
    if (IsDead()) return;
    OnChangeHealthAction.SafeInvoke(-Health);
    Health = HealthPercent = 0;
    Death();
}

void DamageableObject::Death() {
    OnDeathAction.SafeInvoke();
    DoDeath();
}

void DamageableObject::RestoreObject() {
    const float lost = InitHealth - Health;
    if (lost == 0) return;
    Health = InitHealth;
    HealthPercent = 1;
    OnChangeHealthAction.SafeInvoke(lost);
}

void GlassDO::InitDamageObject() {
    DamageableObject::InitDamageObject();
    Renderer = Owner().Get<MeshRenderer>();
}

void GlassDO::DoDeath() {
    if (Renderer) Renderer->SetEnabled(false);
}

void GlassDO::RestoreObject() {
    DamageableObject::RestoreObject();
    if (Renderer) Renderer->SetEnabled(true);
}

void MoveableDO::Awake() {
    DamageableObject::Awake();
    InitialPos = Owner().LocalPosition();
}

void MoveableDO::MoveObject(Vec3 damageVelocity) { Owner().SetLocalPosition(Owner().LocalPosition() + damageVelocity); }

void MoveableDO::RestoreObject() {
    DamageableObject::RestoreObject();
    Owner().SetLocalPosition(InitialPos);
}

}  // namespace Torvik
