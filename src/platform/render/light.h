#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace platform {

enum class LightType { Sun, Point, Spot };

/// Shines along its object's forward axis. Only the newest sun counts, and it alone casts shadows; of the others,
/// each renderer takes the strongest few (see `Graphics::extraLights`).
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = kWhite;
    float intensity = 1;       ///< 1 shows a surface that faces it in about its own colour
    float range = 10;          ///< metres at which a point or spot light has faded out
    float spotAngle = 60;      ///< the whole cone
    float shadowStrength = 1;  ///< 0 casts none

    static Ref<Light> Sun();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
