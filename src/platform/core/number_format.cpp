/*
 * Turns numbers into display text, with rounding and sign handled before or around the fmt calls.
 */
#include "platform/core/number_format.h"

#include <cmath>

#include <fmt/core.h>

namespace platform {

std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string FormatGeneral(float value) { return fmt::format("{:.7G}", value + 0.f); }

std::string FormatGrouped(std::int64_t value, char separator) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so earlier insertions do not shift later places. For -250000 it
    // inserts at 4 and stops at 1, which avoids "-,250,000".
    for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3)
        text.insert(place, 1, separator);
    return text;
}

std::string FormatClock(double seconds) {
    // Negative spans count as zero; 90061 seconds lose one day and leave 3661, "01:01:01".
    const int time = static_cast<int>(std::fmod(std::max(seconds, 0.0), 24 * 3600));
    return fmt::format("{:02}:{:02}:{:02}", time / 3600, time / 60 % 60, time % 60);
}

}  // namespace platform
