/*
 * Converts between one colour and the single values that pickers edit, and tidies typed hex text
 * before parsing it. Set refreshes the kept hue and saturation from a colour, while picking H, S
 * or V builds the colour from the kept values instead.
 */
#include "paint/pickers/buffered_color.h"

#include <stdexcept>

namespace {

using enum PickerType;

float Color::*ChannelOf(PickerType type) {
    constexpr std::pair<PickerType, float Color::*> kChannels[] = {
        {R, &Color::r}, {G, &Color::g}, {B, &Color::b}, {A, &Color::a}};
    for (const auto& [each, channel] : kChannels)
        if (each == type) return channel;
    const std::string name = type == Main           ? "Main"
                             : type == Preview      ? "Preview"
                             : type == PreviewAlpha ? "PreviewAlpha"
                                                    : std::to_string(static_cast<int>(type));
    throw std::invalid_argument(fmt::format("Picker type {} is not associated with a single color value.", name));
}

}  // namespace

void BufferedColor::Set(Color value) {
    const Hsv hsv = ToHsv(color = value);
    // Black has no hue or saturation and a grey has no hue, so the old ones stay: Set with (0.5,
    // 0.5, 0.5) changes the saturation to 0 but keeps the hue.
    if (hsv.v > 0 && hsv.s > 0) bufferedHue = hsv.h * 6;
    if (hsv.v > 0) bufferedSaturation = hsv.s;
}

float BufferedColor::Get(PickerType type) const {
    if (type == H) return bufferedHue / HUE_LOOP;
    if (type == S) return bufferedSaturation;
    return type == V ? ToHsv(color).v : color.*ChannelOf(type);
}

BufferedColor BufferedColor::Pick(PickerType type, float value) const {
    BufferedColor picked = *this;
    if (type != H && type != S && type != V) {
        picked.color.*ChannelOf(type) = value;
        picked.Set(picked.color);
        return picked;
    }
    if (type == H) picked.bufferedHue = value * HUE_LOOP;
    if (type == S) picked.bufferedSaturation = value;
    // Value is not buffered but read from the colour, so a new hue picked on black leaves it black
    // and shows once V rises.
    picked.color = FromHsv({picked.bufferedHue / 6, picked.bufferedSaturation, type == V ? value : Get(V)}, color.a);
    return picked;
}

std::string GetSanitizedHex(std::string_view input, bool full) {
    std::string digits;
    for (unsigned char each : input)
        if (std::isxdigit(each) && digits.size() < 6) digits += static_cast<char>(std::toupper(each));
    // "f8" becomes "#0000F8" when full and "#F8" otherwise.
    return full && !input.empty() ? fmt::format("#{:0>6}", digits) : "#" + digits;
}

Color ParseHex(std::string_view input, Color defaultColor) {
    return Color::Parse(GetSanitizedHex(input, true)).value_or(defaultColor);
}
