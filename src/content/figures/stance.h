#pragma once

#include <array>
#include <functional>

#include "platform/anim/clip.h"
#include "platform/core/data_file.h"
#include "platform/prelude.h"

namespace content {

/// A pose of the person as an animator thinks of it: where the hips, hands and feet are, and how the trunk turns.
/// data/figures/moves.toml explains the values. The left limbs are mirrored, so equal values are a symmetric pose.
struct Stance {
    struct Limbs {
        Vec3 hand, elbow, wrist, grip, foot, knee, ankle;
    };
    Vec3 hips, pelvis, spine, head, eyes, mouth;
    Limbs left, right;

    /// `stances` holds those that it may be `like`.
    static Stance Read(const DataNode& node, const DataNode& stances);
    Stance MixedWith(Stance other, float share) const;
};

/// Turns a movement into the turns of the Skeleton's joints.
AnimationClip BakeClip(float seconds, const std::function<Stance(float time)>& stanceAt);

}  // namespace content
