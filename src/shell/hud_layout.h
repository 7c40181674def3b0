#pragma once

#include "platform/core/color.h"
#include "platform/prelude.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

/// Moves and resizes a group of on-screen controls, for as long as the scene lasts.
class SteeringController : public Component {
public:
    std::vector<Ref<Image>> steeringSlider;  ///< the group
    Ref<Button> upButton, downButton, leftButton, rightButton;
    float moveAmount = 10;

    void MoveSteeringWheel(Vec2 direction);
    void SteerSize(float step);

private:
    void Start() override;
};

/// "Button image": switches the HUD's buttons between visible and all but invisible.
class ButonImage : public Component {
public:
    bool isOpened = false;  ///< they are hidden
    std::vector<Ref<Image>> bgImage, iconImage;

    void CheckImage();
};

/// Shows how much memory is used, reserved and idle.
class MemoryUsageDisplay : public Component {
public:
    Ref<Text> memoryText;

private:
    void Update() override;
};

/// On a label at a canvas's top left: shows the smoothed frame time, a fifteenth of the screen high.
class FPS : public Component {
public:
    Color color = kWhite;

private:
    void Update() override;

    float deltaTime = 0;
};
