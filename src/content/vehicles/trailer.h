#pragma once

#include "platform/prelude.h"

namespace content {

inline constexpr std::string_view kTrailerAddress = "Props/Trailer";

/// A camping trailer that a kit car with a hitch can tow. Its origin is on the ground under its axle.
void BuildTrailer(Object& root);

}  // namespace content
