#pragma once

#include <exception>

namespace platform {

void ReportCallbackFailure(const std::exception& failure);

/// Runs one callback of the game. If it throws, that is logged and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        ReportCallbackFailure(failure);
    }
}

}  // namespace platform
