#include "content/vehicles/body/ground_shade.h"

#include "platform/physics/queries.h"
#include "platform/prelude.h"

namespace content {
namespace {

constexpr float kDarkness = 0.6f;
// Metres.
constexpr float kSeenWithin = 70;
constexpr float kProbeHeight = 0.5f;  ///< above the body's origin
constexpr float kFadeHeight = 1.2f;   ///< a body this far off the ground leaves none
constexpr float kBlur = 0.45f;        ///< to each side of the footprint's edge
constexpr float kLift = 0.025f;

}  // namespace

void GroundShade::Shape(const Pose& eye, std::vector<EffectVertex>& triangles) const {
    const float nearness = InverseLerp(kSeenWithin, 0.7f * kSeenWithin, Distance(eye.position, Owner().Position()));
    if (nearness <= 0) return;
    const RaycastHit ground = Raycast(Owner().TransformPoint(kUp * kProbeHeight), -Owner().Up(),
                                      kProbeHeight + kFadeHeight, {.layers = {Layer::Default}});
    if (!ground) return;

    const Color color =
        kBlack.WithAlpha(kDarkness * nearness * InverseLerp(kFadeHeight, 0, ground.distance - kProbeHeight));
    const Quat flat = LookRotation(ProjectOnPlane(Owner().Forward(), ground.normal), ground.normal);
    // The round spot, cut in four and drawn apart, so that its rim keeps one width.
    const auto corner = [&](int column, int row) {
        constexpr float kSide[] = {-1, -1, 1, 1}, kOut[] = {-1, 1, -1, 1}, kUv[] = {0, 0.5f, 0.5f, 1};
        const Vec2 at = Vec2{kSide[column], kSide[row]} * footprint / 2.f + Vec2{kOut[column], kOut[row]} * kBlur;
        return EffectVertex{ground.point + flat * Vec3{at.x, kLift, at.y}, {kUv[column], kUv[row]}, color};
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            AddQuad(triangles, {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                                corner(column, row + 1)});
}

}  // namespace content
