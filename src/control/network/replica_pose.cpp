/*
 * Keeps the pose last received from an object's owner and moves the local copy toward it. Hold
 * seeds it with the object's own pose until Take accepts a received one, and Follow reads it
 * without changing it. The free functions compare ownership to tell which copies replay and whose
 * messages count.
 */
#include "control/network/replica_pose.h"

#include "platform/net/network_view.h"
#include "platform/physics/rigidbody.h"

void ReplicaPose::Hold(const Object& object) {
    if (heard) return;
    correctPlayerPos = object.Position();
    correctPlayerRot = object.Rotation();
}

bool ReplicaPose::Take(Vec3 position, Quat rotation, Vec3 newVelocity) {
    // A unit quaternion has length 1, while one near zero gives normalize nothing to scale; 0.5
    // separates the two.
    const bool finite = IsFinite(position) && IsFinite(newVelocity) &&
                        AllFinite(rotation.x, rotation.y, rotation.z, rotation.w) && glm::length(rotation) > 0.5f;
    if (!finite) {
        LogWarning("A vehicle pose that is not a place was dropped");
        return false;
    }
    correctPlayerPos = position;
    correctPlayerRot = glm::normalize(rotation);
    velocity = newVelocity;
    updateTime = static_cast<float>(Time().now);
    heard = true;
    return true;
}

void ReplicaPose::Follow(Object& object, Rigidbody* body) const {
    Vec3 position = correctPlayerPos;
    Quat rotation = correctPlayerRot;
    if (Distance(object.Position(), correctPlayerPos) < kSnapDistance) {
        // At 20 m/s and 0.1 s after the receipt, the target lies 2 m past the received position.
        const Vec3 target = correctPlayerPos + velocity * (static_cast<float>(Time().now) - updateTime);
        // A step of 0.02 s covers 0.1 of the gap; from 0.2 s up the clamp stops it at the target.
        const float share = Clamp01(kEasing * Time().delta);
        position = object.Position() + (target - object.Position()) * share;
        rotation = Lerp(object.Rotation(), correctPlayerRot, share);
    }
    if (body && body->isKinematic) {
        body->MovePosition(position);
        body->MoveRotation(rotation);
    } else if (body) {
        body->SetPosition(position);
        body->SetRotation(rotation);
    } else {
        object.SetPosition(position);
        object.SetRotation(rotation);
    }
}

bool IsReplica(const NetworkView& view) { return The<Rooms>().InRoom() && !view.IsMine(); }

bool FromOwner(const NetworkView& view) {
    const RoomPlayer* sender = view.Sender();
    return !sender || sender->actorNumber == view.OwnerActor();
}

bool FromRemoteOwner(const NetworkView& view) { return !view.IsMine() && FromOwner(view); }
