#pragma once

// Numbers as the player reads them. None depends on the system's locale.

#include <cstdint>
#include <string>

namespace platform {

/// `decimals` places, halves away from zero, and never "-0.00".
std::string FormatFixed(double value, int decimals);
/// Up to seven significant digits and no trailing zeros: 0.9, 1, 12.5.
std::string FormatGeneral(float value);
/// Digits grouped in threes: "1,250,000".
std::string FormatGrouped(std::int64_t value, char separator = ',');
/// The hours, minutes and seconds of a span, without its whole days: "07:05:09".
std::string FormatClock(double seconds);

}  // namespace platform
