#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace platform {

struct EffectVertex {
    Vec3 position;  ///< in the world
    Vec2 uv;
    Color color;
};

/// See-through triangles that are shaped anew for every view: the base of particles and trails.
class Effect : public Component {
public:
    TexturePtr texture;    ///< without one, a soft round spot
    bool glowing = false;  ///< adds light (sparks, flames); otherwise it covers, and dims with the daylight

    /// Appends triangles, three vertices each, for an eye with that pose.
    virtual void Shape(const Pose& eye, std::vector<EffectVertex>& triangles) const = 0;
    /// Drawn before the others, as marks on the ground are under smoke and sparks.
    virtual bool LiesOnGround() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    static void AddQuad(std::vector<EffectVertex>& triangles, const EffectVertex (&corners)[4]);
};

}  // namespace platform
