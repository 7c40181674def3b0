/*
 * Carries a car's damage from its owner's copy to the others. Awake finds the targets and binds
 * the receivers, Start subscribes to the damage events, and from then on each event goes out as a
 * remote call that the receivers replay. Senders send only from the owner's copy and receivers act
 * only on copies that are not the owner's, so a replayed event that raises its action again is not
 * sent back. Dents travel in the car's own space, parts as indices into the lists.
 */
#include "control/network/vehicle_networks.h"

#include "control/network/replica_pose.h"
#include "vehicle/car_controller.h"
#include "vehicle/damage/damageable_object.h"
#include "vehicle/damage/detachable_object.h"
#include "vehicle/object_extensions.h"

namespace Torvik {

using TransformExtensions::GetSafe;

bool VehicleNetworks::isLocalPlayer() const { return View().IsMine(); }

bool VehicleNetworks::Accepts() const { return FromRemoteOwner(View()); }

void VehicleNetworks::Awake() {
    FindTargets();
    BindReceivers();
}

void VehicleNetworks::FindTargets() {
    if (!SyncVehicle) SyncVehicle = Owner().Get<CarController>();
    if (!DamageController) DamageController = Owner().Get<VehicleDamageController>();
    // A part is named on the network by its index here, so the lists must come out alike on every
    // machine. Inactive parts are included so that hiding one does not shift those after it.
    if (DetachableObjects.empty()) DetachableObjects = Owner().GetAllInChildren<DetachableObject>(Inactive::Include);
    if (DamageableObjects.empty()) DamageableObjects = Owner().GetAllInChildren<DamageableObject>(Inactive::Include);
}

void VehicleNetworks::BindReceivers() {
    NetworkView& view = View();
    // The names must match the strings that the senders pass. The receivers are virtual, so an
    // override in a derived class is the one that runs.
    view.Bind("RPCSendDamageData", this, &VehicleNetworks::RPCSendDamageData);
    view.Bind("RPCSendLoseObject", this, &VehicleNetworks::RPCSendLoseObject);
    view.Bind("RPCSendDetachObject", this, &VehicleNetworks::RPCSendDetachObject);
    view.Bind("RPCSendDeathObject", this, &VehicleNetworks::RPCSendDeathObject);
    view.Bind("SyncRestoreDamage", this, &VehicleNetworks::SyncRestoreDamage);
}

/// The owner's copy reports what happens to its car as it happens.
void VehicleNetworks::Start() { ReportDamage(); }

void VehicleNetworks::ReportDamage() {
    if (DamageController) {
        DamageController->OnDamageAction.Subscribe(this, &VehicleNetworks::SendDamageData);
        DamageController->OnRestoreAction.Subscribe(this, &VehicleNetworks::SendRestoreDamage);
    }
    for (int i = 0; i < static_cast<int>(DetachableObjects.size()); ++i) {
        // An empty slot is skipped but keeps its number: with slot 1 empty, the part in slot 2
        // still reports 2.
        if (!DetachableObjects[i]) continue;
        DetachableObjects[i]->OnLoseAction.Subscribe(this, [this, i] { SendLoseObject(i); });
        DetachableObjects[i]->OnDetachAction.Subscribe(this, [this, i] { SendDetachObject(i); });
    }
    for (int i = 0; i < static_cast<int>(DamageableObjects.size()); ++i)
        if (DamageableObjects[i])
            DamageableObjects[i]->OnDeathAction.Subscribe(this, [this, i] { SendDeathObject(i); });
}

void VehicleNetworks::RPCSendDamageData(Vec3 point, Vec3 force, Vec3 normal, float massFactor, float multiplier) {
    if (!Accepts() || !DamageController || !SyncVehicle) return;
    if (!IsFinite(point) || !IsFinite(force) || !IsFinite(normal) || !AllFinite(massFactor, multiplier))
        return LogWarning("A dent that is not a number was dropped");
    const Object& car = SyncVehicle->Owner();
    // A dent 2 m ahead of the owner's car lands 2 m ahead of this copy, even where the two stand
    // apart.
    DamageController->DoSetDamage({.DamagePoint = car.TransformPoint(point),
                                   .DamageForce = car.TransformDirection(force),
                                   .SurfaceNormal = car.TransformDirection(normal),
                                   .MassFactor = massFactor,
                                   .DamageMultiplier = multiplier});
}

void VehicleNetworks::RPCSendLoseObject(int objectIndex) {
    if (const Ref<DetachableObject> part = GetSafe(DetachableObjects, objectIndex); part && Accepts())
        part->SetAsLoose();
}

void VehicleNetworks::RPCSendDetachObject(int objectIndex) {
    if (const Ref<DetachableObject> part = GetSafe(DetachableObjects, objectIndex); part && Accepts())
        part->OnJointBreak();
}

void VehicleNetworks::RPCSendDeathObject(int objectIndex) {
    if (const Ref<DamageableObject> part = GetSafe(DamageableObjects, objectIndex); part && Accepts()) part->Kill();
}

void VehicleNetworks::SyncRestoreDamage() {
    if (DamageController && DamageController->IsInited && Accepts()) DamageController->RestoreCar();
}

void VehicleNetworks::SendDamageData(const DamageData& data) {
    // This call does not go through SendOwned, which makes the ownership check for the other
    // senders, so it is made here.
    if (!isLocalPlayer() || !SyncVehicle) return;
    const Object& car = SyncVehicle->Owner();
    View().RPC("RPCSendDamageData", RpcTarget::Others, car.InverseTransformPoint(data.DamagePoint),
               car.InverseTransformDirection(data.DamageForce), car.InverseTransformDirection(data.SurfaceNormal),
               data.MassFactor, data.DamageMultiplier);
}

void VehicleNetworks::SendRestoreDamage() { SendOwned("SyncRestoreDamage"); }

}  // namespace Torvik
