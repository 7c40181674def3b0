#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/net_value.h"
#include "platform/net/rooms.h"

namespace platform {

/// What a message between a client and the room server asks or tells. The numbers travel; never renumber them.
enum class MessageKind : std::uint8_t {
    // From a client.
    Hello = 1,
    SetNickName,
    JoinLobby,
    LeaveLobby,
    CreateRoom,
    JoinRoom,
    JoinRandomRoom,
    JoinOrCreateRoom,
    LeaveRoom,
    DestroyPlayerObjects,
    CloseConnection,
    GiveBack,       ///< the holder of a scene view hands it back to the scene
    SetProperties,  ///< custom properties of the sender's own player, or of the room by its master
    // Both ways; the server stamps `actor` with the sender.
    Rpc = 20,
    Stream,
    Instantiate,
    Destroy,
    TakeOver,  ///< a client asks for a scene view; the server tells everyone who holds it now
    // From the server.
    Welcome = 40,
    LobbyStats,
    LobbyJoined,
    LobbyLeft,
    RoomList,
    Joined,
    Failed,
    PlayerEntered,
    PlayerLeft,
    MasterSwitched,
    NickChanged,
    Left,
    PropertiesChanged,  ///< custom properties of a player, or of the room, as the server has set them
};

/// One message. Each kind carries only some of the fields (see `FieldsOf`); the others stay at their defaults.
struct Message {
    MessageKind kind = MessageKind::Hello;
    int actor = 0;     ///< the sender, the owner, or the player concerned
    int viewId = 0;    ///< the view that a call, stream, instance or destruction is for
    int number = 0;    ///< a call's target actor (0: all others), a stream's reliability, an instance's group...
    int count = 0;     ///< the rooms of the lobby's counters, the master of a joined room, a refusal's error
    std::string name;  ///< a room, a method, an address or a nickname
    std::string text;  ///< a refusal's explanation
    NetValues values;
    std::vector<NetValues> records;
    Pose pose;
    RoomOptions options;
    std::vector<RoomInfo> rooms;
    std::vector<RoomPlayer> players;
};

/// A view numbered 1..999 belongs to the scene; one numbered actor * 1000 + 1..999 to that actor.
inline constexpr int kViewsPerActor = 1000;
inline bool IsSceneView(int viewId) { return viewId >= 1 && viewId < kViewsPerActor; }
/// Scene views from this number on are objects of the world that a player may take over for a while (a trailer that
/// he hitches); those below are the scene's own (the lobby, the chat, the races), which no player takes over.
inline constexpr int kFirstSharedView = 101;
inline bool IsSharedSceneView(int viewId) { return viewId >= kFirstSharedView && viewId < kViewsPerActor; }

/// What one player may have in a room at once.
struct RoomLimits {
    static constexpr int instances = 2;  ///< his car, and the next while it replaces it
    static constexpr int heldViews = 2;  ///< objects of the world taken over: the trailer behind his car
    /// The highest actor number; a room that reaches it numbers its next players again from the lowest one free, so
    /// that every view number stays within 32 bits.
    static constexpr int actor = std::numeric_limits<std::int32_t>::max() / kViewsPerActor - 1;
};

/// The largest values that a decoded message may hold; anything larger is refused whole.
struct MessageLimits {
    static constexpr std::size_t name = 64;      ///< bytes of a room, method or address
    static constexpr std::size_t nickName = 96;  ///< bytes: 24 characters of up to four
    static constexpr std::size_t text = 256;
    static constexpr std::size_t stringValue = 4096;
    static constexpr std::size_t bytesValue = 256 * 1024;
    static constexpr std::size_t intsValue = 4096;
    static constexpr std::size_t values = 64;
    static constexpr std::size_t records = 32;
    static constexpr std::size_t properties = 16;
    static constexpr std::size_t rooms = 1000;
    static constexpr std::size_t players = 10;
};

/// Whether setting `changes` over `held` leaves no more custom properties than a room or a player may have.
inline bool PropertiesFit(const std::map<std::string, std::string>& held,
                          const std::map<std::string, std::string>& changes) {
    std::size_t added = 0;
    for (const auto& [key, value] : changes) added += !held.contains(key);
    return held.size() + added <= MessageLimits::properties;
}

Bytes EncodeMessage(const Message& message);
/// The message, or nothing with `error` set when the bytes are not exactly one well-formed message within the limits.
std::optional<Message> DecodeMessage(const std::uint8_t* data, std::size_t size, std::string& error);
inline std::optional<Message> DecodeMessage(const Bytes& bytes, std::string& error) {
    return DecodeMessage(bytes.data(), bytes.size(), error);
}
/// The name cut to its first `characters` characters of UTF-8.
std::string TrimmedNickName(std::string_view name, std::size_t characters = 24);
/// Whether a client may send this kind.
bool IsClientKind(MessageKind kind);

}  // namespace platform
