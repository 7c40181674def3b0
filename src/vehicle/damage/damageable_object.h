#pragma once

#include "platform/prelude.h"

namespace platform {
class MeshRenderer;
}

namespace Torvik {

/// A part with health points: it dies at zero, and repair brings it back.
class DamageableObject : public Component {
public:
    float Health = 100;
    float MaxDamage = kInfinity;        ///< of one hit
    Event<float> OnChangeHealthAction;  ///< negative for damage, positive for repair
    Event<> OnDeathAction;

    bool IsInited = false;
    float InitHealth = 0;
    float HealthPercent = 0;  ///< 0..1
    Vec3 LocalCenterPoint{};  ///< where a hit's distance is measured to

    bool IsDead() const { return Health <= 0; }
    float GetClampedDamage(float damage) const { return Clamp(damage, 0, MaxDamage); }
    virtual void InitDamageObject();
    virtual void SetDamage(float damage);
    /// Takes all the health of a living part.
    void Kill();
    /// Announces and shows the death, without touching the health.
    void Death();
    virtual void DoDeath() {}
    virtual void RestoreObject();
    /// The mean of its mesh's vertices; zero without a mesh.
    Vec3 CalculateLocalCenterPoint();

protected:
    void Awake() override;

private:
    bool LocalCenterPointIsCalculated = false;
};

/// Glass, which is gone once it is dead.
class GlassDO : public DamageableObject {
public:
    int GlassMaterialIndex = 0;
    Ref<MeshRenderer> Renderer;

    void InitDamageObject() override;
    void DoDeath() override;
    void RestoreObject() override;
};

/// A part that hits push out of place.
class MoveableDO : public DamageableObject {
public:
    Vec3 InitialPos{};

    virtual void MoveObject(Vec3 damageVelocity);
    void RestoreObject() override;

protected:
    void Awake() override;
};

}  // namespace Torvik
