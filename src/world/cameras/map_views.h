#pragma once

#include "platform/core/bitmap.h"
#include "platform/prelude.h"

namespace platform {
class Solvar_CarControllerV3;
class Solvar_SceneManager;
}  // namespace platform
struct joy;

/// On the small map's camera: hovers over the player's vehicle, heading up. It also pans the large map.
class miniMap : public Component {
public:
    Ref<Solvar_SceneManager> sceneManager;
    Ref<joy> joystick;
    Ref<Object> miniMapCamera;  ///< the large map's, which has +x up
    float moveSpeed = 5;
    bool buyukAcildi = false;  ///< "the large one is open"
    float heightOffset = 50;

private:
    void Update() override;
    void LateUpdate() override;

    Ref<Solvar_CarControllerV3> player;
};

/// At its start, finds the shortest way between two pixels of a map picture. Pixels count from the bottom left.
class NavigatorSpriteBased : public Component {
public:
    std::shared_ptr<const Bitmap> mapTexture;
    Color passableColor = kWhite;
    glm::ivec2 startPoint, endPoint;
    std::vector<glm::ivec2> path;  ///< from the start to the end; empty when there is no way

private:
    void Start() override;
    bool IsPassable(glm::ivec2 pixel) const;
};
