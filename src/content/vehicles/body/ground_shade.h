#pragma once

#include "platform/render/effect.h"

namespace content {

/// Darkens the ground under a body, which the sky's light hardly reaches. Without it a car seems to hover.
class GroundShade : public platform::Effect {
public:
    platform::Vec2 footprint;  ///< width and length, metres

    void Shape(const platform::Pose& eye, std::vector<platform::EffectVertex>& triangles) const override;
    bool LiesOnGround() const override { return true; }
};

}  // namespace content
