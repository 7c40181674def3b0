/*
 * Lays points behind a moving object and turns them into a flat, fading ribbon. LateUpdate drops
 * expired points and adds the present one; `wasEmitting` is set after that, so the first point
 * after a pause is not joined to the old ribbon.
 */
#include "platform/render/trail_renderer.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace platform {

void TrailRenderer::LateUpdate() {
    while (!points.empty() && Time().now - points.front().laidAt >= time) points.pop_front();
    if (emitting) Extend();
    wasEmitting = emitting;
}

void TrailRenderer::Extend() {
    const Point here{Owner().Position(), Time().now, wasEmitting && !points.empty()};
    if (here.joined && here.position == points.back().position) return;
    // With 0.4 between points and a tip 0.3 from its predecessor, the tip is replaced by the new
    // point; at 0.5 it stays and a new one is added.
    const bool tipIsShort = here.joined && points.size() > 1 && points.back().joined &&
                            Distance(points.back().position, points[points.size() - 2].position) < minVertexDistance;
    if (tipIsShort) points.pop_back();
    points.push_back(here);
}

std::pair<EffectVertex, EffectVertex> TrailRenderer::EdgesAt(std::size_t index) const {
    const Point& point = points[index];
    const bool first = index == 0 || !point.joined, last = index + 1 == points.size() || !points[index + 1].joined;
    const Vec3 along = points[last ? index : index + 1].position - points[first ? index : index - 1].position;
    const Vec3 side = Normalized(Cross(kUp, along)) * (width / 2);
    // The start of a stretch is transparent. Elsewhere, of 10 seconds, strength is still 1 at 5
    // and falls to 0.3 at 9.
    const float strength = first ? 0 : Clamp01(3 * (1 - static_cast<float>(Time().now - point.laidAt) / time));
    const Color faded = color.WithAlpha(color.a * strength);
    // The middle of the round spot, which leaves the edges a little soft.
    const float inset = texture ? 0 : 0.2f;
    return {{point.position - side, {inset, 0.5f}, faded}, {point.position + side, {1 - inset, 0.5f}, faded}};
}

void TrailRenderer::Shape(const Pose&, std::vector<EffectVertex>& triangles) const {
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (!points[i].joined) continue;
        const auto [fromLeft, fromRight] = EdgesAt(i - 1);
        const auto [toLeft, toRight] = EdgesAt(i);
        AddQuad(triangles, {fromLeft, toLeft, toRight, fromRight});
    }
}

}  // namespace platform
