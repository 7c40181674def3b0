/*
 * Packs booleans and colours into the integers and strings that the preference store takes. A
 * colour's raw bytes go behind a tag byte and through Encode into text; GetColor undoes this with
 * Decode, then checks and clamps each channel before handing the colour out.
 */
#include "platform/kits/solvar_prefs.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/store/preferences.h"

namespace platform::Solvar_PrefsX {
namespace {

// The stored bytes are a Color's own memory, so its size and byte order are part of the format.
static_assert(std::endian::native == std::endian::little && sizeof(Color) == 16);

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kFloatArrayTag = 0;
constexpr float kBrightest = 100;  ///< of white; a paint's channels stay within 0 and this

std::string Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0, count = 0;
    for (unsigned char byte : bytes)
        for (bits = bits << 8 | byte, count += 8; count >= 6;) text += kBase64[bits >> (count -= 6) & 63];
    // 17 bytes are 136 bits: 22 full letters and 4 bits left, which are shifted up to fill a 23rd.
    if (count > 0) text += kBase64[bits << (6 - count) & 63];
    // Negating the unsigned size gives the distance to the next multiple of four: 23 letters get
    // one sign, 24 get none.
    return text.append(-text.size() % 4, '=');
}

/// Empty for what is not Base64.
std::string Decode(std::string_view text) {
    std::string bytes;
    unsigned bits = 0, count = 0;
    for (char letter : text.substr(0, text.find('='))) {
        if (kBase64.find(letter) == kBase64.npos) return {};
        bits = bits << 6 | kBase64.find(letter);
        if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
    }
    return bytes;
}

}  // namespace

void SetBool(std::string_view key, bool value) { Prefs().SetInt(key, value); }

bool GetBool(std::string_view key) { return Prefs().GetInt(key) == 1; }

void SetColor(std::string_view key, Color color) {
    const auto floats = std::bit_cast<std::array<char, sizeof(Color)>>(color);
    Prefs().SetString(key, Encode(kFloatArrayTag + std::string(floats.begin(), floats.end())));
}

Color GetColor(std::string_view key, Color fallback) {
    if (!Prefs().HasKey(key)) return fallback;
    const std::string bytes = Decode(Prefs().GetString(key));
    Color color = kClear;
    // A tag and four floats make 17 bytes, and 17 % 4 is 1. Undecodable text gives 0 bytes and
    // fails here, before `bytes[0]` is read.
    if (bytes.size() % sizeof(float) != 1)
        LogError("Corrupt preference file for {}", key);
    else if (bytes[0] != kFloatArrayTag)
        LogError("{} is not a Float array", key);
    else if (bytes.size() > sizeof(Color))
        std::memcpy(static_cast<void*>(&color), bytes.data() + 1, sizeof(Color));
    float* const channels[]{&color.r, &color.g, &color.b, &color.a};
    for (float* channel : channels) {
        if (!std::isfinite(*channel)) {
            LogWarning("{} holds a colour that is no number; it reads as the default", key);
            return fallback;
        }
        *channel = Clamp(*channel, 0, channel == &color.a ? 1 : kBrightest);
    }
    return color;
}

}  // namespace platform::Solvar_PrefsX
