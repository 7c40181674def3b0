#pragma once

#include "platform/render/gl/mesh_store.h"
#include "platform/render/gl/programs.h"
#include "platform/render/gl/texture_store.h"
#include "platform/render/renderer.h"

namespace platform {

/// What the passes share. Between passes the depth test and depth writes are on, and blending,
/// the scissor test and the polygon offset are off.
struct Device {
    const Abilities abilities = Abilities::OfContext();
    Programs programs{FeatureIf(abilities.software, kSoftware)};
    TextureStore textures{abilities};
    MeshStore meshes;
    GlVertexArray noVertices;
    DrawCounts counts;
    int workHeld = 0;  ///< since the last dispatch, in triangles

    /// Follows every draw call.
    void Count(int triangles) {
        constexpr int kCallWork = 150, kWorkPerDispatch = 22000;
        counts = {counts.drawCalls + 1, counts.triangles + triangles};
        if ((workHeld += kCallWork + triangles) >= kWorkPerDispatch) Dispatch();
    }
    /// A software rasteriser sets triangles up on this thread, and its other threads idle until they are handed some.
    void Dispatch() {
        if (abilities.software) glFlush();
        workHeld = 0;
    }
    /// Runs the program in use over the whole viewport (see whole_view.glsl).
    void CoverViewport() {
        glBindVertexArray(noVertices);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        Count(1);
    }
};

/// For as long as it lives, what is drawn blends over the picture, premultiplied, and leaves the depth alone.
struct Blending {
    Blending() {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(false);
    }
    ~Blending() {
        glDisable(GL_BLEND);
        glDepthMask(true);
    }
};

}  // namespace platform
