/*
 * Runs the room server as a child process on a random loopback port, and holds the caller until
 * that port is in use.
 */
#include "support/room_server_process.h"

#include <chrono>
#include <csignal>
#include <random>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// Whether something holds that UDP port on loopback.
bool Taken(int port) {
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(static_cast<std::uint16_t>(port));
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A bind that fails means the port is held. The probe is closed straight after, or it would
    // itself keep the server off the port.
    const bool taken = bind(probe, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0;
    close(probe);
    return taken;
}

}  // namespace

// Gives 30000 to 49999: a draw of 45123 leaves 5123, so port 35123.
RoomServerProcess::RoomServerProcess() : port(static_cast<int>(std::random_device()() % 20000 + 30000)) { Start(); }

RoomServerProcess::~RoomServerProcess() {
    if (process) process->Signal(SIGTERM);
}

void RoomServerProcess::Start() {
    process.emplace(std::vector<std::string>{ChildProcess::Built("brelon-rooms"), "--listen", address});
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Taken(port))
        if (std::chrono::steady_clock::now() > end)
            throw std::runtime_error("the room server does not listen");
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
}
