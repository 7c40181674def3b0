#pragma once

#include <bitset>

#include "platform/render/effect.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/target.h"
#include "platform/render/gl/view.h"
#include "platform/render/overlay.h"

namespace platform {

/// All that is unlit, blended and shaped anew every frame.
class FlatPass {
public:
    /// A coarse grid over the view, row by row from the bottom.
    static constexpr int kCellsAcross = 16, kCellsDown = 9;
    using Cells = std::bitset<kCellsAcross * kCellsDown>;

    explicit FlatPass(Device& device);

    void DrawPanels(const View& view);
    /// Into `target`, which is bound. With `mayHalve`, thick smoke and dust may be drawn at half the size, to be laid
    /// over the screen's picture later: the target must then be the camera's whole viewport, the world's whole
    /// picture, and not multisampled.
    void DrawEffects(const View& view, const Target& target, bool mayHalve);
    /// Lays the smoke and dust drawn at half the size over the screen, which is bound and shows the world's picture.
    /// Only then is their picture read, so the drawing thread need not wait for it meanwhile.
    void LayOver();
    /// Asks for the overlay's shapes, once until they are drawn. It draws nothing, so it can fill a wait for the
    /// world's picture.
    void PaintOverlay();
    /// Onto the context's own framebuffer, which is bound.
    void DrawOverlay(glm::ivec2 screen);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;  ///< premultiplied
    };

    /// One effect's triangles among the `vertices`.
    struct Batch {
        int first = 0, count = 0;
        const Effect* effect = nullptr;
    };

    /// Adds the effect's batch, if it is in view, and gives the share of the view that it covers.
    float Shape(const Effect& effect, const View& view);
    /// Smoke, dust and the like: neither glowing nor lying on the ground.
    static bool Covers(const Effect& effect) { return !effect.glowing && !effect.LiesOnGround(); }
    /// The covering effects into `halved`, and the others into the target. The halved picture is laid over the
    /// screen's through quads over the cells that the covering effects touch.
    void DrawHalved(const View& view, const Target& target);
    void Draw(const Batch& batch, const View& view);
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
    std::vector<Batch> batches;
    /// For covering effects, at half the size of the world's picture, in layers side by side: where smoke piles up,
    /// one tile of the rasteriser, which one thread fills, would otherwise hold every puff.
    std::optional<Target> halved;
    bool halving = false;
    Cells covering;  ///< that the covering effects touch in this frame
    Cells layOver;   ///< where `halved` is still to be laid over the screen
    QuadList overlay;
    bool overlayPainted = false;
};

}  // namespace platform
