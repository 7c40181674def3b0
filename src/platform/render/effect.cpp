/*
 * Enabled effects join the stage's list and leave it when disabled; AddQuad takes corners in order
 * round the quad, split along 0 to 2.
 */
#include "platform/render/effect.h"

#include "platform/render/stage.h"

namespace platform {

void Effect::OnEnable() { The<Stage>().effects.push_back(this); }
void Effect::OnDisable() { std::erase(The<Stage>().effects, this); }

void Effect::AddQuad(std::vector<EffectVertex>& triangles, const EffectVertex (&corners)[4]) {
    for (int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(corners[corner]);
}

}  // namespace platform
