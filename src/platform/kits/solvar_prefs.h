#pragma once

#include <string_view>

#include "platform/core/color.h"

/// Booleans and colours in the preference store.
namespace platform::Solvar_PrefsX {

/// As the integer 1 or 0; only 1 reads as true.
void SetBool(std::string_view key, bool value);
bool GetBool(std::string_view key);

/// As the Base64 text of a zero byte and four little-endian floats.
void SetColor(std::string_view key, Color color);
/// `fallback` when the key is absent or a channel is not finite; transparent black when what is stored is no colour.
/// Channels are kept between 0 and a hundred times white.
Color GetColor(std::string_view key, Color fallback = kClear);

}  // namespace platform::Solvar_PrefsX
