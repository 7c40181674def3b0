#pragma once

namespace content {

/// Enters every scene and template of the game into the current engine's library.
void Register();

}  // namespace content
