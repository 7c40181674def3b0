// The devices. An event reaches the game in the next frame that runs.

#include "command.h"
#include "platform/input/input.h"

namespace {

constexpr int kPadId = 0;

// The lookup function decides the type of control, so keys and pad controls share one error. It
// throws before any event is sent.
template <class Control>
Control Known(std::optional<Control> (*named)(std::string_view), const std::string& name) {
    if (const std::optional<Control> control = named(name)) return *control;
    throw CommandError("there is no control \"" + name + '"');
}

Vec2 ScreenPosition(Session& session, Arguments& arguments) {
    // Braces evaluate from left to right, which is what makes the first number x and the second y.
    // The events built below rely on the same rule to read their words in order.
    return session.Flipped({arguments.Float(), arguments.Float()});
}

Json PressKey(Session& session, Arguments& arguments) {
    // "up" is 0 and "down" is 1, so the comparison gives whether the key is held.
    session.Send(KeyEvent{Known(KeyNamed, arguments.Word()), arguments.OneOf({"up", "down"}) == 1});
    return {};
}

/// The gamepad is plugged in when it is first used.
Json MovePad(Session& session, Arguments& arguments) {
    // Built before the plug event goes out, so a misspelt control or a bad number does not plug
    // the pad in. A value of 3 is sent as 1.
    const GamepadEvent event{kPadId, Known(PadControlNamed, arguments.Word()), Clamp(arguments.Float(), -1, 1)};
    static bool pluggedIn = false;
    if (!std::exchange(pluggedIn, true)) session.Send(GamepadPlugEvent{kPadId, true, "Playtest pad"});
    session.Send(event);
    return {};
}

Json MoveFinger(Session& session, Arguments& arguments) {
    // In the order of the words "down", "move", "up" below, whose position is the index.
    constexpr TouchPhase kPhases[]{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    session.Send(TouchEvent{arguments.Int(), kPhases[arguments.OneOf({"down", "move", "up"})],
                            ScreenPosition(session, arguments)});
    return {};
}

/// `mouse move X Y`, `mouse scroll NOTCHES`, `mouse left|right|middle down|up`. It runs a frame.
Json UseMouse(Session& session, Arguments& arguments) {
    if (arguments.Take("move")) {
        const Vec2 position = ScreenPosition(session, arguments);
        // The movement is measured from the position the game last took in. The delivery at the
        // end keeps that current; without it, two moves in a row would both start from the same
        // old point.
        session.Send(MouseMoveEvent{position, position - The<Input>().GetMouse().position});
    } else if (arguments.Take("scroll")) {
        session.Send(ScrollEvent{{0, arguments.Float()}});
    } else {
        // The word's position is cast straight to the enumeration, so the list must keep the order
        // of MouseButton.
        session.Send(MouseButtonEvent{static_cast<MouseButton>(arguments.OneOf({"left", "right", "middle"})),
                                      arguments.OneOf({"up", "down"}) == 1});
    }
    session.Deliver();
    return {};
}

Json Tilt(Session& session, Arguments& arguments) {
    session.Send(TiltEvent{arguments.Vector()});
    return {};
}

const CommandTable kCommands{
    {"key", PressKey}, {"pad", MovePad}, {"touch", MoveFinger}, {"mouse", UseMouse}, {"tilt", Tilt},
};

}  // namespace
