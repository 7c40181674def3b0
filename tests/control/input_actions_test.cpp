/*
 * Device events are pushed into the engine's input, a frame is run, and the generated action sets
 * are read back, either by polling an action's value or through callbacks. An action set has to be
 * enabled before it reports input, and a binding mask limits which devices it listens to. The last
 * test needs no devices: it hands broken documents to the parser and expects an exception.
 */
#include "control/actions/input_actions.h"

#include "platform/core/data_file.h"
#include "platform/input/input.h"
#include "support/engine_test.h"

namespace {

using namespace Torvik;

struct InputActions : EngineTest {
    // The whole list is pushed before the single frame, so its events count as simultaneous. A and
    // D pressed in one list therefore cancel out to 0.
    void Frame(const std::vector<DeviceEvent>& events) {
        for (const DeviceEvent& event : events) The<Input>().Push(event);
        RunFrames(1);
    }
};

TEST_F(InputActions, EachDeviceGivesItsValue) {
    struct Case {
        std::vector<DeviceEvent> events;
        const char* action;
        Vec2 value;
    };
    const GamepadPlugEvent plug{3, true, "Pad"};
    // The expected values include the bindings' processing: mouse movement is scaled by 0.2, so
    // (10, -20) gives (2, -4), a full right stick is scaled by 2, and a left stick at 0.1 falls
    // into the dead zone. A pad is plugged in first under the same device number, 3, that its
    // control event names.
    for (const auto& [events, action, value] :
         std::vector<Case>{{{KeyEvent{Key::LeftArrow, true}}, "Steer", {-1, 0}},
                           {{KeyEvent{Key::A, true}, KeyEvent{Key::D, true}}, "Steer", {0, 0}},
                           {{KeyEvent{Key::Numpad2, true}}, "Pitch", {-1, 0}},
                           {{KeyEvent{Key::RightAlt, true}}, "Boost", {1, 0}},
                           {{MouseMoveEvent{{}, {10, -20}}}, "ViewDelta", {2, -4}},
                           {{plug, GamepadEvent{3, PadControl::RightTrigger, 0.25f}}, "Acceleration", {0.25f, 0}},
                           {{plug, GamepadEvent{3, PadControl::RightStickY, 1}}, "ViewDelta", {0, 2}},
                           {{plug, GamepadEvent{3, PadControl::LeftStickX, 0.1f}}, "Steer", {0, 0}}}) {
        // A fresh engine for each case keeps keys held in one case from adding to the next.
        Restart();
        P1Input actions;
        actions.Enable();
        Frame(events);
        EXPECT_TRUE(Near({actions.FindAction(action, true)->Value(), 0}, {value, 0})) << action;
    }
}

TEST_F(InputActions, MasksNarrowASetAndUnpluggingReleasesIt) {
    P2Input second;
    second.bindingMask() = second.GamepadScheme().bindingGroup;
    second.Enable();
    // The numpad key goes down in the same frame, yet the value is the trigger's 0.5, because the
    // mask admits only the gamepad's bindings.
    Frame({KeyEvent{Key::Numpad8, true}, GamepadPlugEvent{1, true}, GamepadEvent{1, PadControl::RightTrigger, 0.5f}});
    EXPECT_EQ(second.Input.Acceleration().Value().x, 0.5f);
    // No trigger release is sent. Unplugging alone has to bring the value back to 0, or the car
    // would keep accelerating.
    Frame({GamepadPlugEvent{1, false}});
    EXPECT_EQ(second.Input.Acceleration().Value().x, 0);
}

struct Listener : Component, OnFootActions::IInputActions {
    void OnView(const ActionContext&) override {}
    void OnMove(const ActionContext&) override {}
    void OnEnterExit(const ActionContext& context) override { phases.push_back(context.phase); }
    std::vector<ActionPhase> phases;
};

TEST_F(InputActions, AButtonHeldFromBeforeWaitsForANewPressAndDisablingCancelsIt) {
    using enum ActionPhase;
    const Ref<Listener> listener = Object::Create("Listener")->Add<Listener>();
    CharacterInputActions onFoot;
    onFoot.Input.AddCallbacks(listener);
    // Adding the same listener again must change nothing: the phases expected below hold each call
    // once.
    onFoot.Input.AddCallbacks(listener);
    // F goes down before the set is enabled, so that press yields no phase. It must be released
    // and pressed again to give Started and Performed, and disabling while it is held gives
    // Canceled.
    Frame({KeyEvent{Key::F, true}});
    onFoot.Enable();
    Frame({});
    Frame({KeyEvent{Key::F, false}});
    Frame({KeyEvent{Key::F, true}});
    onFoot.Disable();
    EXPECT_EQ(listener->phases, (std::vector{Started, Performed, Canceled}));
}

TEST_F(InputActions, AFaultyDocumentIsRefused) {
    EXPECT_THROW(ActionSet::Parse("{", "cut.json"), DataError);
    // This document is well-formed JSON, unlike the first, but its binding names a key that the
    // keyboard does not have. It is refused on parsing instead of leaving an action that never
    // fires.
    EXPECT_THROW(ActionSet::Parse(R"({"name": "Typo", "controlSchemes": [], "maps": [{"name": "Input",
        "actions": [{"name": "Go", "type": "Button"}], "bindings": [{"action": "Go", "path": "<Keyboard>/ww"}]}]})",
                                  "typo.json"),
                 DataError);
}

}  // namespace
