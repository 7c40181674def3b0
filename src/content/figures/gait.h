#pragma once

#include "content/figures/stance.h"

namespace content {

/// One cycle of a gait of data/figures/moves.toml, with a "Footstep" for each foot. It travels `heading` degrees to
/// the right of the way the person faces, and a planted foot keeps pace with the ground.
AnimationClip GaitClip(const DataNode& gait, const Stance& standing, float heading);

}  // namespace content
