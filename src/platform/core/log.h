#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace platform {

enum class LogLevel { Info, Warning, Error };

/// Writes a line to the standard error stream, or to the listener when there is one.
void Log(LogLevel level, std::string_view text);

using LogListener = std::function<void(LogLevel, std::string_view)>;
/// Diverts the log; an empty listener ends that.
void SetLogListener(LogListener listener);

template <class... Args>
void LogInfo(fmt::format_string<Args...> pattern, Args&&... args) {
    Log(LogLevel::Info, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> pattern, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> pattern, Args&&... args) {
    Log(LogLevel::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

}  // namespace platform
