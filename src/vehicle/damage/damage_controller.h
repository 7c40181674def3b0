#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/core/curve.h"
#include "platform/core/mesh.h"
#include "platform/prelude.h"

namespace platform {
class MeshCollider;
class MeshRenderer;
class Rigidbody;
}  // namespace platform

namespace Torvik {

class DamageableObject;
class DetachableObject;
class MoveableDO;
class VehicleControllers;

/// One hit, in world space.
struct DamageData {
    Vec3 DamagePoint{};
    Vec3 DamageForce{};  ///< the relative velocity, or a thousandth of the impulse
    Vec3 SurfaceNormal{};
    float MassFactor = 1;        ///< below 1 against something light
    float DamageMultiplier = 1;  ///< one over the number of hits that the collision was split into
};

/// How a vehicle takes damage and is repaired.
struct DamageSettings {
    float DamageFactor = 1;
    float MaxCollisionMagnitude = 50;
    float MaxImpulseMagnitude = 35;
    float MaxDeformRadiusInMaxMag = 3;  ///< the dent's radius at MaxCollisionMagnitude
    float DeformMultiplier = 0.3f;
    Curve DamageDistanceCurve = Curve::Linear({{0, 1}, {1, 0}});  ///< over the squared share of the dent's radius
    int MaxContactPoints = 3;                                     ///< taken from a collision, and applied in a step
    int MaxDamageQueueCount = 200;
    bool UseNoise = true;
    int NoiseSize = 10;
    bool CalculateNormals = true;
    bool MoveCarWhileRestoring = true;
    bool SmoothMeshRestore = true;
    Curve SmoothRestoreCurve{{{0, 0, -0.8f, -0.8f, 0, 0.8f}, {1, 1, -1.4f, -1.4f, 0.7f, -0.1f}}};
    float SmoothRestoreSpeed = 2;
};

/// Turns a kit vehicle's collisions into dents, broken parts and parts that fall off, and repairs them all.
class VehicleDamageController : public Component, public DamageSettings {
public:
    // What is never dented.
    std::vector<Ref<MeshRenderer>> IgnoreDeformMeshes;
    std::vector<Ref<MeshCollider>> IgnoreDeformColliders;
    std::vector<Ref<Object>> IgnoreFindInChildsMeshesAndColliders;  ///< whatever lies below these
    /// Dented with the rest, but left out when the vehicle's centre is found: what stands in for its pieces from afar.
    std::vector<Ref<MeshRenderer>> DentAlong;
    bool EnableLogAndGizmo = false;  ///< logs the strength of each collision

    Event<const DamageData&> OnDamageAction;
    Event<> OnRestoreAction;  ///< as the repair begins
    bool IsInited = false;

    Ref<Rigidbody> RB() const;
    Ref<VehicleControllers> VehicleController() const;
    Vec3 CenterPoint() const { return Owner().TransformPoint(LocalCenterPoint); }

    /// Queues the hits of a collision that begins or lasts.
    void TakeContact(const Collision& collision, bool fromStayCollistion);
    /// Applies one hit now. Its dents and health losses show at the next check of the queue.
    void DoSetDamage(const DamageData& data);
    void CheckDamageQueue();
    void FinalizeDamage();

    /// Repairs, smoothly or at once as the settings say.
    void RestoreCar();
    void ForceRestoreCar();
    void CopySettings(const VehicleDamageController& otherController) {
        static_cast<DamageSettings&>(*this) = otherController;
    }

private:
    /// A mesh that can be dented. It stays shared with every other car of its model until its first dent.
    struct DamageMeshData {
        Ref<Object> Transform;
        Ref<MeshRenderer> Renderer;
        Ref<platform::MeshCollider> MeshCollider;
        MeshPtr Initial;
        MeshPtr Mesh;  ///< the dented copy; null while there is no dent
        bool Damaged = false;
        bool Along = false;  ///< one of `DentAlong`

        /// Puts the dented mesh, or else the initial one, on the renderer and the collider.
        void Show() const;
        /// Shades the vertices that have moved by their new faces, and leaves the others as they were made.
        void RenewNormals() const;
    };
    struct DamageableObjectData {
        Ref<Torvik::DamageableObject> DamageableObject;
        float Damage = 0;  ///< the largest since the last upload
    };
    /// A hit, worked out.
    struct Blow {
        Vec3 point;
        Vec3 push;     ///< how far it moves what lies at `point`
        float radius;  ///< of the dent
        float force;
    };

    void Start() override;
    void FixedUpdate() override { CheckDamageQueue(); }
    void OnCollisionEnter(const Collision& collision) override { TakeContact(collision, false); }
    void OnCollisionStay(const Collision& collision) override { TakeContact(collision, true); }
    void OnDestroy() override;

    /// Lists the meshes that are shown and not listed yet; a part fitted since the last hit is among them.
    void CollectMeshes();
    bool Listed(const Ref<MeshRenderer>& renderer) const;
    bool Listed(const Ref<platform::MeshCollider>& collider) const;
    void CollectParts();
    void FindCenter();
    bool IsExcluded(const Object& object) const;
    float MassFactorOf(const Collision& collision) const;
    /// The share of the blow that reaches a place at that offset from it; none outside its radius.
    std::optional<float> Falloff(const Blow& blow, Vec3 offset) const;
    void Dent(DamageMeshData& entry, const Blow& blow);
    void HarmParts(const Blow& blow, float share);
    void MoveParts(const Blow& blow);
    void LoosenParts(const Blow& blow);

    /// Abandons a smooth repair that is under way, and lets the vehicle down.
    void StopRepair();
    Routine SmoothRestoreCar();
    Routine ChangeRigidbody();
    Routine MorphBack();
    /// Gives back the undented meshes and all health, and forgets the hits that are still waiting.
    void FinishRepair();

    std::vector<DamageMeshData> DamageableMeshes;
    std::vector<DamageableObjectData> DamageableObjects;
    std::vector<Ref<DetachableObject>> DetachableObjects;
    std::vector<Ref<MoveableDO>> MoveObjects;
    std::deque<DamageData> DamageQueue;
    Vec3 LocalCenterPoint{};
    float InitialMass = 0;
    bool IsLifted = false;  ///< held in the air by a smooth repair
    bool NeedFinalizeInThisFrame = false;
};

}  // namespace Torvik
