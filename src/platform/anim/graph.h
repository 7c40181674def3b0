#pragma once

#include "platform/anim/clip.h"

namespace platform {

/// A clip, and the values of its state's blend parameters at which it plays alone.
struct Motion {
    ClipPtr clip;
    Vec2 at{0};
};

/// Plays one clip, or blends several in step by one or two parameters. With none, the layers below show.
struct AnimatorState {
    std::string name;
    std::vector<Motion> motions;
    std::string blendX;
    std::string blendY;
    float blendTime = 0;  ///< seconds in which the blend catches up with its parameters
};

/// A test of one parameter. A bool counts as 0 or 1.
struct Condition {
    enum class Test { Equal, Above, Below, Triggered };
    std::string parameter;
    Test test = Test::Equal;
    float value = 1;

    static Condition On(std::string name) { return {std::move(name), Test::Equal, 1}; }
    static Condition Off(std::string name) { return {std::move(name), Test::Equal, 0}; }
    /// Taking the transition uses the trigger up.
    static Condition Trigger(std::string name) { return {std::move(name), Test::Triggered}; }
};

/// A cross-fade, which begins when all its conditions hold. Another may interrupt it.
struct Transition {
    std::string from;  ///< empty for every state but `to`
    std::string to;
    std::vector<Condition> conditions;
    float fade = 0.2f;  ///< seconds
    float after = 0;    ///< the share of `from` that must have played
};

/// A state machine. It starts in its first state, and takes the first transition that is open.
struct AnimatorLayer {
    std::vector<AnimatorState> states;
    std::vector<Transition> transitions;
};

/// What an Animator plays. Each layer overrides the earlier ones wherever its clips have keys.
struct AnimatorGraph {
    std::vector<AnimatorLayer> layers;
};

using AnimatorGraphPtr = std::shared_ptr<const AnimatorGraph>;

/// A layer that eases to `on` while the bool is true, and back to the pose beneath while it is false.
AnimatorLayer SwitchLayer(const std::string& parameter, ClipPtr on, float seconds);
/// For a door, a lid or a lever: the animator's own object eases to the local pose `on` while the bool is true.
AnimatorGraphPtr SwitchGraph(const std::string& parameter, Pose on, float seconds);

/// The share of each motion at a point of the blend; they add up to 1.
std::vector<float> BlendWeights(const std::vector<Motion>& motions, Vec2 point);

}  // namespace platform
