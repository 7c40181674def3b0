#pragma once

#include "platform/net/rooms.h"
#include "platform/scene/component.h"

namespace platform {

/// An object's identity among the players of a room, and who owns it.
class NetworkView : public Component {
public:
    /// The owner's number in the room; 0 for an object made outside one.
    int OwnerActor() const { return ownerActor; }
    /// Whether this client owns the object. Outside a room it owns everything.
    bool IsMine() const { return !The<Rooms>().InRoom() || ownerActor == The<Rooms>().LocalActor(); }

private:
    int ownerActor = 0;
};

}  // namespace platform
