#pragma once

#include <optional>

#include "platform/render/gl/draw_list.h"

namespace platform {

/// The sun's shadows: a row of square maps in one texture, each for a further slice of the view.
class ShadowPass {
public:
    explicit ShadowPass(Device& device) : device(device), casters(device) {}

    /// Draws the maps and binds them, and tells the view's block how to read them.
    void Run(View& view);

private:
    void BindAtlas(int cascadeCount);
    void DrawCascade(View& view, int index, float from, float to);
    void DrawCasters(const Mat4& worldToMap);

    Device& device;
    DrawList casters;
    const int mapSize = device.abilities.software ? 1024 : 2048;
    int cascades = 0;
    std::optional<GlTexture> atlas;
    GlFramebuffer framebuffer;
};

}  // namespace platform
