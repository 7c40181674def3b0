#pragma once

#include "content/vehicles/body.h"

namespace content {

/// While `part` is on show, the body's smoke and flames leave from the pipes of that variant.
void LeadExhaustThrough(Object& part, const Body& body, int variant);

}  // namespace content
