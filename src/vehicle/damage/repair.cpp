// How a damaged vehicle is made whole again.

#include "platform/physics/rigidbody.h"
#include "vehicle/damage/damage_controller.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/damage/detachable_object.h"

namespace Torvik {
namespace {

/// A metre up, and level.
Pose RepairPose(const Rigidbody& body) { return {body.Position() + kUp, Euler(0, EulerAngles(body.Rotation()).y, 0)}; }

void RestoreAll(const auto& parts) {
    for (const auto& part : parts)
        if (part) part->RestoreObject();
}

}  // namespace

void VehicleDamageController::RestoreCar() {
    if (!IsInited) return;
    StopRepair();
    if (SmoothMeshRestore)
        StartRoutine(SmoothRestoreCar());
    else
        ForceRestoreCar();
    // In smooth mode this fires while the repair is still under way.
    OnRestoreAction.SafeInvoke();
}

void VehicleDamageController::ForceRestoreCar() {
    if (!IsInited) return;
    StopRepair();
    if (MoveCarWhileRestoring) {
        const Pose lifted = RepairPose(*RB());
        RB()->SetPosition(lifted.position);
        RB()->SetRotation(lifted.rotation);
    }
    RestoreAll(DetachableObjects);
    RestoreAll(MoveObjects);
    FinishRepair();
    // Loosened parts took their mass out of the body they hung on, and their RestoreObject does
    // not put it back, so the full mass is set here.
    RB()->mass = InitialMass;
}

void VehicleDamageController::StopRepair() {
    StopAllRoutines();
    // Stopping the routines can cut SmoothRestoreCar off before its last line, so the body is
    // released here, and only if a lift made it kinematic.
    if (std::exchange(IsLifted, false)) RB()->isKinematic = false;
}

Routine VehicleDamageController::SmoothRestoreCar() {
    RB()->mass = InitialMass;
    RB()->velocity = RB()->angularVelocity = {};
    if (MoveCarWhileRestoring) {
        RB()->isKinematic = IsLifted = true;
        const Task lift = StartRoutine(ChangeRigidbody());
        co_await lift;
    }
    for (const Ref<DetachableObject>& part : DetachableObjects) {
        // Parts that fell off return one by one, 0.1 s apart. The part is tested again afterwards
        // because it may vanish during the wait.
        if (part && part->IsDetached) co_await Seconds{0.1f};
        if (part) part->RestoreObject();
    }
    RestoreAll(MoveObjects);
    // The morph comes before FinishRepair, which drops the dented copies it blends.
    const Task morph = StartRoutine(MorphBack());
    co_await morph;
    FinishRepair();
    RB()->isKinematic = IsLifted = false;
}

Routine VehicleDamageController::ChangeRigidbody() {
    const Pose from{RB()->Position(), RB()->Rotation()};
    // Fixed before the loop: RepairPose adds a metre to the current position, so asking again on
    // the way would keep raising the goal.
    const Pose to = RepairPose(*RB());
    for (float t = 0; t < 1;) {
        // At SmoothRestoreSpeed 1, t grows by 2 a second and the lift lasts half a second.
        t += kPhysicsStep * SmoothRestoreSpeed * 2;
        RB()->MovePosition(Lerp(from.position, to.position, t));
        RB()->MoveRotation(Lerp(from.rotation, to.rotation, t));
        co_await NextPhysicsStep{};
    }
}

Routine VehicleDamageController::MorphBack() {
    std::vector<std::pair<DamageMeshData*, std::vector<Vec3>>> dents;
    // The blend starts from this snapshot, as the vertices themselves are overwritten on each
    // pass; a dent made meanwhile is overwritten too.
    for (DamageMeshData& entry : DamageableMeshes)
        if (entry.Mesh) dents.emplace_back(&entry, entry.Mesh->vertices);
    for (float t = 0; t < 1;) {
        t += Time().delta * SmoothRestoreSpeed;
        const float progress = SmoothRestoreCurve.Evaluate(t);
        for (const auto& [entry, dented] : dents) {
            if (!entry->Mesh) continue;
            for (std::size_t i = 0; i < dented.size(); ++i)
                entry->Mesh->vertices[i] = glm::mix(dented[i], entry->Initial->vertices[i], progress);
            entry->Show();
        }
        co_await NextFrame{};
    }
}

void VehicleDamageController::FinishRepair() {
    // Waiting hits, and the damage noted for parts below, are dropped so that they cannot land on
    // the repaired vehicle.
    DamageQueue.clear();
    for (DamageMeshData& entry : DamageableMeshes) {
        entry.Damaged = false;
        if (std::exchange(entry.Mesh, nullptr)) entry.Show();
    }
    for (auto& [part, damage] : DamageableObjects) {
        damage = 0;
        if (part) part->RestoreObject();
    }
}

}  // namespace Torvik
