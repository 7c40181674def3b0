#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/net/link.h"

/// A bare client of the room server: it speaks the messages directly, with no engine behind it.
class RoomPeer {
public:
    /// Connects to 127.0.0.1:`port`, says hello, and waits for the welcome.
    RoomPeer(int port, const std::string& nickName);
    ~RoomPeer();

    void Send(const platform::Message& message, bool reliable = true);
    void SendBytes(const platform::Bytes& bytes);
    /// Waits for a message of that kind (up to two seconds of real time), and gives it; kinds passed on the way are
    /// kept in `received`. `meanwhile` runs between waits, for an engine on this thread.
    std::optional<platform::Message> Await(platform::MessageKind kind, const std::function<void()>& meanwhile = {});
    /// Whether a message of that kind arrives within a quarter of a second.
    bool Hears(platform::MessageKind kind, const std::function<void()>& meanwhile = {});

    std::vector<platform::Message> received;

private:
    void Take(int milliseconds);
    std::optional<platform::Message> Find(platform::MessageKind kind);

    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
};
