#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace platform {

/// Takes away every piece with a border of which each point lies within `reach` of that border, as a strip no wider
/// than twice `reach` does. The simplifier only ever shortens such a strip along its border and never narrows it, so
/// that it would keep the strip at any distance.
void DropNarrowPieces(const std::vector<Vec3>& points, std::vector<std::uint32_t>& triangles, float reach);

}  // namespace platform
