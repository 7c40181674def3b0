/*
 * Steps the animators that are showing, once in each animation pass. Advance moves the layers on,
 * poses the objects and only then raises the clips' events. SetFloat and OnEnable raise `moving`,
 * and ApplyPosture lowers it once all layers have settled, after which Advance returns at once
 * unless posing is kept on.
 */
#include "platform/anim/animator.h"

#include "platform/anim/layer_player.h"
#include "platform/scene/engine.h"

namespace platform {

/// Advances the live animators.
class AnimationPass : public Service {
public:
    void Join(Animator* animator) {
        // An animator hidden and shown again between two passes is still listed, and must not be
        // advanced twice.
        if (std::ranges::none_of(animators, [&](const Ref<Animator>& each) { return each.Get() == animator; }))
            animators.emplace_back(animator);
    }

private:
    void Animate() override {
        std::erase_if(animators, [](const Ref<Animator>& each) { return !each || !each->IsLive(); });
        // By index, since an event's handler may show another animator.
        for (std::size_t i = 0; i < animators.size(); ++i)
            if (Animator* each = animators[i].Get()) Guarded([&] { each->Advance(Time().delta * each->speed); });
    }

    std::vector<Ref<Animator>> animators;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetFloat(std::string_view name, float value) {
    // An unchanged value does not wake a resting animator.
    if (GetFloat(name) == value || !std::isfinite(value)) return;
    parameters[std::string(name)] = value;
    moving = true;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

const std::string& Animator::State(int layer) const { return layers.at(layer).State().name; }

void Animator::Awake() {
    if (!graph) return;
    rig = std::make_unique<Rig>(Owner(), *graph);
    for (const AnimatorLayer& layer : graph->layers) layers.emplace_back(layer, *this);
}

void Animator::OnEnable() {
    moving = true;
    if (rig) The<AnimationPass>().Join(this);
}

void Animator::Advance(float seconds) {
    if (!moving && !alwaysPoses) return;
    std::vector<AnimationEvent> events;
    for (LayerPlayer& layer : layers) layer.Advance(seconds, events);
    // A handler may destroy this animator, so the reference is tested before each event.
    const Ref<Animator> self = this;
    // With posing off `moving` is never lowered, so states and events go on.
    if (poses) ApplyPosture();
    for (const AnimationEvent& event : events)
        if (self) EventPassed.SafeInvoke(event);
}

void Animator::ApplyPosture() {
    Rig::Posture posture = rig->Rest();
    for (LayerPlayer& layer : layers) layer.Overlay(*rig, posture);
    // Decided before Posed is raised, so a parameter set by a handler raises the flag again for
    // the next pass.
    moving = !std::ranges::all_of(layers, &LayerPlayer::Settled);
    rig->Apply(posture);
    Posed.SafeInvoke();
}

}  // namespace platform
