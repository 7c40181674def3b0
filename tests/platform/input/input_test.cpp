/*
 * Pushes raw device events into the engine's Input, runs frames one at a time and reads back what
 * a game would see of them: presses, held keys, keystrokes and touches. The Input keeps its state
 * between frames, so each step of a test builds on the events pushed before it.
 */
#include "platform/input/input.h"

#include "support/engine_test.h"

namespace {

struct DeviceInput : EngineTest {
    void Frame(std::initializer_list<DeviceEvent> events = {}) {
        for (const DeviceEvent& event : events) input.Push(event);
        RunFrames(1);
    }

    Input& input = The<Input>();
};

TEST_F(DeviceInput, TapsShorterThanAFrameAreAllSeenAndRepeatsAreNot) {
    const KeyEvent down{Key::C, true}, up{Key::C, false};
    // The second down is a repeat, and all five events wait before the first frame. WasPressed is
    // asked once a frame, so the two real presses must surface in separate frames.
    for (const KeyEvent& event : {down, down, up, down, up}) input.Push(event);
    int presses = 0;
    for (int frame = 0; frame < 6; ++frame) {
        Frame();
        presses += input.WasPressed(Key::C);
    }
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(input.IsHeld(Key::C));
}

TEST_F(DeviceInput, WhileTypingKeysTypeAndDoNothingElse) {
    Frame({KeyEvent{Key::W, true}, TextEvent{"w"}});
    EXPECT_TRUE(input.Keystrokes().empty());

    input.SetTyping(true);
    Frame({TextEvent{"ş"}, KeyEvent{Key::LeftShift, true}, KeyEvent{Key::LeftArrow, true}});
    EXPECT_FALSE(input.IsHeld(Key::W) || input.IsHeld(Key::LeftArrow));
    EXPECT_EQ(input.Keystrokes().front().text, "ş");
    EXPECT_TRUE(input.Keystrokes().back().key == Key::LeftArrow && input.Keystrokes().back().shift);

    input.SetTyping(false);
    // No release was pushed since the arrow went down in the field, so this down is a repeat.
    Frame({KeyEvent{Key::LeftArrow, true}});
    EXPECT_FALSE(input.WasPressed(Key::LeftArrow)) << "a key that is still repeating was pressed for the field";
}

TEST_F(DeviceInput, FingersKeepTheirOwnPhasesAndLosingTheFocusLetsGoOfEverything) {
    using enum TouchPhase;
    Frame({TouchEvent{4, Began, {10, 10}}, TouchEvent{7, Began, {90, 10}}, KeyEvent{Key::W, true}});
    Frame({TouchEvent{7, Moved, {95, 10}}, TouchEvent{7, Moved, {98, 14}}});
    EXPECT_EQ(input.Touches()[0].phase, Stationary);
    // Both moves fall in one frame and add up: from (90, 10) to (98, 14) is (8, 4).
    EXPECT_EQ(input.Touches()[1].delta, Vec2(8, 4));

    Frame({FocusEvent{false}});
    EXPECT_EQ(input.Touches()[1].phase, Canceled);
    EXPECT_FALSE(input.IsHeld(Key::W));
    Frame();
    EXPECT_TRUE(input.Touches().empty());
}

}  // namespace
