#pragma once

#include "platform/scene/engine.h"

namespace platform {

/// This client's place in online play.
class Rooms : public Service {
public:
    bool IsConnected() const { return InRoom(); }
    bool InRoom() const { return localActor != 0; }
    /// This player's number in the room; 0 outside one.
    int LocalActor() const { return localActor; }

private:
    int localActor = 0;
};

}  // namespace platform
