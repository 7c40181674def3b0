#pragma once

#include "platform/prelude.h"

namespace platform {
class NetworkView;
class Rigidbody;
struct RoomPlayer;
}  // namespace platform

/// The pose that a replica last heard from its owner, and the easing toward it.
struct ReplicaPose {
    static constexpr float kSnapDistance = 15;  ///< metres; at or beyond it the replica jumps
    static constexpr float kEasing = 5;         ///< share of the way a second

    Vec3 correctPlayerPos{};
    Quat correctPlayerRot{};
    Vec3 velocity{};
    float updateTime = 0;  ///< game seconds of the last receipt
    bool heard = false;    ///< a pose has been received

    /// Takes the object's own pose, so that a replica that has heard nothing stays where it was made. What it has
    /// heard already, perhaps in the frame that made it, stands.
    void Hold(const Object& object);
    /// Keeps a received pose, when all of it is finite; false, with a log line, when not.
    bool Take(Vec3 position, Quat rotation, Vec3 newVelocity);
    /// One physics step toward the received pose, extrapolated by the received velocity. A kinematic body travels
    /// there, pushing what it meets; any other is put there.
    void Follow(Object& object, Rigidbody* body) const;
};

/// Whether this client is in a room and that view is another player's: its copy then replays the owner's.
bool IsReplica(const NetworkView& view);
/// Whether what is being handled on the view came from its owner, or from this client itself.
bool FromOwner(const NetworkView& view);
/// Whether what is being handled came from the owner of a view that is not this client's: a copy takes it.
bool FromRemoteOwner(const NetworkView& view);
/// Finite, every one of them.
template <class... Floats>
bool AllFinite(Floats... values) {
    return (std::isfinite(values) && ...);
}
