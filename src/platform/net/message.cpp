/*
 * Turns a Message into MessagePack bytes and answers questions about kinds. One table, kKinds,
 * says which fields a kind carries; EncodeMessage writes an array of the kind's number and then
 * those fields in the order of their flag bits, through PackField and the other Pack helpers. No
 * field names are written, so a reader must go by the same table and order. IsKnownKind, FieldsOf
 * and IsClientKind rest on that table too.
 */
#include "platform/net/message.h"

#include <algorithm>
#include <bit>

#include <msgpack.hpp>

#include "platform/net/message_fields.h"

namespace platform {
namespace {

/// The library's packer, with floats always as 32-bit floats: its own writes whole numbers as integers, which would
/// lose the type.
class Packer : public msgpack::packer<msgpack::sbuffer> {
public:
    explicit Packer(msgpack::sbuffer& buffer) : packer(buffer), buffer(buffer) {}
    void pack_float(float value) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
        // The float 32 marker, then the bits from the highest byte down, as MessagePack wants:
        // 1.0f becomes ca 3f 80 00 00.
        const char bytes[] = {char(0xca), char(bits >> 24), char(bits >> 16), char(bits >> 8), char(bits)};
        buffer.write(bytes, sizeof bytes);
    }

private:
    msgpack::sbuffer& buffer;
};

struct KindFields {
    MessageKind kind;
    unsigned fields;
};

// A kind without a row is unknown, and EncodeMessage would write its number alone. The order of
// the rows has no effect on the bytes.
constexpr KindFields kKinds[] = {
    {MessageKind::Hello, kName},
    {MessageKind::SetNickName, kName},
    {MessageKind::JoinLobby, 0},
    {MessageKind::LeaveLobby, 0},
    {MessageKind::CreateRoom, kName | kOptions},
    {MessageKind::JoinRoom, kName},
    {MessageKind::JoinRandomRoom, kOptions},
    {MessageKind::JoinOrCreateRoom, kName | kOptions},
    {MessageKind::LeaveRoom, 0},
    {MessageKind::DestroyPlayerObjects, kNumber},
    {MessageKind::CloseConnection, kNumber},
    {MessageKind::GiveBack, kViewId},
    {MessageKind::SetProperties, kNumber | kOptions},
    {MessageKind::Rpc, kActor | kViewId | kNumber | kName | kValues},
    {MessageKind::Stream, kActor | kViewId | kNumber | kRecords},
    {MessageKind::Instantiate, kActor | kViewId | kNumber | kName | kPose},
    {MessageKind::Destroy, kActor | kViewId},
    {MessageKind::TakeOver, kActor | kViewId},
    {MessageKind::Welcome, 0},
    {MessageKind::LobbyStats, kNumber | kCount},
    {MessageKind::LobbyJoined, 0},
    {MessageKind::LobbyLeft, 0},
    {MessageKind::RoomList, kRooms},
    {MessageKind::Joined, kActor | kNumber | kCount | kName | kOptions | kPlayers},
    {MessageKind::Failed, kNumber | kCount | kText},
    {MessageKind::PlayerEntered, kActor | kName},
    {MessageKind::PlayerLeft, kActor},
    {MessageKind::MasterSwitched, kActor},
    {MessageKind::NickChanged, kActor | kName},
    {MessageKind::Left, 0},
    {MessageKind::PropertiesChanged, kActor | kOptions},
};

void PackString(Packer& pack, const std::string& text) {
    pack.pack_str(static_cast<std::uint32_t>(text.size()));
    pack.pack_str_body(text.data(), static_cast<std::uint32_t>(text.size()));
}

void PackFloats(Packer& pack, std::initializer_list<float> floats) {
    pack.pack_array(static_cast<std::uint32_t>(floats.size()));
    for (float each : floats) pack.pack_float(each);
}

void PackValue(Packer& pack, const NetValue& value) {
    // The type's index goes first because integers are packed in their shortest form: a uint8 5
    // and an int32 5 both become the single byte 05. The order of NetValue's alternatives is
    // therefore part of the format.
    pack.pack_array(2);
    pack.pack_uint8(static_cast<std::uint8_t>(value.index()));
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, bool>)
                held ? pack.pack_true() : pack.pack_false();
            else if constexpr (std::is_same_v<T, std::uint8_t>)
                pack.pack_uint8(held);
            else if constexpr (std::is_same_v<T, std::int32_t>)
                pack.pack_int32(held);
            else if constexpr (std::is_same_v<T, float>)
                pack.pack_float(held);
            else if constexpr (std::is_same_v<T, std::string>)
                PackString(pack, held);
            else if constexpr (std::is_same_v<T, Vec3>)
                PackFloats(pack, {held.x, held.y, held.z});
            else if constexpr (std::is_same_v<T, Quat>)
                PackFloats(pack, {held.x, held.y, held.z, held.w});
            else if constexpr (std::is_same_v<T, Bytes>) {
                pack.pack_bin(static_cast<std::uint32_t>(held.size()));
                pack.pack_bin_body(reinterpret_cast<const char*>(held.data()), static_cast<std::uint32_t>(held.size()));
            } else {
                // Takes whichever alternative is left, a list of 32-bit integers; a new
                // alternative needs a branch of its own above.
                pack.pack_array(static_cast<std::uint32_t>(held.size()));
                for (std::int32_t each : held) pack.pack_int32(each);
            }
        },
        value);
}

