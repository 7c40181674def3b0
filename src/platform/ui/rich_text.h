#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace platform {

/// How a text looks from a byte on, up to the next span.
struct TextSpan {
    std::size_t start = 0;
    bool bold = false;
    bool italic = false;
    std::optional<float> size;
    std::optional<Color> color;
};

struct StyledText {
    std::string plain;  ///< valid UTF-8
    std::vector<TextSpan> spans{TextSpan{}};

    const TextSpan& SpanAt(std::size_t byte) const;
};

/// Takes any bytes. With `rich` off, tags are ordinary text.
StyledText ParseText(std::string_view text, bool rich);

}  // namespace platform
