#pragma once

#include "platform/render/gl/draw_list.h"
#include "platform/render/gl/lamps.h"

namespace platform {

/// The meshes that a camera sees.
class SurfacePass {
public:
    explicit SurfacePass(Device& device) : device(device), list(device) {}

    void Gather(const View& view);
    /// Roughly front to back, so that little is shaded only to be covered.
    void DrawSolid() { DrawAll(false); }
    /// Back to front.
    void DrawBlended();

private:
    unsigned FeaturesOf(const Draw& draw, const View& view);
    void DrawAll(bool blended);
    void Apply(const Material& material, Program& program);

    Device& device;
    DrawList list;
    Lamps lamps;
};

}  // namespace platform
