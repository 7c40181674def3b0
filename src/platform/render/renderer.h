#pragma once

#include <memory>

#include "platform/core/bitmap.h"

namespace platform {

/// What a frame took, shadows and overlay included.
struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the current engine's scene. An OpenGL ES 3.0 context must be current for as long as it lives; the context
/// needs neither a depth buffer nor multisampling. It may outlive engines.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws every live camera and then the overlay, at the `Screen`'s size, into the context's own framebuffer.
    void Draw();
    /// Waits until the device has finished the frame.
    void Finish();
    /// The frame last drawn; call it before the buffers are swapped.
    Bitmap ReadPixels();
    DrawCounts Counts() const;

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
};

}  // namespace platform
