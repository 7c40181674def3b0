#pragma once

// What a program settles before it makes its engine.

#include <string>

namespace platform {

/// Has the allocator keep freed memory, which the drawing asks for again in every frame.
void TuneAllocator();

/// The player's data folder, where the desktop's conventions put it. It is made when it does not exist.
std::string PlayerDataFolder();

/// Whether the on-screen controls show, by the settings in that folder; "auto" follows `hasTouchscreen`.
bool WantsTouchControls(const std::string& dataFolder, bool hasTouchscreen);

}  // namespace platform
