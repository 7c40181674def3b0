/*
 * Plays key and gamepad events to a walker and checks which device moves it. The steps of the test
 * build on one another, since keys and stick stay as the last event left them.
 */
#include "world/driver/walker_devices.h"

#include "platform/input/input.h"
#include "support/engine_test.h"
#include "world/driver/walker_input.h"

namespace {

using Scheme = WalkerDevices::ControlScheme;

class WalkerSchemes : public EngineTest {
protected:
    WalkerSchemes() {
        The<Input>().Push(GamepadPlugEvent{1, true, "Pad"});
        walker->Owner().Add<WalkerDevices>();
        devices = walker->Owner().Get<WalkerDevices>();
    }

    // An absent argument sends no event, so that device keeps its state: Step({}, 1) pushes the
    // stick while W is still held.
    Vec2 Step(std::optional<bool> w, std::optional<float> stick) {
        if (w) The<Input>().Push(KeyEvent{Key::W, *w});
        if (stick) The<Input>().Push(GamepadEvent{1, PadControl::LeftStickX, *stick});
        RunFrames(2);
        return walker->move;
    }

    Ref<PrimsetInputs> walker = Object::Create("Walker")->Add<PrimsetInputs>();
    Ref<WalkerDevices> devices;
};

TEST_F(WalkerSchemes, TheDevicesFollowTheSchemeLastUsedUnlessToldToKeepIt) {
    EXPECT_EQ(Step(true, {}), Vec2(0, 1));
    EXPECT_EQ(Step({}, 1), Vec2(0, 1)) << "the keys are still held";
    EXPECT_EQ(Step(false, {}), Vec2(1, 0));
    EXPECT_EQ(devices->currentControlScheme, Scheme::Gamepad);
    EXPECT_EQ(Step(true, 0), Vec2(0, 1));
    EXPECT_EQ(devices->currentControlScheme, Scheme::KeyboardMouse);

    devices->neverAutoSwitchControlSchemes = true;
    // The stick is pushed and W released, yet the walker stands still, because the scheme is kept
    // on the keyboard.
    EXPECT_EQ(Step(false, 1), Vec2(0));
    EXPECT_EQ(devices->currentControlScheme, Scheme::KeyboardMouse);
}

}  // namespace
