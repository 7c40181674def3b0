/*
 * Polls the devices each frame and passes changes on to UserInput: the horn on press and release,
 * the starter on press alone.
 */
#include "control/player/extra_controls.h"

#include "control/player/car_controller_input.h"
#include "platform/input/input.h"
#include "platform/kits/solvar_mobile_drag.h"

namespace Torvik {
namespace {

bool IsHeld(Key key, PadControl button) {
    const Input& input = The<Input>();
    return input.IsHeld(key) || std::ranges::any_of(input.Gamepads(), [&](auto& pad) { return pad.Value(button) > 0; });
}

}  // namespace

void ExtraControls::Update() {
    UserInput->ManualCameraRotation = LooksAround();
    HoldHorn(IsHeld(Key::H, PadControl::Select));
    const bool starter = IsHeld(Key::I, PadControl::Start);
    // The exchange stands first so that it runs every frame; a release is stored too, and the next
    // press counts as new.
    if (!std::exchange(starterHeld, starter) && starter) UserInput->StartStop();
}

bool ExtraControls::LooksAround() {
    const Mouse& mouse = The<Input>().GetMouse();
    // Whether a drag counts is settled at the press, so a drag begun off the interface may pass
    // over it.
    if (std::ranges::any_of(mouse.buttons, &ButtonState::pressed)) mouseDrags = !IsOverUi(mouse.position);
    if (std::ranges::none_of(mouse.buttons, &ButtonState::held)) mouseDrags = false;
    return mouseDrags || Solvar_MobileUIDrag::IsDragging() ||
           (UserInput->ViewDeltaFromGamepad && UserInput->ViewDelta != Vec2{});
}

void ExtraControls::HoldHorn(bool held) {
    // A repeated state calls nothing, so OnDisable ends the horn only if it was held.
    if (std::exchange(hornHeld, held) != held && UserInput) held ? UserInput->EnterHorn() : UserInput->ExitHorn();
}

}  // namespace Torvik
