/*
 * Keeps the stage's list of enabled lights in the order of enabling, so the last sun found is the
 * newest.
 */
#include "platform/render/light.h"

#include "platform/render/stage.h"

namespace platform {

void Light::OnEnable() { The<Stage>().lights.push_back(this); }
void Light::OnDisable() { std::erase(The<Stage>().lights, this); }

Ref<Light> Light::Sun() {
    Light* newest = nullptr;
    for (Light* light : The<Stage>().lights)
        if (light->type == LightType::Sun) newest = light;
    return newest;
}

}  // namespace platform
