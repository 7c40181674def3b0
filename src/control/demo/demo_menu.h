#pragma once

#include "vehicle/settings.h"

namespace platform {
class Button;
class Dropdown;
class Text;
}  // namespace platform

namespace Torvik {

/// The kit's sample start menu: a button for each scene, and a gamepad for each of two players.
class Menu : public Component {
public:
    struct ButtonScene {
        Ref<platform::Button> Button;
        SceneField Scene;
    };
    enum class CursorLockMode { None, Locked };

    std::vector<ButtonScene> ButtonScenes;
    std::array<Ref<Dropdown>, 2> GamepadDropdowns;
    Ref<Text> HelpText;  ///< about the keys, so hidden on a mobile platform
    Ref<Object> MainParent;
    bool CanHideMainMenu = false;                      ///< it starts hidden, and Escape shows it
    CursorLockMode CursorMode = CursorLockMode::None;  ///< while it is hidden

private:
    void Start() override;
    void Update() override;
    void OfferGamepads(int player);
    void ChooseGamepad(int player, int choice);
    void Show(bool shown);
};

/// On a button: steps through the quality levels, and remembers the choice.
class QualitySwitch : public Component {
public:
    Ref<Text> QualityText;

private:
    void Start() override;
    void Apply(int level);
};

/// Keeps its object turned towards another.
class LookAtTransform : public Component {
public:
    Ref<Object> TargetTransform;
    Vec3 LocalPositionOffset;  ///< added to the target, along the parent's axes
    Vec3 RotationOffset;

private:
    void LateUpdate() override;
};

}  // namespace Torvik
