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
class WalkerDevices : public Component {
public:
    float mouseSensitivity = 0.2f;  ///< degrees a pixel
    float stickSensitivity = 160;   ///< degrees per second

    /// The direction held, within the unit circle.
    Vec2 Stick() const { return held.move; }

private:
    struct Reading {
        Vec2 move{0};
        Vec2 look{0};
        bool jump = false;
        bool sprint = false;
    };

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    Reading Read();
    Vec2 MouseLook();
    void Deliver(const Reading& reading);

    Ref<PrimsetInputs> inputs;
    Ref<NetworkView> view;
    Reading held;
    bool dragging = false;
};
