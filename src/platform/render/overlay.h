#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace platform {

struct QuadVertex {
    Vec2 position;         ///< pixels, y down
    Vec2 uv;               ///< (0, 0) is the texture's top left
    Color color = kWhite;  ///< straight alpha; it multiplies the texture
};

/// A rectangle in pixels, y down, outside which nothing is drawn.
struct ClipRect {
    Vec2 min{-1e6f};
    Vec2 max{1e6f};

    bool operator==(const ClipRect&) const = default;
};

/// Flat shapes, painted in the order they are added. Neighbours with one texture and clip are one draw call.
struct QuadList {
    struct Batch {
        TexturePtr texture;  ///< none for plain colour
        ClipRect clip;
        int vertexCount = 0;
    };

    std::vector<QuadVertex> vertices;  ///< three a triangle
    std::vector<Batch> batches;

    void Clear();
    void AddTriangle(const std::array<QuadVertex, 3>& corners, const TexturePtr& texture = {},
                     const ClipRect& clip = {});
    /// The corners go round the quad, either way.
    void AddQuad(const std::array<QuadVertex, 4>& corners, const TexturePtr& texture = {}, const ClipRect& clip = {});
    /// An upright rectangle that shows the whole texture.
    void AddRect(Vec2 min, Vec2 max, Color color, const TexturePtr& texture = {}, const ClipRect& clip = {});
};

/// What is painted over the finished picture, at the screen's full size and in exactly the colours given.
struct Overlay : Service {
    /// Called with an empty list for each frame that is drawn, and for no other.
    std::function<void(QuadList&)> paint;
};

/// Flat shapes in the world: a canvas, a label, a number plate. They lie in the object's x-y plane and read rightly
/// when seen along its forward axis; position (0, 0) is at the object and y runs down. Clip rectangles do not apply.
class WorldPanel : public Component {
public:
    QuadList quads;
    /// Optional: refills `quads`, which it gets empty, for each frame that is drawn with the panel in reach.
    std::function<void(QuadList&)> paint;
    float unitsPerPixel = 1;   ///< before the object's scale
    bool faceCamera = false;   ///< turns to every camera, whatever the object's rotation
    bool alwaysOnTop = false;  ///< shows through whatever is in front of it
    bool twoSided = true;
    float drawDistance = 150;  ///< metres

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
