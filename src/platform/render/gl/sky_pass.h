#pragma once

#include <optional>

#include "platform/render/gl/device.h"
#include "platform/render/gl/view.h"

namespace platform {

/// The sky, both behind the world and mirrored in it.
class SkyPass {
public:
    explicit SkyPass(Device& device) : device(device) {}

    /// Binds the picture that glossy surfaces mirror, first repainting it if the sky or the sun has changed.
    void BindSurroundings(const View& view);
    /// Fills what the solid world has left of the bound target.
    void Draw(const View& view);

private:
    Program& Use(std::string_view shader, const Sky& sky);

    Device& device;
    TexturePtr clouds;
    Target surroundings{{384, 384}};
    std::optional<std::tuple<Sky, Vec4, Vec4>> painted;
};

}  // namespace platform
