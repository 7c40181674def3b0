#pragma once

#include "platform/prelude.h"

namespace Torvik {

/// Turns a needle, if there is one, about its z axis to `share` of the way from one angle to the other.
inline void TurnNeedle(const Ref<Object>& needle, float zeroAngle, float fullAngle, float share) {
    if (needle) needle->SetLocalRotation(AngleAxis(Lerp(zeroAngle, fullAngle, share), kForward));
}

}  // namespace Torvik
