#pragma once

#include "platform/prelude.h"

namespace Torvik {

/// What the kit camera asks of the player's input, which is a component that derives from this.
struct ViewControl {
    Vec2 ViewDelta;                     ///< the last look input, in degrees right and up
    bool ViewDeltaFromGamepad = false;  ///< it is a stick's position, not a distance moved
    bool ManualCameraRotation = false;  ///< the player is looking around
    Event<> OnChangeViewAction;
};

/// What the kit camera tells the vehicle's cabin sound, which is a component that derives from this.
struct CabinView {
    bool Inside = false;  ///< the view is from within the cabin
};

}  // namespace Torvik
