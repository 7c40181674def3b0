// Feeds arbitrary bytes to the message codec and, over loopback, to a room server from two clients.
//
// An input is a run of chunks: one byte (bit 0: the sender, bit 1: unreliable), two bytes of length, the packet.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/net/link.h"
#include "platform/net/room_server.h"

using namespace platform;

namespace {

/// Decoding is a pure function of the bytes, and what it accepts survives writing and reading again unchanged.
void CheckCodec(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto message = DecodeMessage(data, size, error);
    if (!message) return;
    const Bytes once = EncodeMessage(*message);
    const auto again = DecodeMessage(once, error);
    if (!again || EncodeMessage(*again) != once) std::abort();
}

class Harness {
public:
    Harness() {
        SetLogListener([](LogLevel, std::string_view) {});
        if (!server.Listening()) throw std::runtime_error("no server");
        for (int index = 0; index < 2; ++index) Connect(index);
    }

    void Send(int index, const std::uint8_t* data, std::size_t size, bool reliable) {
        ENetPacket* packet = enet_packet_create(data, size, reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        if (enet_peer_send(peers[index], reliable ? kReliableChannel : kUnreliableChannel, packet) != 0)
            enet_packet_destroy(packet);
        enet_host_flush(clients[index]);
    }

    /// Lets the server handle what was sent, and the clients take the answers; a client that was cut off comes back.
    void Settle() {
        for (int round = 0; round < 3; ++round) {
            server.Serve(0);
            for (int index = 0; index < 2; ++index) Drain(index);
        }
    }

private:
    void Connect(int index) {
        if (!clients[index]) clients[index] = OpenHost(nullptr, 1);
        ENetAddress address{};
        ParseAddress("127.0.0.1:" + std::to_string(server.Port()), address);
        peers[index] = enet_host_connect(clients[index], &address, kLinkChannels, 0);
        for (int wait = 0; wait < 200 && peers[index]->state != ENET_PEER_STATE_CONNECTED; ++wait) {
            server.Serve(1);
            Drain(index);
        }
    }

    void Drain(int index) {
        ENetEvent event;
        while (enet_host_service(clients[index], &event, 0) > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                std::string error;
                if (!DecodeMessage(event.packet->data, event.packet->dataLength, error)) std::abort();
                enet_packet_destroy(event.packet);
            }
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) return Connect(index);
        }
    }

    RoomServer server{"127.0.0.1:0"};
    ENetHost* clients[2] = {};
    ENetPeer* peers[2] = {};
};

}  // namespace

/// With FUZZ_SEEDS set to a folder, writes a few valid conversations there to start the corpus from.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* folder = std::getenv("FUZZ_SEEDS");
    if (!folder) return 0;
    std::filesystem::create_directories(folder);
    const std::vector<std::vector<std::pair<int, Message>>> conversations{
        {{0, {.kind = MessageKind::Hello, .name = "a"}},
         {0, {.kind = MessageKind::CreateRoom, .name = "r"}},
         {1, {.kind = MessageKind::JoinRoom, .name = "r"}},
         {0, {.kind = MessageKind::Instantiate, .viewId = 1001, .name = "Cars/A", .pose = {{1, 2, 3}, {}}}},
         {1, {.kind = MessageKind::Rpc, .viewId = 5, .name = "Chat", .values = {std::string("hi"), 1.5f}}},
         {0, {.kind = MessageKind::Stream, .viewId = 1001, .records = {{Vec3(1, 2, 3)}, {true}}}},
         {0, {.kind = MessageKind::CloseConnection, .number = 2}}},
        {{0, {.kind = MessageKind::JoinLobby}},
         {1, {.kind = MessageKind::JoinOrCreateRoom, .name = "s", .options = {4, true, true, {{"map", "x"}}, {"map"}}}},
         {1, {.kind = MessageKind::Destroy, .viewId = 2001}},
         {1, {.kind = MessageKind::LeaveRoom}},
         {0, {.kind = MessageKind::JoinRandomRoom}},
         {0, {.kind = MessageKind::DestroyPlayerObjects, .number = 1}}},
    };
    int serial = 0;
    for (const auto& conversation : conversations) {
        std::ofstream file(std::filesystem::path(folder) / ("seed-" + std::to_string(serial++)), std::ios::binary);
        for (const auto& [sender, message] : conversation) {
            const Bytes bytes = EncodeMessage(message);
            file.put(char(sender)).put(char(bytes.size() >> 8)).put(char(bytes.size() & 0xff));
            file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    for (std::size_t at = 0; at + 3 <= size;) {
        const std::uint8_t flags = data[at];
        const std::size_t length = std::min<std::size_t>((data[at + 1] << 8) | data[at + 2], size - at - 3);
        const std::uint8_t* packet = data + at + 3;
        CheckCodec(packet, length);
        harness.Send(flags & 1, packet, length, !(flags & 2));
        at += 3 + length;
    }
    harness.Settle();
    return 0;
}
