#pragma once

#include <optional>

#include "support/child_process.h"
#include "support/room_peer.h"

/// `brelon-rooms` on a port of its own, which it keeps when it is stopped and started again.
class RoomServerProcess {
public:
    RoomServerProcess();
    ~RoomServerProcess();

    /// Returns once the server listens, so that no game that calls meanwhile hosts a server of its own there.
    void Start();
    /// Ends it with no warning, as a crash or a pulled cable would.
    void Kill() { process.reset(); }

    const int port;
    const std::string address = LoopbackAddress(port);

private:
    std::optional<ChildProcess> process;
};
