#pragma once

#include <unordered_map>

#include "platform/anim/graph.h"
#include "platform/scene/object.h"

namespace platform {

/// The objects that a graph moves under one root, and the mixing of poses for them.
class Rig {
public:
    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    /// A pose for each of the objects.
    using Posture = std::vector<LocalPose>;

    /// Tracks whose object does not exist are left out.
    Rig(Object& root, const AnimatorGraph& graph);

    /// How the objects stood when the rig was made.
    const Posture& Rest() const { return rest; }
    /// Overwrites whatever the clip has keys for.
    void Play(const AnimationClip& clip, float time, Posture& posture) const;
    /// Moves the objects, in those parts of their pose that some clip has keys for.
    void Apply(const Posture& posture) const;
    static void Mix(Posture& posture, const Posture& other, float share);

private:
    struct Joint {
        Ref<Object> object;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };
    static constexpr int kMissing = -1;

    void Bind(Object& root, const AnimationClip& clip);
    int JointOf(Ref<Object> object);

    std::vector<Joint> joints;
    Posture rest;
    std::unordered_map<const AnimationClip*, std::vector<int>> jointsOfTracks;
};

}  // namespace platform
