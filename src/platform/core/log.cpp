/*
 * Sends each line either to the one installed listener or to a coloured logger on standard error,
 * which is built on first use; one mutex guards both.
 */
#include "platform/core/log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace platform {
namespace {

// Recursive because the listener runs under the lock: it may log from the same thread, which would
// deadlock a plain mutex.
std::recursive_mutex logMutex;
LogListener logListener;

spdlog::logger& Console() {
    static spdlog::logger console = [] {
        spdlog::logger logger("brelon", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        logger.set_pattern("%T %^%l%$: %v");
        return logger;
    }();
    return console;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
    const std::lock_guard lock(logMutex);
    if (logListener) return logListener(level, text);
    // Indexed by LogLevel, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    Console().log(kLevels[static_cast<int>(level)], spdlog::string_view_t{text.data(), text.size()});
}

void SetLogListener(LogListener listener) {
    const std::lock_guard lock(logMutex);
    logListener = std::move(listener);
}

}  // namespace platform
