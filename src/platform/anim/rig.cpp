/*
 * Ties the tracks of a graph's clips to objects and carries poses between the two. The constructor
 * looks up each track's object once and stores joint indices by clip; Play then uses these to
 * write sampled keys into a posture. Postures, `rest` and `joints` share one order, so an index
 * means the same object in all of them. Only Apply changes the objects.
 */
#include "platform/anim/rig.h"

namespace platform {

Rig::Rig(Object& root, const AnimatorGraph& graph) {
    for (const AnimatorLayer& layer : graph.layers)
        for (const AnimatorState& state : layer.states)
            for (const Motion& motion : state.motions)
                if (!jointsOfTracks.contains(motion.clip.get())) Bind(root, *motion.clip);
}

void Rig::Bind(Object& root, const AnimationClip& clip) {
    // The address of the clip is the key, so clips must stay alive as long as the rig plays them.
    // One used by several motions is bound once.
    std::vector<int>& bound = jointsOfTracks[&clip];
    for (const AnimationTrack& track : clip.tracks) {
        // A missing object still gets an entry, since Play matches this list to the clip's tracks
        // by index.
        bound.push_back(JointOf(track.target.empty() ? Ref<Object>{&root} : root.Find(track.target)));
        if (bound.back() == kMissing) continue;
        Joint& joint = joints[bound.back()];
        // The flags gather over all clips: one with positions and another with rotations make the
        // joint both move and turn.
        joint.moves |= !track.positions.empty();
        joint.turns |= !track.rotations.empty();
        joint.scales |= !track.scales.empty();
    }
}

int Rig::JointOf(Ref<Object> object) {
    if (!object) return kMissing;
    // Reuses the joint of an object already known, so that clips moving the same object write to
    // the same pose.
    for (int i = 0; i < std::ssize(joints); ++i)
        if (joints[i].object.Get() == object.Get()) return i;
    joints.push_back({object});
    rest.push_back({object->LocalPosition(), object->LocalRotation(), object->LocalScale()});
    return static_cast<int>(joints.size()) - 1;
}

void Rig::Play(const AnimationClip& clip, float time, Posture& posture) const {
    // Throws for a clip that was not in the graph the rig was made from.
    const std::vector<int>& bound = jointsOfTracks.at(&clip);
    for (std::size_t i = 0; i < bound.size(); ++i) {
        if (bound[i] == kMissing) continue;
        const AnimationTrack& track = clip.tracks[i];
        LocalPose& pose = posture[bound[i]];
        if (!track.positions.empty()) pose.position = Sample(track.positions, time);
        if (!track.rotations.empty()) pose.rotation = Sample(track.rotations, time);
        if (!track.scales.empty()) pose.scale = Sample(track.scales, time);
    }
}

void Rig::Apply(const Posture& posture) const {
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const auto& [object, moves, turns, scales] = joints[i];
        // Objects may be gone since the rig was made; their joints stay, to keep the indices
        // valid.
        if (!object) continue;
        // Parts without keys are read back from the object, so values set elsewhere are not
        // overwritten by the rest pose.
        object->SetLocalPose({moves ? posture[i].position : object->LocalPosition(),
                              turns ? posture[i].rotation : object->LocalRotation()});
        if (scales) object->SetLocalScale(posture[i].scale);
    }
}

// A share of 0 keeps `posture` and 1 gives `other`, which must have at least as many poses.
void Rig::Mix(Posture& posture, const Posture& other, float share) {
    for (std::size_t i = 0; i < posture.size(); ++i)
        posture[i] = {Lerp(posture[i].position, other[i].position, share),
                      Slerp(posture[i].rotation, other[i].rotation, share),
                      Lerp(posture[i].scale, other[i].scale, share)};
}

}  // namespace platform
