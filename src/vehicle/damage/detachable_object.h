#pragma once

#include <vector>

#include "platform/prelude.h"

namespace platform {
class HingeJoint;
class Rigidbody;
}  // namespace platform

namespace Torvik {

class DamageableObject;
class VehicleControllers;
class VehicleDamageController;

/// A hinge that a loose part may hang by, in the part's own space.
struct PartJoint {
    Vec3 hingeAnchor{};
    Vec3 hingeAxis{};
    bool useLimits = false;
    float minLimit = 0, maxLimit = 0;
    float bounciness = 0;
    bool useSpring = false;
    float springTargetPosition = 0;
    float springForce = 0;
    float springDamper = 0;

    bool UseDetachSpeed = false;  ///< the wind of driving works the spring, and tears the part off
    float springTargetPositionMaxSpeed = 0;
    float springForceMaxSpeed = 0;
    float maxDetachSpeed = 0;  ///< m/s
    int carDirection = 0;      ///< 1 torn off going forwards, -1 backwards, 0 either way
    float DetachTime = 0;      ///< seconds above maxDetachSpeed
};

/// A body part that damage leaves hanging by a hinge, and that then falls off.
class DetachableObject : public Component {
public:
    float Mass = 0.1f;
    float Drag = 0;
    float AngularDrag = 0.05f;
    float LooseForce = 1;  ///< the damage that loosens it; 0 is loose from the start, below 0 never
    float BreakForce = 25;
    std::vector<PartJoint> Joints;  ///< one is chosen at random; with none the part falls at once
    std::vector<Vec3> DamageCheckPoints{Vec3{}};
    bool UseLoseHealth = true;  ///< hits add up
    bool DisableCollidersBeetwenLoseAndDetach = false;
    Event<> OnLoseAction;
    Event<> OnDetachAction;

    bool IsLoose = false;
    bool IsDetached = false;
    Ref<HingeJoint> Hinge;
    Vec3 InitialPos{};

    void SetDamageForce(float force);
    void SetAsLoose();
    /// Makes it fall off.
    void OnJointBreak() override;
    void RestoreObject();

private:
    struct ColliderState {
        Ref<Collider> collider;
        bool enabled;
    };

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void TakeOwnBody();
    void HangByHinge();
    bool HasLostItsHold() const;
    /// True once the wind has pulled for long enough.
    bool StepWind();
    void EnableColliders(bool value);
    void EnableAnimator(bool value);
    void DropHinge();

    std::vector<Ref<DamageableObject>> DestroyableChilds;
    std::vector<ColliderState> CollidersWithState;
    Ref<Rigidbody> RB;
    Ref<Rigidbody> ParentBody;
    Ref<VehicleDamageController> DamageController;
    Ref<VehicleControllers> Vehicle;
    Ref<Object> InitialParent;
    Quat InitialRot;
    PartJoint chosenJoint;
    Vec3 OnStartJointPos{};
    float LooseHealth = 0;
    float DetachTimer = 0;
    bool ChildsIsDestroyed = false;
};

}  // namespace Torvik
