/*
 * Turns the move data into animation clips and joins them into three state graphs, for walker,
 * driver and rider. KeyedClip bakes clips from keyed stances, while Travelling takes its clips
 * from GaitClip. The layer functions name the states and the conditions that lead between them.
 * Those parameter names are the contract with the components that set them, so both sides must
 * change together.
 */
#include "content/figures/moves.h"

#include "content/figures/gait.h"

namespace content {
namespace {

constexpr auto On = Condition::On;
constexpr auto Off = Condition::Off;

/// Eases from each key to the next, and from the last back to the first.
Stance StanceAt(const std::vector<TrackKey<Stance>>& keys, float seconds, float time) {
    // Finds the first key later than `time`, so keys must be in rising order. Stepping back from
    // it is valid only because KeyedClip insists on a key at 0. With keys at 0 and 1 in a clip of
    // 3 seconds, time 2 is halfway from the second key to the first one, set at 3.
    const auto next = std::ranges::upper_bound(keys, time, {}, &TrackKey<Stance>::time);
    const TrackKey<Stance>& from = *std::prev(next);
    const TrackKey<Stance> to = next == keys.end() ? TrackKey<Stance>{seconds, keys.front().value} : *next;
    return from.value.MixedWith(to.value, SmoothStep(0, 1, InverseLerp(from.time, to.time, time)));
}

// Drops the tracks of joints that aren't listed, so that the clip says nothing about them.
void KeepOnly(AnimationClip& clip, const std::vector<DataNode>& joints) {
    std::erase_if(clip.tracks, [&](const AnimationTrack& track) {
        return !std::ranges::count(joints, track.target, &DataNode::String);
    });
}

ClipPtr KeyedClip(const DataNode& moves, std::string_view name) {
    const DataNode data = moves["clips"][name];
    std::vector<TrackKey<Stance>> keys;
    for (const DataNode& key : data["keys"].Items())
        keys.push_back({key["time"].Float(0), Stance::Read(key, moves["stances"])});
    if (keys.empty() || keys.front().time != 0) data.Fail("needs a key at time 0");
    const float seconds = data["seconds"].FloatOr(0);
    AnimationClip clip = BakeClip(seconds, [&](float time) { return StanceAt(keys, seconds, time); });
    // Clips loop unless the data says "once".
    clip.loops = !data["once"].BoolOr(false);
    for (const DataNode& event : data["events"].Items()) clip.events.push_back({event.Float(0), event.Key()});
    if (data["only"]) KeepOnly(clip, data["only"].Items());
    return std::make_shared<AnimationClip>(std::move(clip));
}

AnimatorState Playing(const DataNode& moves, const std::string& clip) { return {clip, {{KeyedClip(moves, clip)}}}; }

/// The gait in eight directions round the idle. The character has one speed however far the stick is pushed, so each
/// direction stands both near the middle and at the rim.
AnimatorState Travelling(const DataNode& moves, const std::string& gait, const ClipPtr& idle) {
    AnimatorState state{gait, {{idle}}, "Yatay", "Dikey", 0.25f};
    const Stance standing = Stance::Read(moves["stances"]["stand"], moves["stances"]);
    // Eight headings, -135 to 180. Heading 0 lies at (0, 1) and 90 at (1, 0), so "Yatay" is the
    // sideways share and "Dikey" the forward one.
    for (int heading = -135; heading <= 180; heading += 45) {
        const ClipPtr clip = std::make_shared<AnimationClip>(GaitClip(moves["gaits"][gait], standing, heading));
        const Vec2 direction{std::sin(Radians(heading)), std::cos(Radians(heading))};
        // Both points share one clip, so pushing between 1.2 and 3 doesn't change the gait.
        for (float push : {1.2f, 3.f}) state.motions.push_back({clip, direction * push});
    }
    return state;
}

// An empty source name stands for whichever state is current, so sitting down can interrupt
// anything. From "land", running may take over after 0.3 of the clip, and walking follows without
// a condition after 0.5.
AnimatorLayer BodyLayer(const DataNode& moves) {
    const ClipPtr idle = KeyedClip(moves, "idle");
    AnimatorLayer layer{{Travelling(moves, "walk", idle), Travelling(moves, "run", idle)},
                        {{"", "sit", {On("otur")}, 0.45f},
                         {"sit", "walk", {Off("otur")}, 0.4f},
                         {"jump", "fall", {On("FreefAll")}, 0.35f, 1},
                         {"jump", "land", {On("Groundedd"), Off("Jumped")}, 0.06f},
                         {"fall", "land", {On("Groundedd")}, 0.06f},
                         {"land", "run", {On("Running")}, 0.15f, 0.3f},
                         {"land", "walk", {}, 0.2f, 0.5f}}};
    for (const char* clip : {"sit", "jump", "fall", "land"}) layer.states.push_back(Playing(moves, clip));
    for (const char* gait : {"walk", "run"}) {
        layer.transitions.push_back({gait, "jump", {On("Jumped")}, 0.08f});
        layer.transitions.push_back({gait, "fall", {On("FreefAll")}, 0.25f});
    }
    layer.transitions.push_back({"walk", "run", {On("Running")}});
    layer.transitions.push_back({"run", "walk", {Off("Running")}});
    // These gestures start from and return to "walk" alone. A runner has to slow down to it first.
    for (auto [clip, parameter] : {std::pair{"clap", "alkis"}, {"laugh", "laugh"}, {"sway", "sallanma"}}) {
        layer.states.push_back(Playing(moves, clip));
        layer.transitions.push_back({"walk", clip, {On(parameter)}, 0.3f});
        layer.transitions.push_back({clip, "walk", {Off(parameter)}, 0.3f});
    }
    return layer;
}

// Sipping needs both "Ic" and "otur". Conditions within one transition must all hold, so leaving
// when either ends takes two transitions. "free" has no motion of its own.
AnimatorLayer TeaLayer(const DataNode& moves) {
    return {{{"free"}, Playing(moves, "hold"), Playing(moves, "sip")},
            {{"", "free", {Off("Holding")}, 0.3f},
             {"free", "hold", {On("Holding")}, 0.25f},
             {"hold", "sip", {On("Ic"), On("otur")}},
             {"sip", "hold", {Off("Ic")}, 0.4f},
             {"sip", "hold", {Off("otur")}, 0.4f}}};
}

AnimatorLayer BlinkLayer(const DataNode& moves) {
    // A clip without tracks, there just to be waited out: it spaces the blinks 3.3 seconds apart.
    // While "laugh" is on, no blink begins.
    const ClipPtr pause = std::make_shared<AnimationClip>(AnimationClip{.duration = 3.3f});
    return {{{"open", {{pause}}}, Playing(moves, "blink")},
            {{"open", "blink", {Off("laugh")}, 0, 1}, {"blink", "open", {}, 0, 1}}};
}

AnimatorLayer RiderLayer(const DataNode& moves) {
    // The tuck starts above 50 and ends below 45. At 47 the rider stays as they are, so a speed
    // that hovers near the limit doesn't make them bob. Paddling has a gap of the same kind,
    // between -1 and -0.5.
    constexpr float kTuckSpeed = 50;
    const ClipPtr tuck = KeyedClip(moves, "tuck");
    // With "rights" at 0 this is the tuck, and toward -1 or 1 it blends into the lean to that
    // side.
    const AnimatorState leaning{
        "lean",
        {{tuck}, {KeyedClip(moves, "leanLeft"), {-1, 0}}, {KeyedClip(moves, "leanRight"), {1, 0}}},
        "rights",
        "",
        0.4f};
    return {{Playing(moves, "ride"), leaning, Playing(moves, "paddle"), Playing(moves, "airborne")},
            {{"ride", "lean", {{"speeds", Condition::Test::Above, kTuckSpeed}}, 0.8f},
             {"lean", "ride", {{"speeds", Condition::Test::Below, kTuckSpeed - 5}}, 0.8f},
             {"ride", "paddle", {{"speeds", Condition::Test::Below, -1}}, 0.4f},
             {"paddle", "ride", {{"speeds", Condition::Test::Above, -0.5f}}, 0.4f},
             {"", "airborne", {Off("groundeds"), {"speeds", Condition::Test::Above, 5}}, 0.3f},
             {"airborne", "ride", {On("groundeds")}, 0.3f}}};
}

AnimatorGraphPtr Graph(std::vector<AnimatorLayer> layers) {
    return std::make_shared<AnimatorGraph>(AnimatorGraph{std::move(layers)});
}

}  // namespace

Moves::Moves() {
    const DataNode moves = DataNode::Load("figures/moves.toml");
    // Built once and put into two graphs. The rider's graph has no blinking.
    const AnimatorLayer blinking = BlinkLayer(moves);
    walker = Graph({BodyLayer(moves), TeaLayer(moves), blinking});
    driver = Graph({{{Playing(moves, "drive")}}, blinking});
    rider = Graph({RiderLayer(moves)});
}

}  // namespace content
