#pragma once

#include "platform/prelude.h"

namespace platform {
class Animator;
}

namespace Torvik {

/// What a car asks of the component on its root that knows the figure at the wheel.
class IDriverHands {
public:
    /// The animator whose "HandBlend" follows the steering; empty when there is none.
    virtual Ref<Animator> DriverAnimator() const = 0;

protected:
    ~IDriverHands() = default;
};

}  // namespace Torvik
