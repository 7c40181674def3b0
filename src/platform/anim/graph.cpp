/*
 * Builds two-state on/off graphs and shares out a blend between motions. Each motion is weighed
 * against all the others, and the results are then divided by their sum.
 */
#include "platform/anim/graph.h"

#include <numeric>

namespace platform {
namespace {

/// 1 at the motion's own place, falling to 0 on the way to whichever other motion is reached first.
float Influence(const Motion& motion, const std::vector<Motion>& motions, Vec2 point) {
    float influence = 1;
    for (const Motion& other : motions) {
        const Vec2 way = other.at - motion.at;
        // Measures how far the point has gone along the way to the other motion: with motions at 0
        // and 2, the point 0.5 gives the first 0.75 and the second 0.25. Motions at the same place
        // are skipped, since the division would be by zero.
        if (way != Vec2{0}) influence = std::min(influence, 1 - glm::dot(point - motion.at, way) / SquaredLength(way));
    }
    return std::max(influence, 0.f);
}

}  // namespace

AnimatorLayer SwitchLayer(const std::string& parameter, ClipPtr on, float seconds) {
    return {.states = {{"Off"}, {"On", {{std::move(on)}}}},
            .transitions = {{"Off", "On", {Condition::On(parameter)}, seconds},
                            {"On", "Off", {Condition::Off(parameter)}, seconds}}};
}

AnimatorGraphPtr SwitchGraph(const std::string& parameter, Pose on, float seconds) {
    return std::make_shared<AnimatorGraph>(AnimatorGraph{{SwitchLayer(parameter, StillClip("", on), seconds)}});
}

std::vector<float> BlendWeights(const std::vector<Motion>& motions, Vec2 point) {
    std::vector<float> weights;
    for (const Motion& motion : motions) weights.push_back(Influence(motion, motions, point));
    const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
    for (float& weight : weights) weight /= total;
    return weights;
}

}  // namespace platform
