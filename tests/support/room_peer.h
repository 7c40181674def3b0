#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/net/link.h"

/// A bare end of a room connection: it speaks the messages directly, with no engine behind it. As a client it joins a
/// room server; posing as the server, it waits for a game to connect.
class RoomPeer {
public:
    /// Connects to 127.0.0.1:`port` from the loopback address `from`, says hello, and waits for the welcome.
    RoomPeer(int port, const std::string& nickName, const std::string& from = "127.0.0.1");
    struct PoseAsServer {};
    /// Listens on a free port of 127.0.0.1; `AwaitClient` takes the first game that connects.
    explicit RoomPeer(PoseAsServer);
    ~RoomPeer();
    RoomPeer(const RoomPeer&) = delete;

    int Port() const { return platform::PortOf(host); }
    /// Whether a client connects within two seconds, running `meanwhile` between waits.
    bool AwaitClient(const std::function<void()>& meanwhile);

    void Send(const platform::Message& message, bool reliable = true);
    void SendBytes(const platform::Bytes& bytes);
    /// Waits for a message of that kind (up to two seconds of real time), and gives it; kinds passed on the way are
    /// kept in `received`. `meanwhile` runs between waits, for an engine on this thread.
    std::optional<platform::Message> Await(platform::MessageKind kind, const std::function<void()>& meanwhile = {});
    /// Whether a message of that kind arrives within a quarter of a second.
    bool Hears(platform::MessageKind kind, const std::function<void()>& meanwhile = {});
    /// Takes what has arrived by now, acknowledging it, without waiting.
    void Pump() { Take(0); }
    /// Why the other side ended the connection, once it has, within two seconds.
    std::optional<platform::DisconnectCause> AwaitDisconnection();

    std::vector<platform::Message> received;

private:
    void Take(int milliseconds);
    std::optional<platform::Message> Find(platform::MessageKind kind);

    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    std::optional<platform::DisconnectCause> disconnection;
};

/// A free UDP port of loopback, as the system gives one.
int FreeLoopbackPort();
/// "127.0.0.1:PORT".
std::string LoopbackAddress(int port);
