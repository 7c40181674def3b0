/*
 * Converts colours between hash notation, floats, HSV and bytes; malformed text yields no colour.
 */
#include "platform/core/color.h"

#include <charconv>

#include <fmt/core.h>

#include "platform/core/math.h"

namespace platform {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // Five characters count as two-digit channels and then fail the length test, as do 0, 1, 2 and
    // 7.
    const std::size_t digits = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    float channels[4] = {0, 0, 0, 1};
    for (float* channel = channels; !text.empty(); text.remove_prefix(digits)) {
        unsigned value = 0;
        // The parser stops at the first character that is not a hex digit, so a pair such as "1G"
        // is refused.
        if (std::from_chars(text.data(), text.data() + digits, value, 16).ptr != text.data() + digits) return {};
        *channel++ = value / (digits == 2 ? 255.f : 15.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Color FromHsv(Hsv hsv, float alpha) {
    const auto channel = [&](float offset) {
        // For hue 0, red gets sector 5 and keeps the full value, while green and blue get 3 and 1
        // and drop to v * (1 - s).
        const float sector = Wrap(offset + hsv.h * 6, 6);
        return hsv.v * (1 - hsv.s * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

Hsv ToHsv(Color color) {
    const float high = std::max({color.r, color.g, color.b});
    const float spread = high - std::min({color.r, color.g, color.b});
    // Greys and black have no hue; returning here also avoids dividing by zero.
    if (spread <= 0 || high <= 0) return {0, 0, high};
    const float sector = high == color.r   ? (color.g - color.b) / spread
                         : high == color.g ? 2 + (color.b - color.r) / spread
                                           : 4 + (color.r - color.g) / spread;
    // Reds that lean towards blue have a negative sector: (1, 0, 0.5) gives -0.5, hence the wrap.
    return {Wrap(sector / 6, 1), spread / high, high};
}

std::uint8_t ChannelByte(float channel) {
    // NaN fails the comparison and becomes 0, as negatives do.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.f) * 255 + 0.5f) : 0;
}

std::string ToHex(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}", ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b));
}

}  // namespace platform
