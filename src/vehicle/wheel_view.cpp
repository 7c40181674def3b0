// The wheel's model: how it is posed, how it wobbles, and how it falls off and comes back.

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "vehicle/vehicle_controllers.h"
#include "vehicle/wheel.h"

namespace Torvik {

// Has to run while the model is still attached and undamaged, since RestoreObject returns it to
// this parent and these rotations.
void Wheel::RememberView() {
    InitialParent = WheelView->Parent();
    for (Object* child : WheelView->Children()) ViewChilds.push_back({child, child->LocalRotation()});
}

void Wheel::LateUpdate() {
    if (!Vehicle->VehicleIsVisible()) return;
    WheelCollider->suspensionDistance = SuspansionDistance;
    WheelCollider->radius = WheelScale;
    ReadPose();

    // The offset is added to the eased position, which is the next frame's start. It settles where
    // the 0.3 pull cancels the offset: 0.03 ends at 0.1.
    const Vec3 eased = Lerp(WheelView->LocalPosition(), Owner().InverseTransformPoint(Position), 0.3f);
    // The rightmost rotation applies first: camber, then steering, then the suspension's tilt.
    // Spin goes to the right of them all, so the wheel turns about its own axle, and the hub gets
    // the pose without it.
    const Pose hub{eased + kRight * (Frontoffset * Side()), AngleAxis(SuspensionTilt(), kForward) *
                                                                AngleAxis(WheelCollider->steerAngle, kUp) *
                                                                AngleAxis(camber * Side(), kForward)};
    WheelView->SetLocalPose({hub.position, hub.rotation * Spin()});
    // Only the radius is scaled; x, the width, stays as the model has it.
    WheelView->SetLocalScale({WheelView->LocalScale().x, WheelScale, WheelScale});
    if (WheelHub) WheelHub->SetLocalPose(hub);
}

Quat Wheel::Spin() {
    // Every call moves the angle on, so call it once a frame. The wrap keeps the number small, as
    // a float loses precision when it grows.
    CurrentRotateAngle = Wrap(CurrentRotateAngle + RPM() * Time().delta * 6.28f, 360);
    return AngleAxis(CurrentRotateAngle, kRight);
}

float Wheel::SuspensionTilt() const {
    if (!DependentSuspension || !AntiRollWheel) return (SuspensionPos - 0.5f) * MaxSuspensionWheelAngle * Side();
    const float rightOfPartner = Sign(Owner().LocalPosition().x - AntiRollWheel->Owner().LocalPosition().x);
    // Both ends of the axle get the same angle. With a maximum of 10, the right wheel at 0.7 and
    // the left at 0.3, the right gives 0.4 * 1 * 5 = 2 and the left -0.4 * -1 * 5 = 2.
    return (SuspensionPos - AntiRollWheel->SuspensionPos) * rightOfPartner * MaxSuspensionWheelAngle / 2;
}

void Wheel::SetDamage(float damage) {
    damage = GetClampedDamage(damage);
    MoveableDO::SetDamage(damage);
    // Turns add up over hits: 20 damage out of 100 health with an angle of 5 adds 1 degree. This
    // is the wobble once the wheel spins.
    for (const ViewChild& child : ViewChilds)
        if (child.object) child.object->Rotate(kUp * (MaxVisualDamageAngle * damage / InitHealth));
}

void Wheel::DoDeath() {
    // Cleared here because a disabled wheel runs no more physics steps that would do it.
    ForgetSlip();
    Hit = {};
    SetEnabled(false);
    WheelCollider->SetEnabled(false);
    WheelView->SetParent(nullptr);
    // Saved only when it is set, so a second death cannot overwrite the stored side with zero.
    if (const Ref<MeshRenderer> hub = WheelHub ? WheelHub->Get<MeshRenderer>() : nullptr;
        hub && hub->openSide != Vec3{0})
        HubOpenSide = std::exchange(hub->openSide, Vec3{0});
    if (const Ref<Collider> collider = WheelView->GetInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(true);
    const Ref<Rigidbody> body = WheelView->GetOrAdd<Rigidbody>();
    body->mass = WheelCollider->mass;
    // The model leaves with the speed of the car at that point, including the car's turning,
    // rather than dropping from rest.
    if (Vehicle->RB) body->velocity = Vehicle->RB->GetPointVelocity(WheelView->Position());
}

void Wheel::RestoreObject() {
    MoveableDO::RestoreObject();
    for (const ViewChild& child : ViewChilds)
        if (child.object) child.object->SetLocalRotation(child.initialRotation);
    SetEnabled(true);
    EnableCollider();
    if (const Ref<Collider> collider = WheelView->GetInChildren<Collider>(Inactive::Include))
        collider->SetEnabled(false);
    // The body goes before the model is attached again, so physics no longer moves it there.
    // LateUpdate then eases it back to the hub.
    if (const Ref<Rigidbody> body = WheelView->Get<Rigidbody>()) body->DestroyNow();
    if (WheelView->Parent() != InitialParent) WheelView->SetParent(InitialParent);
    if (const Ref<MeshRenderer> hub = WheelHub ? WheelHub->Get<MeshRenderer>() : nullptr; hub && HubOpenSide != Vec3{0})
        hub->openSide = std::exchange(HubOpenSide, Vec3{0});
}

void Wheel::OnDestroy() {
    // A model that has fallen off has no parent to take it along, so it would outlive the wheel.
    if (WheelView && !WheelView->Parent()) WheelView->Destroy();
}

}  // namespace Torvik
