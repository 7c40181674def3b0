#pragma once

#include "platform/core/color.h"
#include "platform/prelude.h"

/// The pictures of a composite picker. R to A each pick one value.
enum class PickerType { Main, R, G, B, H, S, V, A, Preview, PreviewAlpha };

/// A colour that remembers its hue through greys, and its saturation through black.
struct BufferedColor {
    static constexpr float HUE_LOOP = 5.9999f;  ///< the sextants at the far end of a scale of hues

    Color color = kBlack;
    float bufferedHue = 0;  ///< sextants
    float bufferedSaturation = 0;

    void Set(Color value);
    // One value, on a scale of 0..1. Both throw std::invalid_argument for a type that has none.
    float Get(PickerType type) const;
    BufferedColor Pick(PickerType type, float value) const;
};

/// "#" and the first six hexadecimal digits of the input, in upper case; when `full`, padded with zeros in front.
/// An empty input gives "#".
std::string GetSanitizedHex(std::string_view input, bool full);
Color ParseHex(std::string_view input, Color defaultColor = kBlack);
