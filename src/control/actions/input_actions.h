#pragma once

#include "control/actions/action_collection.h"

namespace Torvik {

// clang-format off
#define TORVIK_CAR_ACTIONS(EACH)                                                                                   \
    EACH(Acceleration) EACH(BrakeReverse) EACH(Steer) EACH(Pitch) EACH(HandBrake) EACH(NextGear) EACH(PrevGear)    \
    EACH(Lights) EACH(LeftTurnSignal) EACH(RightTurnSignal) EACH(Alarm) EACH(ResetCar) EACH(RestoreCar)            \
    EACH(ChangeView) EACH(ViewDelta) EACH(ConnectTrailer) EACH(Boost) EACH(EnterExit)
#define TORVIK_ON_FOOT_ACTIONS(EACH) EACH(View) EACH(Move) EACH(EnterExit)
// clang-format on

// For an action Steer: the handler `OnSteer`, its row in the table of handlers, and the getter `Steer()`.
#define TORVIK_HANDLER(action) virtual void On##action(const ActionContext&) = 0;
#define TORVIK_ROW(action) {#action, &Self::On##action},
#define TORVIK_GETTER(action) \
    InputAction& action() const { return Get()[#action]; }

#define TORVIK_ACTION_MAP(Map, ACTIONS)                                        \
    struct Map##Callbacks {                                                    \
        using Self = Map##Callbacks;                                           \
        ACTIONS(TORVIK_HANDLER)                                                \
        static constexpr ActionHandler<Self> kHandlers[]{ACTIONS(TORVIK_ROW)}; \
    };                                                                         \
    struct Map : TypedActionMap<Map##Callbacks> {                              \
        using TypedActionMap::TypedActionMap;                                  \
        ACTIONS(TORVIK_GETTER)                                                 \
    }

TORVIK_ACTION_MAP(CarActions, TORVIK_CAR_ACTIONS);
TORVIK_ACTION_MAP(OnFootActions, TORVIK_ON_FOOT_ACTIONS);

/// The car actions on the main keyboard, mouse, touch screen and gamepad.
struct P1Input : ActionCollection<CarActions> {
    P1Input() : ActionCollection("P1Input") {}
};

/// The car actions on the numeric keypad and gamepad.
struct P2Input : ActionCollection<CarActions> {
    P2Input() : ActionCollection("P2Input") {}
};

/// Walking, looking around and getting in.
struct CharacterInputActions : ActionCollection<OnFootActions> {
    CharacterInputActions() : ActionCollection("CharacterInputActions") {}
};

}  // namespace Torvik
