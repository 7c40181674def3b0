/*
 * Gathers the settings that come from the machine and the player's folder, ahead of the engine's
 * construction.
 */
#include "platform/host/launch.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>

#include "platform/host/window.h"
#include "platform/store/config.h"

namespace platform {

void TuneAllocator() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 512 * kMegabyte);
}

std::string PlayerDataFolder() {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath("", "brelon"), SDL_free);
    if (!folder) throw HostError(fmt::format("There is no folder to save the game in ({})", SDL_GetError()));
    return folder.get();
}

bool WantsTouchControls(const std::string& dataFolder, bool hasTouchscreen) {
    // Follows the order of the names below, whose position picks the entry: "auto" takes
    // hasTouchscreen, "on" true and "off" false. Change both lists together.
    const bool choices[]{hasTouchscreen, true, false};
    return choices[LoadConfig(dataFolder)["controls"]["touch"].OneOf({"auto", "on", "off"})];
}

}  // namespace platform
