#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/core/bitmap.h"

namespace platform {

/// What a frame took, shadows and overlay included.
struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
};

/// Milliseconds of the drawing thread's own processor time in the last frame, by pass. A software rasteriser fills
/// the pixels on threads of its own; these are the part of a frame that more cores do not shorten.
struct PassTimes {
    double preparing = 0;  ///< meshes and textures brought up to date
    double shadows = 0;    ///< the sun's maps, their casters gathered and handed over
    double gathering = 0;  ///< what the cameras see, sorted, and the lamps on it
    double solid = 0;
    double sky = 0;
    double blended = 0;
    double effects = 0;  ///< panels, particles and trails
    double present = 0;  ///< the last frame's picture put on the screen, and this one's overlay painted

    double Total() const;
};

/// Every pass with a short name, for reports.
inline constexpr std::array<std::pair<std::string_view, double PassTimes::*>, 8> kPasses{{
    {"prepare", &PassTimes::preparing},
    {"shadows", &PassTimes::shadows},
    {"gather", &PassTimes::gathering},
    {"solid", &PassTimes::solid},
    {"sky", &PassTimes::sky},
    {"blended", &PassTimes::blended},
    {"effects", &PassTimes::effects},
    {"present", &PassTimes::present},
}};

inline double PassTimes::Total() const {
    double total = 0;
    for (auto [name, pass] : kPasses) total += this->*pass;
    return total;
}

/// Draws the current engine's scene. An OpenGL ES 3.0 context must be current for as long as it lives; the context
/// needs neither a depth buffer nor multisampling. It may outlive engines.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Puts the frame last drawn on the screen, the context's own framebuffer, and then draws every live camera and
    /// paints the overlay at the `Screen`'s size. `show`, which swaps the buffers, is called while this frame is drawn
    /// if a picture has been put on the screen since it was last shown, and on a software rasteriser once that picture
    /// is finished. The frame drawn now reaches the screen with the next Draw, Finish or ReadPixels: so its pixels are
    /// finished while the game works out the next frame, and the screen's picture while this frame's shadows are set
    /// up.
    void Draw(std::function<void()> show = {});
    /// Puts the frame last drawn on the screen and waits until the device has finished it.
    void Finish();
    /// The frame last drawn, put on the screen first; call it before the buffers are swapped.
    Bitmap ReadPixels();
    /// Of the frame last put on the screen.
    DrawCounts Counts() const;
    PassTimes Times() const;

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
};

}  // namespace platform
