/*
 * Takes a part from fixed to hanging to fallen, and back. SetDamageForce wears down its hold until
 * SetAsLoose gives it a body of its own and, if it has joints and a parent body, a hinge. Update
 * then watches the hinge and the wind of driving and calls OnJointBreak, which sets the part free
 * in the world. IsLoose and IsDetached keep these steps from running twice, and RestoreObject
 * clears them. Start must come first, because it records the pose, parent and collider states that
 * the rest relies on.
 */
#include "vehicle/damage/detachable_object.h"

#include "platform/anim/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "vehicle/damage/damage_controller.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/mesh_bounds.h"
#include "vehicle/object_extensions.h"
#include "vehicle/vehicle_controllers.h"

namespace Torvik {
namespace {

constexpr float kTornAnchorDistance = 0.5f;

/// Spreads the mass over the part's meshes, since it may hang with its colliders off.
void WeighByMeshes(Rigidbody& body) {
    Bounds box;
    for (const Ref<MeshRenderer>& renderer : body.Owner().GetAllInChildren<MeshRenderer>())
        box.Encapsulate(BoundsWithin(body.Owner(), *renderer));
    // Solid-box inertia: mass / 12 times the sum of the two other squared sides. Size (1, 2, 0)
    // squares to (1, 4, 0.1) with the floor, so mass 12 gives (4.1, 1.1, 5). Without the floor, a
    // part with no extent on two axes would get a zero component.
    const Vec3 squared = glm::max(box.Size() * box.Size(), 0.1f);
    body.centerOfMass = box.Center();
    body.inertiaTensor = (squared.x + squared.y + squared.z - squared) * (body.mass / 12);
}

}  // namespace

void DetachableObject::Start() {
    DestroyableChilds = Owner().GetAllInChildren<DamageableObject>();
    for (const Ref<Collider>& collider : Owner().GetAllInChildren<Collider>(Inactive::Include))
        CollidersWithState.push_back({collider, collider->Enabled()});
    ParentBody = TransformExtensions::GetTopmostParentComponent<Rigidbody>(Owner());
    DamageController = Owner().GetInParent<VehicleDamageController>();
    if (DamageController) Vehicle = DamageController->VehicleController();
    InitialPos = Owner().LocalPosition();
    InitialRot = Owner().LocalRotation();
    InitialParent = Owner().Parent();
    LooseHealth = LooseForce;
    // Stays last: loosening uses the body, pose and parent gathered above.
    if (LooseForce == 0) SetAsLoose();
}

void DetachableObject::SetDamageForce(float force) {
    if (IsLoose || IsDetached || LooseForce <= 0) return;
    if (UseLoseHealth) LooseHealth -= force;
    // With LooseForce 1, hits of 0.4, 0.4 and 0.3 leave 0.6, 0.2 and -0.1, so the third loosens
    // the part; without UseLoseHealth none of them would.
    if (UseLoseHealth ? LooseHealth <= 0 : force >= LooseForce) SetAsLoose();
}

void DetachableObject::SetAsLoose() {
    if (std::exchange(IsLoose, true)) return;
    TakeOwnBody();
    if (DisableCollidersBeetwenLoseAndDetach) EnableColliders(false);
    // A part left without a hinge falls at its next Update, where an empty Hinge counts as a lost
    // hold.
    if (!ParentBody)
        Owner().SetParent(nullptr);
    else if (!Joints.empty() && !IsDetached)
        HangByHinge();
    OnLoseAction.SafeInvoke();
}

void DetachableObject::TakeOwnBody() {
    // Reached from both SetAsLoose and OnJointBreak; the guard keeps the mass from being taken off
    // the parent twice.
    if (RB) return;
    EnableAnimator(false);
    RB = Owner().GetOrAdd<Rigidbody>();
    RB->mass = Mass;
    RB->drag = Drag;
    RB->angularDrag = AngularDrag;
    WeighByMeshes(*RB);
    if (!ParentBody) return;
    ParentBody->mass -= Mass;
    RB->velocity = ParentBody->GetPointVelocity(Owner().Position());
    RB->angularVelocity = ParentBody->angularVelocity;
}

void DetachableObject::HangByHinge() {
    chosenJoint = Random().Pick(Joints);
    Hinge = Owner().Add<HingeJoint>();
    Hinge->anchor = chosenJoint.hingeAnchor;
    Hinge->axis = chosenJoint.hingeAxis;
    // The hinge belongs where the part sat at rest, so its place is built from the initial pose in
    // the parent's space, then carried through world space into the body's. InitialPos (1, 0, 0),
    // unrotated, with anchor (0, 0, 0.5) gives (1, 0, 0.5).
    OnStartJointPos = InitialPos + InitialRot * chosenJoint.hingeAnchor;
    Hinge->connectedAnchor = ParentBody->Owner().InverseTransformPoint(InitialParent->TransformPoint(OnStartJointPos));
    Hinge->useLimits = chosenJoint.useLimits;
    Hinge->limits = {chosenJoint.minLimit, chosenJoint.maxLimit, chosenJoint.bounciness};
    Hinge->useSpring = chosenJoint.useSpring;
    Hinge->spring = {chosenJoint.springForce, chosenJoint.springDamper, chosenJoint.springTargetPosition};
    Hinge->breakForce = BreakForce;
    Hinge->Connect(ParentBody);
}

void DetachableObject::Update() {
    if (!IsLoose) return;
    if (!std::exchange(ChildsIsDestroyed, true))
        for (const Ref<DamageableObject>& child : DestroyableChilds)
            if (child) child->Kill();
    // The order matters: StepWind uses Hinge unchecked, and HasLostItsHold has already answered
    // true if it is empty.
    if (HasLostItsHold() || StepWind()) OnJointBreak();
}

bool DetachableObject::HasLostItsHold() const {
    if (!Hinge) return true;
    const Ref<Object> parent = Owner().Parent();
    return parent && Distance(parent->TransformPoint(OnStartJointPos), Owner().TransformPoint(Hinge->anchor)) >
                         kTornAnchorDistance;
}

bool DetachableObject::StepWind() {
    if (!chosenJoint.UseDetachSpeed || !Vehicle) return false;
    const bool pulled = chosenJoint.carDirection * Vehicle->VehicleDirection() >= 0;
    const float speedShare = InverseLerp(0, chosenJoint.maxDetachSpeed, Vehicle->CurrentSpeed);
    Hinge->useSpring = true;
    Hinge->spring.spring = Lerp(chosenJoint.springForce, chosenJoint.springForceMaxSpeed, speedShare);
    Hinge->spring.targetPosition = pulled ? chosenJoint.springTargetPositionMaxSpeed : chosenJoint.springTargetPosition;
    const bool tearing = pulled && Vehicle->CurrentSpeed > chosenJoint.maxDetachSpeed;
    // One frame at or below the speed, or without pull, starts the count again from zero.
    DetachTimer = tearing ? DetachTimer + Time().delta : 0;
    return tearing && DetachTimer >= chosenJoint.DetachTime;
}

void DetachableObject::OnJointBreak() {
    if (std::exchange(IsDetached, true)) return;
    SetEnabled(false);
    TakeOwnBody();
    if (IsLoose && !Joints.empty()) RB->velocity *= 0.5f;
    DropHinge();
    // Colliders that were off at Start come on too; RestoreObject puts the recorded states back.
    EnableColliders(true);
    Owner().SetParent(nullptr);
    OnDetachAction.SafeInvoke();
}

void DetachableObject::RestoreObject() {
    LooseHealth = LooseForce;
    if (!IsLoose && !IsDetached) return;
    DropHinge();
    for (const auto& [collider, enabled] : CollidersWithState)
        if (collider) collider->SetEnabled(enabled);
    if (RB) RB->DestroyNow();
    // Cleared before the last line, where SetAsLoose would return at once on a part still marked
    // loose.
    IsLoose = IsDetached = ChildsIsDestroyed = false;
    DetachTimer = 0;
    // Parent first, since the stored pose is local to it.
    Owner().SetParent(InitialParent);
    Owner().SetLocalPose({InitialPos, InitialRot});
    SetEnabled(true);
    EnableAnimator(true);
    if (LooseForce == 0) SetAsLoose();
}

void DetachableObject::OnCollisionEnter(const Collision& collision) {
    // A hanging part has a body of its own, so its contacts are passed on to the vehicle from
    // here.
    if (!IsLoose || IsDetached) return;
    if (DamageController) DamageController->TakeContact(collision, false);
    if (Vehicle) Vehicle->OnCollisionEnter(collision);
}

void DetachableObject::DropHinge() {
    if (Hinge) Hinge->DestroyNow();
}

void DetachableObject::EnableColliders(bool value) {
    for (const ColliderState& each : CollidersWithState)
        if (each.collider) each.collider->SetEnabled(value);
}

// A door that is opened by an animator must not be posed by it while the simulation has it.
void DetachableObject::EnableAnimator(bool value) {
    if (const Ref<Animator> animator = Owner().Get<Animator>()) animator->SetEnabled(value);
}

}  // namespace Torvik
