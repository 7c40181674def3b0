#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/device_event.h"

union SDL_Event;

namespace platform {

class Window;

/// The machine's keyboard, mouse, touch screen, gamepads and accelerometer, joined to the engine's Input.
class Devices {
public:
    explicit Devices(const Window& window);

    /// Passes the event on, if it is a device's.
    void Report(const SDL_Event& event);
    /// Does what the game has asked of the devices: locks the cursor, starts text input, switches the sensor.
    void FollowRequests();

    /// Whether the machine has a screen that can be touched; a touchpad is none.
    static bool HasTouchscreen();

private:
    void ReportKey(const SDL_Event& event);
    void ReportMouse(const SDL_Event& event);
    void ReportFinger(const SDL_Event& event, TouchPhase phase);
    void ReportPadAxis(const SDL_Event& event);
    void ReportPadPlug(const SDL_Event& event);
    void ReportTilt(const SDL_Event& event);
    /// The lowest number that no other finger on the screen has.
    int NumberOf(std::int64_t finger, TouchPhase phase);
    void SwitchAccelerometer(bool on);

    const Window& window;
    std::vector<std::optional<std::int64_t>> fingers;
    std::optional<int> openSensor;
    bool typing = false;
    bool cursorLocked = false;
    bool accelerometerOn = false;
};

}  // namespace platform
