#pragma once

#include <vector>

#include "platform/scene/engine.h"

namespace platform {

class Camera;
class Effect;
class Environment;
class Light;
class MeshRenderer;
class WorldPanel;

/// The live components that make up the picture, each kind in the order they came. They enter and leave by themselves.
struct Stage : Service {
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Environment*> environments;
    std::vector<MeshRenderer*> meshes;
    std::vector<Effect*> effects;
    std::vector<WorldPanel*> panels;
};

}  // namespace platform
