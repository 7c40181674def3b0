/*
 * Serves on the address from the command line until a signal handler sets a flag, which the loop
 * reads between calls. The exit code is 2 for wrong arguments, 1 when not listening and 0 after a
 * stop.
 */
#include <csignal>
#include <cstring>
#include <string_view>

#include "platform/core/log.h"
#include "platform/net/room_server.h"

namespace {

// A signal handler may portably write this type.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

int Usage() {
    platform::LogError("Usage: brelon-rooms --listen HOST:PORT");
    return 2;
}

}  // namespace

/// Serves one region of rooms until SIGINT or SIGTERM.
int main(int argc, char** argv) {
    if (argc != 3 || std::string_view(argv[1]) != "--listen") return Usage();
    platform::RoomServer server(argv[2]);
    if (!server.Listening()) return 1;
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    platform::LogInfo("Serving rooms on {}", argv[2]);
    while (!stopRequested) server.Serve(50);
    platform::LogInfo("The room server stops");
    return 0;
}
