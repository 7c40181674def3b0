#pragma once

#include "platform/anim/graph.h"
#include "platform/prelude.h"

namespace content {

/// The person's animation, baked once from data/figures/moves.toml.
class Moves : public Service {
public:
    Moves();

    /// Steered by the on-foot character's components, by "otur" (sit) and "Ic" (drink), and by "Holding" (the glass).
    AnimatorGraphPtr walker;
    /// These two have the hips at the figure's origin, and leave hands and feet to be placed by BodyIk.
    AnimatorGraphPtr driver;
    /// Steered by "speeds", "rights" (-1..1) and "groundeds".
    AnimatorGraphPtr rider;
};

}  // namespace content
