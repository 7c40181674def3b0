#pragma once

namespace content {

/// Enters the kit car's player rigs, for desktop and for touch, and its camera into the library.
void RegisterPlayerRigs();

}  // namespace content
