/*
 * Stands between SDL and the Input in both directions. Report sorts each SDL event to a helper
 * that converts it to the engine's units, with y pointing up, and pushes it as a DeviceEvent.
 * FollowRequests goes the other way: it compares what the Input asks for with the state kept here
 * and switches SDL's text input, cursor lock or accelerometer only on a change. The `typing` flag
 * it keeps also decides whether Ctrl+V pastes.
 */
#include "platform/host/devices.h"

#include <utility>

#include <SDL.h>

#include "platform/host/scancodes.h"
#include "platform/host/window.h"
#include "platform/input/input.h"

namespace platform {
namespace {

void Push(DeviceEvent event) { The<Input>().Push(std::move(event)); }

// Touchpads are touch devices to SDL as well, but of an indirect type; their fingers are not
// points on the screen.
bool IsScreen(SDL_TouchID device) { return SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT; }

void Paste() {
    // SDL allocates the text, so it has to go back through SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    if (text) Push(TextEvent{text.get()});
}

}  // namespace

Devices::Devices(const Window& window) : window(window) {
    // Otherwise SDL would also send each touch as a mouse event, and one tap would arrive twice.
    // The hints come before the controllers are started, because SDL reads the one about the
    // accelerometer as it sets up joysticks.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    // The game does without either where it fails.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    SDL_StopTextInput();
}

bool Devices::HasTouchscreen() {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index)
        if (IsScreen(SDL_GetTouchDevice(index))) return true;
    return false;
}

void Devices::Report(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return ReportKey(event);
        case SDL_TEXTINPUT:
            return Push(TextEvent{event.text.text});
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return ReportMouse(event);
        case SDL_MOUSEWHEEL:
            return Push(ScrollEvent{{event.wheel.preciseX, event.wheel.preciseY}});
        case SDL_FINGERDOWN:
            return ReportFinger(event, TouchPhase::Began);
        case SDL_FINGERMOTION:
            return ReportFinger(event, TouchPhase::Moved);
        case SDL_FINGERUP:
            return ReportFinger(event, TouchPhase::Ended);
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            return ReportPadPlug(event);
        case SDL_CONTROLLERAXISMOTION:
            return ReportPadAxis(event);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto control = ControlOfPadButton(event.cbutton.button))
                Push(GamepadEvent{event.cbutton.which, *control, event.cbutton.state == SDL_PRESSED ? 1.f : 0.f});
            return;
        case SDL_SENSORUPDATE:
            return ReportTilt(event);
    }
}

void Devices::ReportKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    // The key press is replaced by the pasted text, so the Input gets no press of V.
    if (typing && down && event.key.keysym.sym == SDLK_v && event.key.keysym.mod & KMOD_CTRL) return Paste();
    if (const auto key = KeyOfScancode(event.key.keysym.scancode)) Push(KeyEvent{*key, down});
}

void Devices::ReportMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        // Pointer coordinates may be in other units than the window's size. With a size of 2000 x
        // 1000 and a pointer area of 1000 x 500, y = 100 from the top becomes (500 - 100) * 2 =
        // 800 from the bottom. Relative motion needs only the scale and the flipped sign.
        const Vec2 scale = Vec2{window.Size()} / Vec2{window.PointerSize()};
        Push(MouseMoveEvent{Vec2{event.motion.x, window.PointerSize().y - event.motion.y} * scale,
                            Vec2{event.motion.xrel, -event.motion.yrel} * scale});
    } else if (const auto button = ButtonOfMouse(event.button.button)) {
        Push(MouseButtonEvent{*button, event.type == SDL_MOUSEBUTTONDOWN});
    }
}

void Devices::ReportFinger(const SDL_Event& event, TouchPhase phase) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives finger positions as shares of the window from its top left: y = 0.25 in a window
    // 1000 high becomes 750.
    if (IsScreen(finger.touchId))
        Push(TouchEvent{NumberOf(finger.fingerId, phase), phase, Vec2{finger.x, 1 - finger.y} * Vec2{window.Size()}});
}

