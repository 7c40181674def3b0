#pragma once

#include "content/vehicles/body.h"
#include "garage/parts/part_views.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

/// An engine with a floor, a sky and a camera, in which cars are photographed. It needs a current drawing context.
class Studio {
public:
    static constexpr int kOversampling = 2;  ///< pictures come out this much smaller than they are drawn

    Studio(glm::ivec2 size, const std::string& sky);

    /// The views are listed in studio.cpp; throws std::runtime_error for any other.
    Bitmap Shoot(const content::Body& body, std::string_view view);
    /// As the shop's camera sees a part.
    Bitmap Shoot(const content::Body& body, const PartView& view);
    DrawCounts Counts() const { return renderer.Counts(); }

private:
    Bitmap Expose();

    Renderer renderer;
    Engine engine;
    Ref<Camera> camera;
};
