#pragma once

#include "platform/prelude.h"

namespace platform {
class NetworkView;
}
class PrimsetInputs;

/// On the on-foot character: feeds its input holder from keys, mouse and gamepads. It writes only what has changed,
/// so the on-screen controls work beside it.
///
/// WASD, the arrows or the left stick walk; Shift, the stick's press or the right trigger runs; Space or the south
/// button jumps; dragging the mouse or the right stick looks.
///
/// It hears one scheme of devices at a time, keys and mouse or the gamepads, and switches to the other as soon as
/// that is used while its own rests, unless it is told never to switch.
class WalkerDevices : public Component {
public:
    enum class ControlScheme { KeyboardMouse, Gamepad };

    float mouseSensitivity = 0.2f;  ///< degrees a pixel
    float stickSensitivity = 160;   ///< degrees per second
    ControlScheme currentControlScheme = ControlScheme::KeyboardMouse;
    bool neverAutoSwitchControlSchemes = false;

    /// The direction held, within the unit circle.
    Vec2 Stick() const { return held.move; }

private:
    struct Reading {
        Vec2 move{0};
        Vec2 look{0};
        bool jump = false;
        bool sprint = false;

        bool InUse() const { return move != Vec2{0} || look != Vec2{0} || jump || sprint; }
    };

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    Reading Read();
    Reading ReadKeyboardMouse();
    Reading ReadGamepads() const;
    Vec2 MouseLook();
    void Deliver(const Reading& reading);

    Ref<PrimsetInputs> inputs;
    Ref<NetworkView> view;
    Reading held;
    bool dragging = false;
};
