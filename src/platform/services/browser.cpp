/*
 * Hands web pages to the system's browser through SDL, after a test of how the address begins.
 */
#include "platform/services/browser.h"

#include <SDL.h>

#include "platform/core/log.h"

namespace platform {

// Compared as written, so a scheme in capitals is not taken.
bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

void OpenWebAddress(const std::string& address) {
    if (address.empty()) return;
    if (!IsWebAddress(address)) return LogError("\"{}\" is not a web address", address);
    if (SDL_OpenURL(address.c_str()) != 0) LogError("The browser could not be opened: {}", SDL_GetError());
}

}  // namespace platform
