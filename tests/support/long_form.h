#pragma once

#include <cstdlib>
#include <string>

/// The tests that wear the game down run briefly in the suite; `tools/abuse` sets these variables to run them long:
/// BRELON_ABUSE_MINUTES, BRELON_ABUSE_SEED, BRELON_ABUSE_MODE, BRELON_ABUSE_KILLS and BRELON_ABUSE_TRIPS.
inline std::string LongForm(const char* variable, const std::string& brief) {
    const char* value = std::getenv(variable);
    return value && *value ? value : brief;
}

inline double LongFormNumber(const char* variable, double brief) {
    return std::stod(LongForm(variable, std::to_string(brief)));
}
