#pragma once

#include "platform/core/math.h"
#include "platform/scene/engine.h"

namespace platform {

/// The size of the picture, in pixels. Whoever owns the window keeps it up to date.
struct Screen : Service {
    int width = 1280;
    int height = 720;

    Vec2 Size() const { return {width, height}; }
};

}  // namespace platform
