/*
 * Derives a body's geometry from its style once, in the constructor, and then answers where things
 * go on it. Probe looks at the uncut skin along a view, FrameAt turns the hit into a pose, and the
 * other methods give regions, lines and outlines that fit the same measurements.
 */
#include "content/vehicles/body/shape.h"

namespace content {
namespace {

CabinLayout LayOutCabin(const BodyStyle& style) {
    const Vec3 hip = Opposite(style.cabin.hip);
    CabinLayout cabin{.along = {style.canopy.rear.Evaluate(0), style.canopy.front.Evaluate(0)},
                      .halfWidth = style.canopy.HalfWidthAt(0, hip.z) - 0.045f,
                      .floor = std::max(style.floor + 0.05f, hip.y - 0.42f),
                      .belt = style.tub.TopAt(style.tub.halfWidth * 0.9f, hip.z + 0.6f),
                      .roof = style.canopy.TopAt(0, hip.z),
                      .dashFace = hip.z + 0.62f,
                      .driverHip = hip};
    // Set after the rest because it needs the belt: with the hip at 0.55 and the belt at 0.9, the
    // wheel sits at 0.85, not 0.95.
    cabin.steeringWheel = {{hip.x, std::min(hip.y + 0.4f, cabin.belt - 0.05f), hip.z + 0.45f}, Euler(20, 0, 0)};
    cabin.gearKnob = {{0, hip.y + 0.17f, hip.z + 0.35f}};
    cabin.tapeDeck = {{0, cabin.belt - 0.205f, cabin.dashFace - 0.032f}};
    return cabin;
}

}  // namespace

// Members are built in the order the struct declares them: style before the skins made from it,
// and tub before the skin that doubles it. Keep that order when adding fields.
BodyShape::BodyShape(BodyStyle bodyStyle, Detail detail)
    : style(std::move(bodyStyle)),
      detail(detail),
      tub(style.tub.Skin(detail)),
      canopy(style.canopy.Skin(detail)),
      skin(tub.Doubled()),
      cabin(LayOutCabin(style)) {
    skin.Add(canopy.Doubled());
    bounds = skin.Extent();
}

SkinPoint BodyShape::Probe(Projection view, Vec2 at) const {
    const Vec2 middle = Flat(view, bounds.Center());
    // A look that misses moves towards the middle by 2% of the way at a time, until it meets the
    // skin. If no step does, the centre of the bounds stands in.
    for (float pull = 0; pull <= 1; pull += 0.02f)
        if (const auto hit = skin.Probe(view, Lerp(at, middle, pull))) return *hit;
    return {bounds.Center(), Outwards(view)};
}

Pose BodyShape::FrameAt(Projection view, Vec2 at) const {
    const SkinPoint point = Probe(view, at);
    // From above, the normal is close to kUp, which then could not settle the turn about it, so
    // forward is used.
    return {point.position, LookRotation(point.normal, view == Projection::Top ? kForward : kUp)};
}

Region BodyShape::RegionOf(const Marking& marking) const {
    const Vec3 out = Outwards(marking.view);
    const int steps = detail == Detail::Close && marking.radius > 0 ? (marking.radius > 0.03f ? 4 : 2) : 0;
    const Region region = Region::Within(marking.view, Rounded(marking.corners, marking.radius, steps));
    if (marking.view == Projection::Top) return region.AboveLevel(0.9f);
    // The larger product is the outermost distance whichever way the view faces. From the rear,
    // with z from -2.1 to 2, it is 2.1; a reach of 0.3 then keeps what lies behind -1.8.
    return region.Beyond(out, std::max(Dot(out, bounds.min), Dot(out, bounds.max)) - marking.reach);
}

SkinLine BodyShape::Around(End end, float y, float reach) const {
    const Sheet tip = tub.Copy(Region{}.Beyond(kForward * float(end), Tip(end) * float(end) - reach)).Doubled();
    const auto lines = tip.Copy(Region{}.Beyond(kUp, std::max(y, style.floor + 0.005f))).Cuts();
    if (lines.empty()) return {};
    return *std::ranges::max_element(lines, {}, [](const SkinLine& line) { return line.points.size(); });
}

Outline BodyShape::Arch(float axle, float margin) const {
    const WheelStyle& wheels = style.wheels;
    // Squareness 0 gives power 1, a plain half circle. Squareness 1 gives 0.4, which moves the 45
    // degree point from 0.71 to about 0.87 of the radius on both axes.
    const float radius = wheels.radius + wheels.archGap + margin, power = 1 - 0.6f * wheels.archSquareness;
    Outline arch;
    for (int step = 0, steps = ByDetail(detail, 16, 6, 4); step <= steps; ++step) {
        const Vec2 out{std::cos(kPi * step / steps), std::abs(std::sin(kPi * step / steps))};
        const Vec2 squared = glm::sign(out) * glm::pow(glm::abs(out), Vec2{power});
        // The two ends get an exact height of 0, since a small power would magnify the rounding
        // error in the sine of pi.
        arch.push_back(Vec2{axle, wheels.radius} + radius * (step % steps == 0 ? Vec2{out.x, 0} : squared));
    }
    arch.insert(arch.end(), {{axle - radius - 0.02f, 0}, {axle + radius + 0.02f, 0}});
    return arch;
}

Vec3 BodyShape::MirrorFoot() const {
    const float z = std::min(style.doors[0].to - 0.16f, style.canopy.Corner(kFrontEnd, 0).z - 0.2f);
    const float x = style.canopy.HalfWidthAt(0.1f, z);
    return {x, style.tub.TopAt(x, z) + 0.04f, z};
}

}  // namespace content
