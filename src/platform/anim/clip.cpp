/*
 * Samples keyed tracks at a given time, holding the first and last keys beyond the ends, and
 * builds clips that hold one pose.
 */
#include "platform/anim/clip.h"

namespace platform {
namespace {

template <class Value>
Value Between(const std::vector<TrackKey<Value>>& keys, float time, Value (*blend)(Value, Value, float)) {
    // Keys must be sorted by time and not empty. The next key is strictly later than `time`, so
    // the two blended never share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &TrackKey<Value>::time);
    if (next == keys.begin()) return next->value;
    const auto last = std::prev(next);
    if (next == keys.end()) return last->value;
    return blend(last->value, next->value, InverseLerp(last->time, next->time, time));
}

}  // namespace

ClipPtr StillClip(std::string target, Pose pose) {
    return std::make_shared<AnimationClip>(
        AnimationClip{.tracks = {{std::move(target), {{0, pose.position}}, {{0, pose.rotation}}}}});
}

Vec3 Sample(const std::vector<TrackKey<Vec3>>& keys, float time) { return Between<Vec3>(keys, time, Lerp); }

Quat Sample(const std::vector<TrackKey<Quat>>& keys, float time) { return Between<Quat>(keys, time, Slerp); }

}  // namespace platform
