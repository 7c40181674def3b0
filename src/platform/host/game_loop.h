#pragma once

#include <functional>

namespace platform {

/// Opens the window, makes the engine, calls `registerContent`, loads build scene 0 and runs frames until the player
/// quits or the process is told to end. Gives the exit status: when the game cannot start, it logs why and gives 1.
int RunGame(const std::function<void()>& registerContent);

}  // namespace platform
