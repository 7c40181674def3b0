/*
 * Gathers the lights that can reach a view, then picks the strongest of them for one box at a
 * time. Gather must come before On for each view, because the packed positions are relative to
 * that view's eye. On rewrites the strength of each lamp and the shared result.
 */
#include "platform/render/gl/lamps.h"

#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/render/stage.h"

namespace platform {
namespace {

constexpr int kMostLamps = 8;

Bounds ReachOf(const Light& light) {
    if (light.type == LightType::Point || light.spotAngle >= 180)
        return Bounds::Around(light.Owner().Position(), Vec3{2 * light.range});
    // The rim of a cone with sides as long as the range: a 60 degree spot of range 10 gets a box
    // 10 wide and 10 deep.
    const float radius = light.range * std::sin(Radians(light.spotAngle / 2));
    return Bounds{{-radius, -radius, 0}, {radius, radius, light.range}}.Transformed(
        Compose(light.Owner().Position(), light.Owner().Rotation()));
}

/// An axis and an offset that give 0 at the cone's rim and 1 in its core.
Vec4 ConeOf(const Light& light) {
    if (light.type == LightType::Point) return {0, 0, 0, 1};
    const float rim = std::cos(Radians(light.spotAngle / 2)), core = std::cos(Radians(light.spotAngle / 5));
    // At 60 degrees the rim is 0.866 and the core 0.978, so both are divided by 0.112. The floor
    // avoids dividing by zero for a very narrow cone.
    return Vec4{light.Owner().Forward(), -rim} / std::max(core - rim, 1e-4f);
}

}  // namespace

void Lamps::Gather(const View& view) {
    lamps.clear();
    limit = std::clamp(The<Graphics>().extraLights, 0, kMostLamps);
    for (const Light* light : The<Stage>().lights) {
        if (light->type == LightType::Sun || light->intensity <= 0 || light->range <= 0) continue;
        const Bounds reach = ReachOf(*light);
        if (!view.frustum.Touches(reach)) continue;
        const Vec3 position = light->Owner().Position();
        const Vec4 cone = ConeOf(*light);
        lamps.push_back({{Vec4{position - view.eye.position, 1 / Square(light->range)},
                          Vec4{Linear(light->color) * light->intensity, cone.w}, cone},
                         position,
                         reach,
                         light->range,
                         light->intensity});
    }
}

const std::vector<Vec4>& Lamps::On(const Bounds& box) {
    chosen.clear();
    for (Lamp& lamp : lamps) {
        const float distance = Distance(lamp.position, glm::clamp(lamp.position, box.min, box.max));
        // Of those that shine on a large box alike, the ones near the eye matter most.
        const float nearness = lamp.range / (lamp.range + Length(Vec3{lamp.packed[0]}));
        // With intensity 2, range 10, the eye 10 away and the box 5 away, this gives 2 * 0.5 * 0.5
        // = 0.5.
        lamp.strength = lamp.reach.Intersects(box) ? lamp.intensity * nearness * (1 - distance / lamp.range) : 0;
    }
    for (int taken = 0; taken < limit; ++taken) {
        const auto strongest = std::ranges::max_element(lamps, {}, &Lamp::strength);
        if (strongest == lamps.end() || strongest->strength <= 0) break;
        chosen.insert(chosen.end(), strongest->packed.begin(), strongest->packed.end());
        // Keeps the next round from taking the same lamp again; the next call works it out anew.
        strongest->strength = 0;
    }
    return chosen;
}

}  // namespace platform
