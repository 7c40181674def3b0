/*
 * Draws an image as a sliced texture, a box or an icon, whole or partly filled. Image::Draw
 * settles how much shows: a partial fill is drawn once for each convex piece, with a pen clipped
 * to that piece. DrawWhole settles what is drawn: a texture comes first, an empty sprite gives a
 * box, and what remains is an icon. Shaped icons are kept in a service that all images share.
 */
#include "platform/ui/image.h"

#include "platform/ui/draw_list.h"
#include "platform/ui/shaping.h"

namespace platform {
namespace {

/// Icons are shaped once, one unit across.
class IconShapes : public Service {
public:
    ShapedText Sized(const std::string& name, float size) {
        auto found = shapes.find(name);
        if (found == shapes.end()) found = shapes.emplace(name, ShapeIcon(name, 1)).first;
        // Scales a copy, so that the kept shape stays one unit across for the next size.
        ShapedText icon = found->second;
        for (Glyph& glyph : icon.glyphs) {
            glyph.size = size;
            glyph.origin *= size;
        }
        return icon;
    }

private:
    std::map<std::string, ShapedText> shapes;
};

/// Regions count from a texture's bottom, its coordinates from its top.
Rect UvOf(Rect region) { return {{region.min.x, 1 - region.min.y}, {region.max.x, 1 - region.max.y}}; }

Rect Fitted(Rect area, Vec2 shape) {
    // A square shape in an area of 200 by 100 is limited by the height, and becomes 100 by 100 in
    // the middle.
    const Vec2 fit = area.Size() / shape;
    const Vec2 half = shape * std::min(fit.x, fit.y) / 2.f;
    return {area.Center() - half, area.Center() + half};
}

Slices BorderSlices(Rect area, Rect uv, Vec2 texels, Vec2 borders, int axis) {
    // A border texel takes one unit until the borders no longer fit: two borders of 20 in an area
    // of 30 are scaled by 0.75 to 15 each, and the middle vanishes. The small minimum avoids
    // dividing by zero when there are no borders.
    const Vec2 units = borders * std::min(area.Size()[axis] / std::max(borders.x + borders.y, 1e-3f), 1.f);
    // Shares of the texture are not reduced along with the units, so a squeezed border still shows
    // whole. On the vertical axis the size is negative, as UvOf flips it, which makes the shares
    // run the right way.
    const Vec2 shares = borders / texels[axis] * uv.Size()[axis];
    return {{area.min[axis], area.min[axis] + units.x, area.max[axis] - units.y, area.max[axis]},
            {uv.min[axis], uv.min[axis] + shares.x, uv.max[axis] - shares.y, uv.max[axis]}};
}

void DrawSprite(const Image& image, DrawList& list, const Pen& pen, Rect area, const Shade& shade) {
    const Sprite& sprite = image.sprite;
    // The region is a fraction of the texture, so this is its size in texels.
    const Vec2 texels = Vec2{sprite.texture->Width(), sprite.texture->Height()} * sprite.region.Size();
    if (image.keepAspect) area = Fitted(area, texels);
    const Rect uv = UvOf(sprite.region);
    list.AddSliced(pen, BorderSlices(area, uv, texels, {sprite.border.left, sprite.border.right}, 0),
                   BorderSlices(area, uv, texels, {sprite.border.bottom, sprite.border.top}, 1), shade, sprite.texture);
}

void DrawWhole(const Image& image, DrawList& list, const Pen& pen) {
    const Rect area = image.GetRect().LocalRect();
    const Shade shade{image.color, image.color * image.bottomTint, area.max.y, area.min.y};
    if (image.sprite.texture) return DrawSprite(image, list, pen, area, shade);
    if (!image.sprite) return list.AddBox(pen, area, {image.cornerRadius, image.strokeWidth, image.blur}, shade);
    const Rect square = Fitted(area, Vec2{1});
    if (square.Size().x <= 0) return;
    list.AddText(pen, The<IconShapes>().Sized(image.sprite.icon, square.Size().x), square.At(kTopLeft), image.color, 0,
                 false);
}

HalfPlane FillEdge(Fill fill, Rect area, float amount) {
    // An edge is a point and a direction, and what lies to the left of the direction stays.
    // Filling rightward by 0.25 over a width of 200 puts an upward line at 50 and keeps what is
    // before it. The point's other coordinate only slides it along the line.
    if (fill == Fill::Rightward) return {area.At(Vec2{amount}), {0, 1}};
    if (fill == Fill::Leftward) return {area.At(Vec2{1 - amount}), {0, -1}};
    if (fill == Fill::Upward) return {area.At(Vec2{amount}), {-1, 0}};
    return {area.At(Vec2{1 - amount}), {1, 0}};
}

/// What lies clockwise from one bearing to another, at most half a turn on.
std::vector<HalfPlane> Wedge(Vec2 center, float from, float to) {
    // Bearings start at straight up and run clockwise: 0 gives (0, 1) and 90 gives (1, 0).
    const auto ray = [](float degrees) { return Vec2{std::sin(Radians(degrees)), std::cos(Radians(degrees))}; };
    return {{center, -ray(from)}, {center, ray(to)}};
}

/// The uncovered part of an image, as convex pieces.
std::vector<std::vector<HalfPlane>> FilledPieces(const Image& image) {
    const Rect area = image.GetRect().LocalRect();
    if (image.fill != Fill::Clockwise && image.fill != Fill::Anticlockwise)
        return {{FillEdge(image.fill, area, image.fillAmount)}};
    const float sweep = image.fillAmount * 360;
    const float from = image.fill == Fill::Clockwise ? image.fillStart : image.fillStart - sweep;
    // Two half planes can bound at most half a turn, so the sweep is split in two. An amount of
    // 0.75 from bearing 0 gives clockwise pieces from 0 to 135 and from 135 to 270.
    return {Wedge(area.Center(), from, from + sweep / 2), Wedge(area.Center(), from + sweep / 2, from + sweep)};
}

}  // namespace

Sprite Sprite::Of(TexturePtr texture) { return {.texture = std::move(texture)}; }
Sprite Sprite::Of(Bitmap bitmap) { return Of(MakeTexture(std::move(bitmap), {.repeat = false})); }
Sprite Sprite::Icon(std::string name) { return {.icon = std::move(name)}; }

bool Sprite::operator==(const Sprite& other) const {
    return texture == other.texture && region == other.region && icon == other.icon;
}

void Image::Draw(DrawList& list, const Pen& pen) {
    if (color.a <= 0) return;
    if (fill == Fill::Whole || fillAmount >= 1) return DrawWhole(*this, list, pen);
    // A NaN amount draws nothing either.
    if (!(fillAmount > 0)) return;
    for (const std::vector<HalfPlane>& piece : FilledPieces(*this)) {
        // Each piece starts from the original pen. Clips add up, so cutting the same pen again
        // would leave nothing of the second piece.
        Pen cut = pen;
        cut.ClipTo(piece);
        DrawWhole(*this, list, cut);
    }
}

void RawImage::Draw(DrawList& list, const Pen& pen) {
    // The texture is stretched over the rectangle, whatever its proportions.
    if (texture && color.a > 0) list.AddPatch(pen, GetRect().LocalRect(), UvOf(region), {color}, texture);
}

}  // namespace platform
