#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace platform {

template <class Value>
struct TrackKey {
    float time = 0;  ///< seconds; keys stand in rising order
    Value value;
};

/// Moves one object within its parent. A list without keys leaves that part of the pose alone.
struct AnimationTrack {
    std::string target;  ///< the name of an object below the animator; empty for the animator's own
    std::vector<TrackKey<Vec3>> positions;
    std::vector<TrackKey<Quat>> rotations;
    std::vector<TrackKey<Vec3>> scales;
};

/// A named moment of a clip, such as a footfall.
struct ClipEvent {
    float time = 0;
    std::string name;
};

/// A movement of named objects. It runs straight from key to key, and holds the end keys beyond them.
struct AnimationClip {
    float duration = 0;  ///< seconds; 0 for a still pose
    bool loops = false;
    std::vector<AnimationTrack> tracks;
    std::vector<ClipEvent> events;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

/// A still pose of one object.
ClipPtr StillClip(std::string target, Pose pose);

/// The value at `time` of keys, of which there is at least one.
Vec3 Sample(const std::vector<TrackKey<Vec3>>& keys, float time);
Quat Sample(const std::vector<TrackKey<Quat>>& keys, float time);

}  // namespace platform
