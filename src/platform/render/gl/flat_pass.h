#pragma once

#include "platform/render/effect.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/view.h"
#include "platform/render/overlay.h"

namespace platform {

/// All that is unlit, blended and shaped anew every frame.
class FlatPass {
public:
    explicit FlatPass(Device& device);

    void DrawPanels(const View& view);
    void DrawEffects(const View& view);
    /// Asks for the overlay's shapes. It draws nothing, so it can fill the wait for the world's picture.
    void PaintOverlay();
    /// Onto the context's own framebuffer, which is bound.
    void DrawOverlay(glm::ivec2 screen);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;  ///< premultiplied
    };

    void DrawEffect(const Effect& effect, const View& view);
    /// Clip rectangles apply when the height of the screen is given.
    void DrawQuads(const QuadList& quads, const Mat4& toClip, int screenHeight = 0);
    void Upload();
    void DrawRange(int first, int count, const TexturePtr& texture, const Mat4& toClip);

    Device& device;
    GlVertexArray layout;
    GlBuffer buffer;
    TexturePtr spot;
    std::vector<Vertex> vertices;
    std::vector<EffectVertex> shaped;
    QuadList overlay;
};

}  // namespace platform
