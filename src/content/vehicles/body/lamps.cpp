// Lamps, with their sockets, and the grille's.

#include "content/vehicles/body/panels.h"
#include "content/vehicles/body/stock_parts.h"

namespace content {
namespace {

constexpr float kSocketDepth = 0.055f;
constexpr float kRibHeight = 0.032f;

/// Tilts and shades each rib as though it were a rounded prism.
void DrawRibbedLens(MeshBuilder& m, const Sheet& lens) {
    const Bounds extent = lens.Extent();
    // A lens 0.15 m high gives 4.7, hence five ribs of 0.03 m; one of 0.4 m stops at eight.
    const int ribs = std::clamp<int>(std::lround(extent.Size().y / kRibHeight), 1, 8);
    const float height = extent.Size().y / ribs;
    for (int rib = 0; rib < ribs; ++rib) {
        const float middle = extent.min.y + height * (rib + 0.5f);
        // The normal leans down at a rib's lower edge and up at its upper one, by up to 0.35, so a
        // flat band shades like a curved one. Alternate ribs are darker.
        DrawSheet(m.Tint(kWhite.Shaded(rib % 2 ? 0.84f : 1)), Band(lens, middle, height), [&](SkinPoint point) {
            return SkinPoint{point.position + point.normal * 0.002f,
                             point.normal + kUp * 0.7f * (point.position.y - middle) / height};
        });
    }
}

// Cuts the lens out of the tub, which leaves a hole for the socket, and so must run before the tub
// is painted. An empty lens adds no piece.
void AddLamp(Assembly& car, Sheet& tub, const LampStyle& lamp, int number) {
    const Sheet lens = tub.Take(car.shape.RegionOf(lamp.place));
    if (lens.Empty()) return;
    const Pose pose{lens.Extent().Center(), LookRotation(Outwards(lamp.place.view))};
    // A clear lens shows the bowls behind it, so it is kept for lamps that have some. This also
    // guards DrawHeadlamp, which divides by their number.
    const bool clear = lamp.bowls > 0 && car.IsClose();
    MeshBuilder& m = car.Add({.name = fmt::format("Lamp{}", number),
                              .pose = pose,
                              .symmetry = Symmetry::Pair,
                              .lamp = lamp.kind,
                              .clearLens = clear});
    if (!car.IsClose()) return DrawSheet(m, lens);

    clear ? DrawSheet(m, lens) : DrawRibbedLens(m, lens);
    DrawRecess(car["Shell"].Use(kMatte, kCavity), lens, kSocketDepth);
    DrawBead(car["Shell"].Use(kMatte, kPlastic), lens.Cuts(), 0.014f, 0.006f);
    if (!clear) return;
    const Piece mount{.name = fmt::format("Headlamp{}", number), .pose = {pose.position}, .symmetry = Symmetry::Pair};
    DrawHeadlamp(car.AddFitting(Fitting::Headlamp, mount), car.shape, lamp);
}

}  // namespace

// The table follows the order of LampKind, as does the one in LensOf: a new kind needs an entry in
// both, or the index runs past the end.
Color GlowOf(LampKind kind) {
    constexpr std::uint32_t kGlows[]{0xFFF3D6, 0xFF1408, 0xFF1408, 0xFF8A00, 0xFF8A00, 0xFFFFFF};
    return Color::Hex(kGlows[int(kind)]);
}

Color LensOf(LampKind kind) {
    constexpr std::uint32_t kLenses[]{0xE4EBF0, 0x70080C, 0x8E0A10, 0xF28410, 0xF28410, 0xD9DCDE};
    return Color::Hex(kLenses[int(kind)]);
}

void DrawHeadlamp(MeshBuilder& m, const BodyShape& shape, const LampStyle& lamp) {
    // Comes from the shape's own tub, because AddLamp has already taken this part out of its
    // sheet.
    const Sheet lens = shape.tub.Copy(shape.RegionOf(lamp.place));
    const Bounds extent = lens.Extent();
    DrawSheet(m.Use(kMatte, kPlastic), lens, -0.048f);
    DrawTrim(m.Use(kChrome, kBrightwork), lens.Border(), {{0.004f, -0.001f}, {0.011f, -0.004f}, {0.011f, -0.012f}});

    // Bowls share the width and are limited by the height: two in a lens of 0.32 by 0.15 m get a
    // pitch of 0.15 and a radius of 0.068.
    const float pitch = (extent.Size().x - 0.02f) / lamp.bowls, radius = std::min(pitch, extent.Size().y - 0.014f) / 2;
    for (int bowl = 0; bowl < lamp.bowls; ++bowl) {
        const Vec2 at{extent.min.x + 0.01f + pitch * (bowl + 0.5f), extent.Center().y};
        const auto frame = m.At(shape.FrameAt(lamp.place.view, at));
        // Negative heights lead into the lamp. The rim starts at the backing's depth of 0.048, and
        // each profile begins at the radius and depth where the last one ended, so the reflector
        // has no gaps; the bulb's foot dips just behind its surface.
        m.Use(kChrome, kBrightwork)
            .Lathe({{radius, -0.048f}, {radius, -0.009f}, {radius * 0.9f, -0.007f}, {radius * 0.84f, -0.014f}}, 16, {},
                   kForward);
        m.Use(kGloss, kWhite).Lathe({{radius * 0.84f, -0.014f}, {radius * 0.6f, -0.03f}}, 16, {}, kForward);
        m.Use(kChrome, kBrightwork).Lathe({{radius * 0.6f, -0.03f}, {0, -0.046f}}, 16, {}, kForward);
        m.Use(kGloss, Color::Hex(0xFFF6DC))
            .Lathe({{radius * 0.26f, -0.04f}, {radius * 0.2f, -0.022f}, {0, -0.018f}}, 8, {}, kForward);
    }
}

// Lamps are cut before the grille, so where the two overlap the lamp keeps the skin. The piece
// "Shell" must exist by now.
void AddLamps(Assembly& car, Sheet& tub) {
    int number = 0;
    for (const LampStyle& lamp : car.style.lamps) AddLamp(car, tub, lamp, number++);
    const Sheet mouth = tub.Take(car.shape.RegionOf(car.style.grille.place));
    MeshBuilder& shell = car["Shell"].Use(kMatte, kCavity);
    car.IsClose() ? DrawRecess(shell, mouth, kSocketDepth) : DrawSheet(shell, mouth);
}

}  // namespace content
