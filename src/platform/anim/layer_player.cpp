/*
 * Plays the states of one layer as a stack of playbacks, the newest last. Advance first takes an
 * open transition, which pushes a playback, then moves the time, blend and fade of each one and
 * collects the events it passes. Overlay later mixes the same stack into a posture, using the
 * weights that Advance left behind. Once a playback has faded in fully, those beneath it are
 * dropped, so the front one is at full strength after every Advance.
 */
#include "platform/anim/layer_player.h"

namespace platform {
namespace {

// Serves both as the least weight that counts and as the distance at which a blend has reached its
// target.
constexpr float kFaintest = 0.001f;

// Phase 2.25 of a looping clip of 4 s gives 1 s; a clip that does not loop stays at its end, 4 s.
float TimeIn(const AnimationClip& clip, double phase) {
    return static_cast<float>(clip.loops ? phase - std::floor(phase) : std::min(phase, 1.0)) * clip.duration;
}

/// Whether the event lies from one phase up to, but not at, the other.
bool Passes(const AnimationClip& clip, const ClipEvent& event, double from, double to) {
    const double at = clip.duration > 0 ? event.time / clip.duration : 0;
    // For a loop, the rounding up counts the rounds in which the event was passed. An event at
    // 0.25 is passed between 0.9 and 1.3, as ceil(1.05) = 2 is above ceil(0.65) = 1. Leaving out
    // the end of the step keeps an event on the border from being noted in two steps.
    return clip.loops ? std::ceil(to - at) > std::ceil(from - at) : from <= at && at < to;
}

// Events of the same name become one with the sum of their weights, so two blended walks give one
// footfall rather than two faint ones.
void Note(std::vector<AnimationEvent>& events, const std::string& name, float weight) {
    if (const auto same = std::ranges::find(events, name, &AnimationEvent::name); same != events.end())
        same->weight += weight;
    else
        events.push_back({name, weight});
}

}  // namespace

// Keeps pointers to the layer, its states and the animator, so these must outlive the player and
// the states must not move. A layer without states throws here.
LayerPlayer::LayerPlayer(const AnimatorLayer& layer, Animator& animator)
    : layer(&layer), animator(&animator), playing{{&layer.states.at(0), BlendTarget(layer.states[0])}} {}

bool LayerPlayer::Playback::Loops() const {
    return std::ranges::any_of(state->motions, [](const Motion& motion) { return motion.clip->loops; });
}

Vec2 LayerPlayer::BlendTarget(const AnimatorState& state) const {
    return {animator->GetFloat(state.blendX), animator->GetFloat(state.blendY)};
}

bool LayerPlayer::Holds(const Condition& condition) const {
    const float value = animator->GetFloat(condition.parameter);
    if (condition.test == Condition::Test::Above) return value > condition.value;
    if (condition.test == Condition::Test::Below) return value < condition.value;
    return value == condition.value;
}

const Transition* LayerPlayer::OpenTransition() const {
    for (const Transition& transition : layer->transitions) {
        // A transition from any state is closed while its target is already current; otherwise it
        // would restart that state for as long as its conditions held.
        const bool leadsOut = transition.from.empty() ? transition.to != State().name : transition.from == State().name;
        if (leadsOut && playing.back().phase >= transition.after &&
            std::ranges::all_of(transition.conditions, [&](const Condition& each) { return Holds(each); }))
            return &transition;
    }
    return nullptr;
}

void LayerPlayer::Take(const Transition& transition) {
    const auto state = std::ranges::find(layer->states, transition.to, &AnimatorState::name);
    if (state == layer->states.end()) throw std::logic_error("The animator has no state " + transition.to);
    // Triggers are cleared only here, once the target is known to exist, so merely testing a
    // transition does not use them up.
    for (const Condition& condition : transition.conditions)
        if (condition.test == Condition::Test::Triggered) animator->SetBool(condition.parameter, false);
    // The blend starts at its target instead of easing in from an older value, and the state plays
    // from phase 0.
    playing.push_back({&*state, BlendTarget(*state), transition.fade, 0});
}

void LayerPlayer::Advance(float seconds, std::vector<AnimationEvent>& events) {
    if (const Transition* transition = OpenTransition()) Take(*transition);
    float uncovered = 1;
    // Goes from the newest down, as each playback hides part of those before it. If the newest has
    // strength 0.3, the next can get at most 0.7 of the event weight.
    for (auto playback = playing.rbegin(); playback != playing.rend(); ++playback) {
        playback->fade = playback->fadeTime > 0 ? Clamp01(playback->fade + seconds / playback->fadeTime) : 1;
        Run(*playback, seconds, uncovered * playback->Strength(), events);
        uncovered *= 1 - playback->Strength();
    }
    // There is always a match, because the front playback is whole from the start and stays so.
    // The base of a reverse iterator lies one past its element, hence the step back, which keeps
    // the whole playback itself.
    const auto whole = std::find_if(playing.rbegin(), playing.rend(), [](auto& each) { return each.fade == 1; });
    playing.erase(playing.begin(), std::prev(whole.base()));
}

void LayerPlayer::Run(Playback& playback, float seconds, float share, std::vector<AnimationEvent>& events) const {
    const AnimatorState& state = *playback.state;
    // The exponential makes the easing independent of the frame rate: after blendTime seconds
    // about 95% of the gap to a steady target is closed.
    const float catchUp = state.blendTime > 0 ? 1 - std::exp(-3 * seconds / state.blendTime) : 1;
    playback.blend = Lerp(playback.blend, BlendTarget(state), catchUp);
    playback.weights = BlendWeights(state.motions, playback.blend);

    // Rates are averaged, not durations, so that a long idle does not drag a walk that is blended with it.
    float rate = 0;
    // Clips of 1 s and 4 s at equal weights give 0.5 + 0.125 = 0.625 rounds a second. Still clips
    // have no rate and are passed over, which also avoids dividing by zero.
    for (std::size_t i = 0; i < state.motions.size(); ++i)
        if (const float duration = state.motions[i].clip->duration) rate += playback.weights[i] / duration;
    const double from = playback.phase;
    // A still state counts as played through after one step, so that transitions with an `after`
    // can open and Settled can become true.
    playback.phase += rate > 0 ? rate * seconds : playback.Loops() ? 0 : 1;

    for (std::size_t i = 0; i < state.motions.size(); ++i)
        for (const ClipEvent& event : state.motions[i].clip->events)
            if (share * playback.weights[i] > kFaintest && Passes(*state.motions[i].clip, event, from, playback.phase))
                Note(events, event.name, share * playback.weights[i]);
}

Rig::Posture LayerPlayer::Posture(const Playback& playback, const Rig& rig, const Rig::Posture& below) {
    Rig::Posture mixed = below;
    float total = 0;
    for (std::size_t i = 0; i < playback.weights.size(); ++i) {
        if (playback.weights[i] < kFaintest) continue;
        const AnimationClip& clip = *playback.state->motions[i].clip;
        Rig::Posture posture = below;
        rig.Play(clip, TimeIn(clip, playback.phase), posture);
        // Keeps a running average. For weights 0.5, 0.3 and 0.2, the mix so far gets 0.5 / 0.8 =
        // 0.625 at the second motion and 0.8 at the third, which leaves each its own share.
        if (total > 0) Rig::Mix(posture, mixed, total / (total + playback.weights[i]));
        mixed = std::move(posture);
        total += playback.weights[i];
    }
    return mixed;
}

// Every playback is laid over the same incoming posture, which therefore must stay unchanged until
// the end. A state without motions yields that posture, so fading to it uncovers the layers below.
void LayerPlayer::Overlay(const Rig& rig, Rig::Posture& posture) const {
    Rig::Posture mixed = Posture(playing.front(), rig, posture);
    for (std::size_t i = 1; i < playing.size(); ++i)
        Rig::Mix(mixed, Posture(playing[i], rig, posture), playing[i].Strength());
    posture = std::move(mixed);
}

// The phase must have reached 1 because later events or an `after` could still come due before
// that.
bool LayerPlayer::Settled() const {
    const Playback& current = playing.back();
    return playing.size() == 1 && current.phase >= 1 && !current.Loops() &&
           Length(current.blend - BlendTarget(State())) < kFaintest && !OpenTransition();
}

}  // namespace platform