// Gives SDL's arbitrary finger ids small numbers that stay fixed while the finger is down. It
// looks for the finger's own slot, then for a free one, and only then grows the list. If fingers
// 71 and 72 hold 0 and 1 and 71 lifts, the next new finger gets 0.
int Devices::NumberOf(std::int64_t finger, TouchPhase phase) {
    auto place = std::ranges::find(fingers, std::optional{finger});
    if (place == fingers.end()) place = std::ranges::find(fingers, std::optional<std::int64_t>{});
    if (place == fingers.end()) place = fingers.emplace(place);
    *place = finger;
    // Frees the slot but leaves it in the list, so `place` still yields the number for this last
    // event and the other fingers keep theirs.
    if (phase == TouchPhase::Ended) place->reset();
    return static_cast<int>(place - fingers.begin());
}

void Devices::ReportPadAxis(const SDL_Event& event) {
    if (event.caxis.axis >= SDL_CONTROLLER_AXIS_MAX) return;
    const auto control = static_cast<PadControl>(event.caxis.axis);  // the six axes come in the same order
    // SDL's stick values grow downwards, so both vertical axes are negated to make up positive.
    const bool countsDown = control == PadControl::LeftStickY || control == PadControl::RightStickY;
    // The lowest raw value, -32768, divided by 32767 falls just below -1, hence the clamp.
    const float value = Clamp(event.caxis.value / float{SDL_JOYSTICK_AXIS_MAX}, -1, 1);
    Push(GamepadEvent{event.caxis.which, control, countsDown ? -value : value});
}

// In SDL's event `which` is a device index when a pad is added but an instance id when it is
// removed. The index is turned into the instance id, so that plug, axis and button events all name
// a pad alike. A pad that cannot be opened is not reported.
void Devices::ReportPadPlug(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        Push(GamepadPlugEvent{event.cdevice.which, false});
    } else if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
        const char* name = SDL_GameControllerName(pad);
        Push(GamepadPlugEvent{SDL_JoystickGetDeviceInstanceID(event.cdevice.which), true, name ? name : "Gamepad"});
    }
}

void Devices::ReportTilt(const SDL_Event& event) {
    // The sensor measures the push against gravity, along the axes of the device held upright.
    Vec3 down = Vec3{event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]} / -SDL_STANDARD_GRAVITY;
    const SDL_DisplayOrientation orientation = SDL_GetDisplayOrientation(0);
    // Turns the reading from the device's axes to the screen's. With the right side up, gravity
    // reads as (-1, 0, 0) on the device and becomes (0, -1, 0), the same as when held upright.
    if (orientation == SDL_ORIENTATION_LANDSCAPE) down = {-down.y, down.x, down.z};
    if (orientation == SDL_ORIENTATION_LANDSCAPE_FLIPPED) down = {down.y, -down.x, down.z};
    Push(TiltEvent{down});
}

void Devices::FollowRequests() {
    const Input& input = The<Input>();
    // The exchange stores the new request and compares the old one with it, so the next line
    // already reads the new `typing`.
    if (std::exchange(typing, input.IsTyping()) != input.IsTyping())
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
    if (std::exchange(cursorLocked, input.cursorLocked) != input.cursorLocked)
        SDL_SetRelativeMouseMode(cursorLocked ? SDL_TRUE : SDL_FALSE);
    if (std::exchange(accelerometerOn, input.accelerometerEnabled) != input.accelerometerEnabled)
        SwitchAccelerometer(accelerometerOn);
}

void Devices::SwitchAccelerometer(bool on) {
    // Closes the sensor in use first, so switching on twice does not leave one open.
    if (openSensor) SDL_SensorClose(SDL_SensorFromInstanceID(*std::exchange(openSensor, std::nullopt)));
    if (!on) Push(TiltEvent{});  // a stale reading would spoil the next calibration
    // Stops at the first accelerometer that opens; if none does, `openSensor` stays empty and no
    // tilt readings follow.
    for (int index = 0; on && !openSensor && index < SDL_NumSensors(); ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL && SDL_SensorOpen(index))
            openSensor = SDL_SensorGetDeviceInstanceID(index);
}

}  // namespace platform
