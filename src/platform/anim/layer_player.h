#pragma once

#include "platform/anim/animator.h"
#include "platform/anim/rig.h"

namespace platform {

/// Runs one layer of an Animator: its transitions, cross-fades and blends.
class LayerPlayer {
public:
    LayerPlayer(const AnimatorLayer& layer, Animator& animator);

    /// Adds the events passed on the way to `events`.
    void Advance(float seconds, std::vector<AnimationEvent>& events);
    /// Lays this layer's pose over that of the layers below.
    void Overlay(const Rig& rig, Rig::Posture& posture) const;
    const AnimatorState& State() const { return *playing.back().state; }
    /// Nothing will change until a parameter does.
    bool Settled() const;

private:
    struct Playback {
        const AnimatorState* state;
        Vec2 blend;
        float fadeTime = 0;
        float fade = 1;
        double phase = 0;  ///< how many times over the state has played
        std::vector<float> weights;

        float Strength() const { return SmoothStep(0, 1, fade); }
        bool Loops() const;
    };

    Vec2 BlendTarget(const AnimatorState& state) const;
    bool Holds(const Condition& condition) const;
    const Transition* OpenTransition() const;
    void Take(const Transition& transition);
    void Run(Playback& playback, float seconds, float share, std::vector<AnimationEvent>& events) const;
    static Rig::Posture Posture(const Playback& playback, const Rig& rig, const Rig::Posture& below);

    const AnimatorLayer* layer;
    Animator* animator;
    std::vector<Playback> playing;  ///< each fades in over those before it
};

}  // namespace platform