void PackValues(Packer& pack, const NetValues& values) {
    pack.pack_array(static_cast<std::uint32_t>(values.size()));
    for (const NetValue& each : values) PackValue(pack, each);
}

void PackProperties(Packer& pack, const std::map<std::string, std::string>& properties) {
    pack.pack_map(static_cast<std::uint32_t>(properties.size()));
    for (const auto& [key, value] : properties) PackString(pack, key), PackString(pack, value);
}

void PackOptions(Packer& pack, const RoomOptions& options) {
    // The count must match the items packed below, or a reader takes what follows for part of this
    // array.
    pack.pack_array(5);
    pack.pack_int32(options.maxPlayers);
    pack.pack(options.isVisible);
    pack.pack(options.isOpen);
    PackProperties(pack, options.properties);
    pack.pack_array(static_cast<std::uint32_t>(options.lobbyProperties.size()));
    for (const auto& each : options.lobbyProperties) PackString(pack, each);
}

void PackRoom(Packer& pack, const RoomInfo& room) {
    pack.pack_array(7);
    PackString(pack, room.name);
    pack.pack_int32(room.playerCount);
    pack.pack_int32(room.maxPlayers);
    // Openness comes before visibility here, the other way round from PackOptions.
    pack.pack(room.isOpen);
    pack.pack(room.isVisible);
    pack.pack(room.removedFromList);
    PackProperties(pack, room.properties);
}

void PackPlayer(Packer& pack, const RoomPlayer& player) {
    pack.pack_array(2);
    pack.pack_int32(player.actorNumber);
    PackString(pack, player.nickName);
}

// Works for any item that `each` can pack; for records that is PackValues, which makes them a list
// of lists.
template <class T, class Each>
void PackList(Packer& pack, const std::vector<T>& items, Each each) {
    pack.pack_array(static_cast<std::uint32_t>(items.size()));
    for (const T& item : items) each(pack, item);
}

void PackField(Packer& pack, const Message& message, unsigned field) {
    switch (field) {
        case kActor:
            // The packer's calls return the packer; the comma with `void()` lets them stand in a
            // void return.
            return pack.pack_int32(message.actor), void();
        case kViewId:
            return pack.pack_int32(message.viewId), void();
        case kNumber:
            return pack.pack_int32(message.number), void();
        case kCount:
            return pack.pack_int32(message.count), void();
        case kName:
            return PackString(pack, message.name);
        case kText:
            return PackString(pack, message.text);
        case kValues:
            return PackValues(pack, message.values);
        case kRecords:
            return PackList(pack, message.records, PackValues);
        case kPose: {
            // The binding follows the order of Pose's members, position then rotation, and gives
            // one flat array of seven floats.
            const auto& [p, q] = message.pose;
            return PackFloats(pack, {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        case kOptions:
            return PackOptions(pack, message.options);
        case kRooms:
            return PackList(pack, message.rooms, PackRoom);
        case kPlayers:
            return PackList(pack, message.players, PackPlayer);
    }
}

}  // namespace

bool IsKnownKind(MessageKind kind) { return std::ranges::find(kKinds, kind, &KindFields::kind) != std::end(kKinds); }

// 0 means either a kind without fields or an unknown one; IsKnownKind tells them apart.
unsigned FieldsOf(MessageKind kind) {
    const auto* found = std::ranges::find(kKinds, kind, &KindFields::kind);
    return found != std::end(kKinds) ? found->fields : 0;
}

// Rests on the numbering: the kinds that a client may send lie below Welcome's 40, and the table
// lookup refuses the gaps, such as 14 or 30.
bool IsClientKind(MessageKind kind) { return IsKnownKind(kind) && kind < MessageKind::Welcome; }

// Counts the bytes that begin a character, as UTF-8's later bytes have the form 10xxxxxx, and
// stops in front of the first one too many, so that no character is split. With a limit of 2,
// "aéb" is cut before the b, after 3 bytes.
std::string TrimmedNickName(std::string_view name, std::size_t characters) {
    std::size_t end = 0;
    for (std::size_t seen = 0; end < name.size() && seen <= characters; ++end)
        if ((name[end] & 0xC0) != 0x80 && ++seen > characters) break;
    return std::string(name.substr(0, end));
}

Bytes EncodeMessage(const Message& message) {
    msgpack::sbuffer buffer;
    Packer pack(buffer);
    const unsigned fields = FieldsOf(message.kind);
    // The kind takes one place and each flag another: an Rpc has five fields, so 6.
    pack.pack_array(1 + std::popcount(fields));
    pack.pack_uint8(static_cast<std::uint8_t>(message.kind));
    // Visits one flag at a time from the lowest bit, so kPlayers must stay the highest; a field
    // above it would be counted in the array but not written.
    for (unsigned field = 1; field <= kPlayers; field <<= 1)
        if (fields & field) PackField(pack, message, field);
    const auto* data = reinterpret_cast<const std::uint8_t*>(buffer.data());
    return Bytes(data, data + buffer.size());
}

}  // namespace platform
