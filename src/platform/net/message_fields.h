#pragma once

#include "platform/net/message.h"

namespace platform {

/// The fields of a message, in the order in which they travel after its kind.
enum MessageField : unsigned {
    kActor = 1 << 0,
    kViewId = 1 << 1,
    kNumber = 1 << 2,
    kCount = 1 << 3,
    kName = 1 << 4,
    kText = 1 << 5,
    kValues = 1 << 6,
    kRecords = 1 << 7,
    kPose = 1 << 8,
    kOptions = 1 << 9,
    kRooms = 1 << 10,
    kPlayers = 1 << 11,
};

bool IsKnownKind(MessageKind kind);
/// The fields that a kind carries.
unsigned FieldsOf(MessageKind kind);

/// The tag before each value, by its place in `NetValue`.
enum class ValueTag : std::uint8_t { Bool, Byte, Int, Float, String, Vec3, Quat, Ints, Bytes };

}  // namespace platform
