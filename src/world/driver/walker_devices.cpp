/*
 * Reads keys, mouse and gamepads each frame, picks the scheme of devices that counts and passes
 * changes on to the character's input holder. Read makes the choice, and Deliver compares it with
 * `held`, the reading delivered last. Update skips a character whose network view belongs to
 * another player.
 */
#include "world/driver/walker_devices.h"

#include "platform/input/input.h"
#include "platform/net/network_view.h"
#include "platform/ui/pointer_events.h"
#include "world/driver/walker_input.h"

namespace {

constexpr Vec2 kDownwards{1, -1};  ///< devices count upwards, the look's pitch downwards

bool Either(Key one, Key other) { return The<Input>().IsHeld(one) || The<Input>().IsHeld(other); }

bool Pushed(const Gamepad& pad, PadControl control) { return pad.Value(control) > 0.5f; }

}  // namespace

void WalkerDevices::Awake() {
    inputs = Owner().Get<PrimsetInputs>();
    view = Owner().GetInParent<NetworkView>();
}

void WalkerDevices::Update() {
    if (!view || view->IsMine()) Deliver(Read());
}

void WalkerDevices::OnDisable() {
    // An empty reading lets go of whatever was still held, so the character does not walk on after
    // the devices are switched off.
    if (inputs) Deliver({});
}

WalkerDevices::Reading WalkerDevices::Read() {
    // Keys and mouse are read even while the gamepads count, because MouseLook has to see every
    // press and release to keep `dragging` right.
    const Reading keys = ReadKeyboardMouse(), pads = ReadGamepads();
    const bool onPads = currentControlScheme == ControlScheme::Gamepad;
    const Reading &own = onPads ? pads : keys, &other = onPads ? keys : pads;
    // A held W keeps the keyboard in charge though a stick moves; the scheme changes only once W
    // is released.
    if (neverAutoSwitchControlSchemes || !other.InUse() || own.InUse()) return own;
    currentControlScheme = onPads ? ControlScheme::KeyboardMouse : ControlScheme::Gamepad;
    return other;
}

WalkerDevices::Reading WalkerDevices::ReadKeyboardMouse() {
    // Opposite keys cancel out: D with A gives 1 - 1 = 0.
    return {.move = Vec2(Either(Key::D, Key::RightArrow) - Either(Key::A, Key::LeftArrow),
                         Either(Key::W, Key::UpArrow) - Either(Key::S, Key::DownArrow)),
            .look = MouseLook(),
            .jump = The<Input>().IsHeld(Key::Space),
            .sprint = Either(Key::LeftShift, Key::RightShift)};
}

WalkerDevices::Reading WalkerDevices::ReadGamepads() const {
    Reading now;
    for (const Gamepad& pad : The<Input>().Gamepads()) {
        now.move += pad.LeftStick();
        now.look += pad.RightStick() * kDownwards * stickSensitivity;
        now.jump |= Pushed(pad, PadControl::ButtonSouth);
        now.sprint |= Pushed(pad, PadControl::LeftStickPress) || Pushed(pad, PadControl::RightTrigger);
    }
    // The sticks of several gamepads add up: two pushed fully right give 2, cut here to 1.
    now.move = ClampLength(now.move, 1);
    return now;
}

Vec2 WalkerDevices::MouseLook() {
    const Mouse& mouse = The<Input>().GetMouse();
    const ButtonState left = mouse.Button(MouseButton::Left);
    // The press decides: one that starts over the UI never becomes a drag, while one that starts
    // elsewhere goes on across the UI until release.
    dragging = left.pressed ? !IsOverUi(mouse.position) : dragging && left.held;
    const bool looking = dragging || mouse.Button(MouseButton::Right).held;
    // Dividing by the frame's time turns pixels into a rate: 10 pixels in 0.02 s at 0.2 degrees
    // each give 100 degrees per second. A frame of no length gives no look instead of a division
    // by zero.
    return looking && Time().delta > 0 ? mouse.delta * kDownwards * mouseSensitivity / Time().delta : Vec2{0};
}

void WalkerDevices::Deliver(const Reading& reading) {
    // The comparison is with the last reading from here, not with the holder's present value, so
    // resting devices leave alone what the on-screen controls have written.
    if (reading.move != held.move) inputs->MoveInput(reading.move);
    if (reading.look != held.look) inputs->LookInput(reading.look);
    if (reading.jump != held.jump) inputs->JumpInput(reading.jump);
    if (reading.sprint != held.sprint) inputs->SprintInput(reading.sprint);
    held = reading;
}
