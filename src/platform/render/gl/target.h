#pragma once

#include "platform/core/math.h"
#include "platform/render/gl/names.h"

namespace platform {

/// Gives the bound texture bilinear filtering, clamped edges and room for a picture.
void AllocateTexture(GLenum format, glm::ivec2 size);

/// A picture with a depth buffer, to draw into and then to sample. Its first row is the top.
class Target {
public:
    explicit Target(glm::ivec2 size, int samples = 0);

    /// Draws into all of it from now on.
    void Bind() const;
    /// Brings what was drawn into `picture`.
    void Resolve() const;
    /// Scales the depth into a rectangle of a target of any size, taking the nearest; neither may be multisampled.
    void CopyDepthTo(const Target& other, glm::ivec2 corner, glm::ivec2 size) const;

    const glm::ivec2 size;
    const int samples;
    const GlTexture picture;

private:
    GlRenderbuffer depth;
    GlRenderbuffer sampledColor;
    GlFramebuffer drawn;
    GlFramebuffer resolved;
};

}  // namespace platform
