#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/math.h"

namespace platform {

using Bytes = std::vector<std::uint8_t>;

/// One value of a remote call or of a view's stream, with its type. Enumerations travel as `std::int32_t`.
using NetValue =
    std::variant<bool, std::uint8_t, std::int32_t, float, std::string, Vec3, Quat, std::vector<std::int32_t>, Bytes>;
using NetValues = std::vector<NetValue>;

/// What a value of type `T` travels as: `int` as `std::int32_t`, an enumeration as its number.
template <class T>
using WireType = std::conditional_t<std::is_enum_v<T> || std::is_same_v<T, int>, std::int32_t, T>;

template <class T>
NetValue ToNetValue(const T& value) {
    if constexpr (std::is_enum_v<T>)
        return static_cast<std::int32_t>(value);
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(value);
    else
        return WireType<T>(value);
}

/// The value as a `T`, when it has exactly the type that a `T` travels as.
template <class T>
bool FromNetValue(const NetValue& value, T& out) {
    const auto* held = std::get_if<WireType<T>>(&value);
    if (!held) return false;
    out = static_cast<T>(*held);
    return true;
}

}  // namespace platform
