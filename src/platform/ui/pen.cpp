/*
 * Carries transform, scale, tint and clip down the object tree. Into derives a child's pen as a
 * copy, so changes to it leave the parent's pen alone.
 */
#include "platform/ui/pen.h"

#include "platform/scene/object.h"

namespace platform {

Affine Affine::Of(const Object& object) {
    const Quat rotation = object.LocalRotation();
    const Vec3 scale = object.LocalScale();
    return {rotation * kRight * scale.x, rotation * kUp * scale.y, object.LocalPosition()};
}

// Solves offset = x * a + y * b for (a, b). With axes (2, 0) and (0, 2) and origin (10, 10), the
// point (14, 16) gives (2, 3).
Vec2 Affine::Undo(Vec2 point) const {
    const float determinant = Determinant();
    if (determinant == 0) return Vec2{kInfinity};
    const Vec2 offset = point - origin;
    return Vec2{offset.x * y.y - offset.y * y.x, offset.y * x.x - offset.x * x.y} / determinant;
}

Pen Pen::Into(const Object& child) const {
    Pen inner = *this;
    inner.toPixels = toPixels * Affine::Of(child);
    // A scale near 1 merely stretches, so that a pulse does not paint new glyphs in every frame.
    const float scale = std::max(Length(inner.toPixels.x), Length(inner.toPixels.y)) / pixelsPerUnit;
    // Rounds to half powers of two: 1.1 counts as 1, and 1.5 as about 1.41. A scale of 0 has no
    // logarithm, so the parent's value stays.
    if (scale > 0) inner.pixelsPerUnit *= std::exp2(std::max(std::round(std::log2(scale) * 2) / 2, -4.f));
    return inner;
}

void Pen::ClipTo(const std::vector<HalfPlane>& planes) {
    // Copied because other pens may share the list.
    std::vector<HalfPlane> all = clip ? *clip : std::vector<HalfPlane>{};
    // Mirroring swaps left and right, so directions are reversed to keep the inside on the left.
    const float handedness = Sign(toPixels.Determinant());
    for (const HalfPlane& plane : planes)
        all.push_back({toPixels(plane.point), toPixels.Turn(plane.direction) * handedness});
    clip = std::make_shared<const std::vector<HalfPlane>>(std::move(all));
}

void Pen::ClipTo(Rect local) {
    ClipTo({{local.min, {1, 0}}, {local.max, {0, 1}}, {local.max, {-1, 0}}, {local.min, {0, -1}}});
}

bool Pen::IsAligned() const {
    return onScreen &&
           SquaredLength(toPixels.x - Vec2{pixelsPerUnit, 0}) + SquaredLength(toPixels.y - Vec2{0, pixelsPerUnit}) <
               1e-8f;
}

Vec2 Pen::Snapped(Vec2 local) const {
    // Rounds to the nearest corner; the extra 0.001 sends values a hair below one half upward too.
    return IsAligned() ? (glm::floor(toPixels(local) + 0.501f) - toPixels.origin) / pixelsPerUnit : local;
}

Color Pen::Tinted(Color color) const {
    const float brightness = color.r * 0.3f + color.g * 0.55f + color.b * 0.15f;
    const Color greyed = Lerp(color, {brightness, brightness, brightness}, grey);
    // Alpha is set last, from the original colour, so the blends cannot alter it.
    return Lerp(greyed, lift > 0 ? kWhite : kBlack, std::abs(lift)).WithAlpha(color.a * opacity);
}

}  // namespace platform
