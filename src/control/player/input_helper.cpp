/*
 * Answers queries straight from the shared Input and keeps no state of its own.
 */
#include "control/player/input_helper.h"

#include "platform/input/input.h"

namespace Torvik {

bool InputHelper::EscapeWasPresed() { return The<Input>().WasPressed(Key::Escape); }

int InputHelper::GetGamepadNames(std::vector<std::string>& names) {
    names.clear();
    for (const Gamepad& pad : The<Input>().Gamepads()) names.push_back(pad.name);
    return static_cast<int>(names.size());
}

// Both switches set one shared flag, so the last call wins for every user.
void InputHelper::EnableAccelerometer() { The<Input>().accelerometerEnabled = true; }
void InputHelper::DisableAccelerometer() { The<Input>().accelerometerEnabled = false; }
Vec3 InputHelper::GetAccelerometerData() { return The<Input>().Acceleration(); }

Vec2 InputHelper::GetNearestTouchPosition(Vec2 pos) {
    const Input& input = The<Input>();
    if (!input.HasTouchscreen()) return input.GetMouse().position;
    // Compares squared distances, which order touches as true distances do. From (0, 0), a touch
    // at (3, 4) gives 25 and beats one at (6, 0) with 36; on a tie the earlier touch stays.
    const Touch* nearest = nullptr;
    for (const Touch& touch : input.Touches())
        if (touch.InProgress() &&
            (!nearest || SquaredLength(touch.position - pos) < SquaredLength(nearest->position - pos)))
            nearest = &touch;
    return nearest ? nearest->position : Vec2{};
}

}  // namespace Torvik
