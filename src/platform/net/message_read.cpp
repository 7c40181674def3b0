#include <bit>
#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <msgpack.hpp>

#include "platform/net/message.h"
#include "platform/net/message_fields.h"

namespace platform {
namespace {

using Item = msgpack::object;

/// A message that breaks the format or a limit.
struct Malformed {
    std::string reason;
};

[[noreturn]] void Refuse(std::string reason) { throw Malformed{std::move(reason)}; }

const Item* Elements(const Item& item, std::size_t least, std::size_t most, const char* what) {
    if (item.type != msgpack::type::ARRAY) Refuse(fmt::format("{} is not a list", what));
    if (item.via.array.size < least || item.via.array.size > most) Refuse(fmt::format("{} has a wrong length", what));
    return item.via.array.ptr;
}

std::int64_t ReadInteger(const Item& item, std::int64_t min, std::int64_t max) {
    std::int64_t value = 0;
    if (item.type == msgpack::type::POSITIVE_INTEGER && item.via.u64 <= std::uint64_t(max))
        value = std::int64_t(item.via.u64);
    else if (item.type == msgpack::type::NEGATIVE_INTEGER)
        value = item.via.i64;
    else
        Refuse("a number is out of range or not an integer");
    if (value < min || value > max) Refuse("a number is out of range");
    return value;
}

std::int32_t ReadInt(const Item& item) {
    return std::int32_t(
        ReadInteger(item, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

float ReadFloat(const Item& item) {
    if (item.type != msgpack::type::FLOAT32 && item.type != msgpack::type::FLOAT64) Refuse("a number is not a float");
    const double value = item.via.f64;
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) Refuse("a float is not finite");
    return float(value);
}

bool ReadBool(const Item& item) {
    if (item.type != msgpack::type::BOOLEAN) Refuse("a flag is not a boolean");
    return item.via.boolean;
}

std::string ReadString(const Item& item, std::size_t most) {
    if (item.type != msgpack::type::STR) Refuse("a text is not a string");
    if (item.via.str.size > most) Refuse("a text is too long");
    return std::string(item.via.str.ptr, item.via.str.size);
}

template <class T, class Each>
std::vector<T> ReadList(const Item& item, std::size_t most, const char* what, Each each) {
    const Item* elements = Elements(item, 0, most, what);
    std::vector<T> list;
    for (std::size_t i = 0; i < item.via.array.size; ++i) list.push_back(each(elements[i]));
    return list;
}

std::vector<float> ReadFloats(const Item& item, std::size_t count) {
    Elements(item, count, count, "a vector");
    return ReadList<float>(item, count, "a vector", ReadFloat);
}

NetValue ReadValue(const Item& item) {
    const Item* pair = Elements(item, 2, 2, "a value");
    const Item& held = pair[1];
    switch (ValueTag(ReadInteger(pair[0], 0, int(ValueTag::Bytes)))) {
        case ValueTag::Bool:
            return ReadBool(held);
        case ValueTag::Byte:
            return std::uint8_t(ReadInteger(held, 0, 255));
        case ValueTag::Int:
            return ReadInt(held);
        case ValueTag::Float:
            return ReadFloat(held);
        case ValueTag::String:
            return ReadString(held, MessageLimits::stringValue);
        case ValueTag::Vec3: {
            const auto f = ReadFloats(held, 3);
            return Vec3{f[0], f[1], f[2]};
        }
        case ValueTag::Quat: {
            const auto f = ReadFloats(held, 4);
            return Quat(f[3], f[0], f[1], f[2]);
        }
        case ValueTag::Ints:
            return ReadList<std::int32_t>(held, MessageLimits::intsValue, "a list of integers", ReadInt);
        case ValueTag::Bytes:
            if (held.type != msgpack::type::BIN) Refuse("bytes are not binary");
            if (held.via.bin.size > MessageLimits::bytesValue) Refuse("bytes are too long");
            return Bytes(held.via.bin.ptr, held.via.bin.ptr + held.via.bin.size);
    }
    Refuse("a value has an unknown type");
}

NetValues ReadValues(const Item& item) { return ReadList<NetValue>(item, MessageLimits::values, "values", ReadValue); }

std::map<std::string, std::string> ReadProperties(const Item& item) {
    if (item.type != msgpack::type::MAP || item.via.map.size > MessageLimits::properties) Refuse("bad properties");
    std::map<std::string, std::string> properties;
    for (std::size_t i = 0; i < item.via.map.size; ++i) {
        const auto& pair = item.via.map.ptr[i];
        properties[ReadString(pair.key, MessageLimits::name)] = ReadString(pair.val, MessageLimits::text);
    }
    return properties;
}

RoomOptions ReadOptions(const Item& item) {
    const Item* part = Elements(item, 5, 5, "room options");
    const auto readName = [](const Item& each) { return ReadString(each, MessageLimits::name); };
    return {ReadInt(part[0]), ReadBool(part[1]), ReadBool(part[2]), ReadProperties(part[3]),
            ReadList<std::string>(part[4], MessageLimits::properties, "lobby properties", readName)};
}

RoomInfo ReadRoom(const Item& item) {
    const Item* part = Elements(item, 7, 7, "a room");
    return {ReadString(part[0], MessageLimits::name),
            ReadInt(part[1]),
            ReadInt(part[2]),
            ReadBool(part[3]),
            ReadBool(part[4]),
            ReadBool(part[5]),
            ReadProperties(part[6])};
}

RoomPlayer ReadPlayer(const Item& item) {
    const Item* part = Elements(item, 2, 2, "a player");
    return {ReadInt(part[0]), ReadString(part[1], MessageLimits::nickName)};
}

Pose ReadPose(const Item& item) {
    const auto f = ReadFloats(item, 7);
    return {{f[0], f[1], f[2]}, Quat(f[6], f[3], f[4], f[5])};
}

void ReadField(const Item& item, Message& message, unsigned field) {
    switch (field) {
        case kActor:
            message.actor = ReadInt(item);
            break;
        case kViewId:
            message.viewId = ReadInt(item);
            break;
        case kNumber:
            message.number = ReadInt(item);
            break;
        case kCount:
            message.count = ReadInt(item);
            break;
        case kName:
            message.name = ReadString(item, MessageLimits::name);
            break;
        case kText:
            message.text = ReadString(item, MessageLimits::text);
            break;
        case kValues:
            message.values = ReadValues(item);
            break;
        case kRecords:
            message.records = ReadList<NetValues>(item, MessageLimits::records, "records", ReadValues);
            break;
        case kPose:
            message.pose = ReadPose(item);
            break;
        case kOptions:
            message.options = ReadOptions(item);
            break;
        case kRooms:
            message.rooms = ReadList<RoomInfo>(item, MessageLimits::rooms, "rooms", ReadRoom);
            break;
        case kPlayers:
            message.players = ReadList<RoomPlayer>(item, MessageLimits::players, "players", ReadPlayer);
            break;
    }
}

Message ReadMessage(const Item& root) {
    if (root.type != msgpack::type::ARRAY || root.via.array.size == 0) Refuse("not a list");
    Message message;
    message.kind = MessageKind(ReadInteger(root.via.array.ptr[0], 0, 255));
    if (!IsKnownKind(message.kind)) Refuse("an unknown kind");
    const unsigned fields = FieldsOf(message.kind);
    const Item* item = Elements(root, 1 + std::popcount(fields), 1 + std::popcount(fields), "the message") + 1;
    for (unsigned field = 1; field <= kPlayers; field <<= 1)
        if (fields & field) ReadField(*item++, message, field);
    return message;
}

}  // namespace

std::optional<Message> DecodeMessage(const std::uint8_t* data, std::size_t size, std::string& error) {
    // The library's own limits stop a short message from claiming huge lists before our checks see it.
    const msgpack::unpack_limit limit(MessageLimits::intsValue, MessageLimits::properties, MessageLimits::stringValue,
                                      MessageLimits::bytesValue, 0, 6);
    try {
        std::size_t offset = 0;
        const msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(data), size, offset, nullptr, nullptr, limit);
        if (offset != size) Refuse("bytes after the message");
        return ReadMessage(handle.get());
    } catch (const Malformed& failure) {
        error = failure.reason;
    } catch (const std::exception& failure) {
        error = std::string("not readable: ") + failure.what();
    }
    return std::nullopt;
}

}  // namespace platform
