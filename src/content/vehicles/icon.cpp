/*
 * Paints a side view of every catalogue model and serves it by the model's index. Constructing the
 * VehicleIcons service does all the painting, so VehicleIcon merely looks a sprite up. A car is
 * drawn in metres from its BodyStyle, length along x and height along y, with the windows over the
 * body and the wheels last. IconSpan sets the painter's scale and is also what callers get, so the
 * picture and its stated span agree.
 */
#include "content/vehicles/icon.h"

#include "content/vehicles/body/style.h"
#include "platform/core/parallel.h"
#include "platform/ui/painter.h"

namespace content {
namespace {

constexpr Vec2 kSize{256, 128};
constexpr Color kTyre = Color::Hex(0x101216), kAlloy = Color::Hex(0xD5DAE2), kPane = Color::Hex(0x22344A);

/// What a volume covers between two levels, seen from the side, less a margin at the front and the rear.
Outline SideOf(const Volume& volume, Span levels, Vec2 margins = {}) {
    // Five rings between the levels give the rearmost and foremost points, which trace the two
    // ends, and the top ring gives the line between them. `margins.x` is taken off the front and
    // `margins.y` off the rear.
    const Path top = volume.Ring(levels.to, Detail::Middle);
    Outline ahead, behind, outline;
    for (float share : {0.f, 0.3f, 0.6f, 0.85f, 1.f}) {
        const Path ring = volume.Ring(Lerp(levels.from, levels.to, share), Detail::Middle);
        const auto [rear, front] = std::ranges::minmax(ring, {}, [](Vec3 point) { return point.z; });
        ahead.push_back({front.z - margins.x, front.y});
        behind.push_back({rear.z + margins.y, rear.y});
    }
    // Top points outside the two ends are dropped, as margins may have moved the ends inwards and
    // the outline would fold back over itself.
    for (Vec3 point : top)
        if (point.z > behind.back().x && point.z < ahead.back().x) outline.push_back({point.z, point.y});
    std::ranges::sort(outline, {}, [](Vec2 point) { return point.x; });
    // The pieces join into one loop: up the rear, forwards along the top, then down the front,
    // which is why `ahead` is added in reverse.
    outline.insert(outline.begin(), behind.begin(), behind.end());
    outline.insert(outline.end(), ahead.rbegin(), ahead.rend());
    return outline;
}

void PaintWindows(Painter& painter, const BodyStyle& style, Color paint) {
    const WindowStyle& windows = style.windows;
    const Vec2 pillars{windows.frontPillar + 0.1f, windows.rearPillar + 0.06f};
    // Without a set end the glass starts a full length behind the middle, beyond the rear of the
    // body, so the clip alone bounds it.
    const float end = windows.end.value_or(-style.length);
    // The pane and posts are drawn as plain tall boxes and cut to the window outline by the clip.
    // Restore lifts it again; otherwise the wheels would be cut too.
    painter.Save().Polygon(SideOf(style.canopy, windows.levels, pillars)).Clip();
    painter.Box({end, 0}, {2 * style.length, style.height}).Fill(kPane);
    // A post holds its centre and its width: {0.5, 0.1} covers 0.45 to 0.55.
    for (Vec2 post : windows.posts) painter.Box({post.x - post.y / 2, 0}, {post.y, style.height}).Fill(paint);
    painter.Restore();
}

void PaintWheels(Painter& painter, const WheelStyle& wheels) {
    for (int axle = 0; axle < std::ssize(wheels.axles); ++axle) {
        const float scale = wheels.ScaleOf(axle);
        // The hub is as high as the wheel's scaled radius, so wheels of differing sizes all stand
        // on the same ground line.
        const Vec2 hub{wheels.axles[axle], wheels.radius * scale};
        painter.Circle(hub, wheels.radius * scale + 0.03f)
            .Fill(kTyre)
            .Circle(hub, wheels.rimRadius * scale)
            .Fill(kAlloy);
        painter.Circle(hub, wheels.rimRadius * scale * 0.62f).Stroke(kAlloy.Shaded(0.5f), 0.05f);
    }
}

Bitmap PaintCar(const VehicleSpec& spec) {
    const BodyStyle style = BodyStyle::Read(spec.body);
    const Color paint = spec.body.paint;
    const float scale = kSize.x / IconSpan({0, style.height, style.length});
    Painter painter(kSize.x, kSize.y);
    // Bitmap rows run downwards, hence the negative scale. The ground line is placed so that the
    // car is centred in height: one 80 pixels high stands at 104 and reaches up to 24 of the 128.
    painter.Translate({kSize.x / 2, (kSize.y + style.height * scale) / 2}).Scale({scale, -scale});
    const Brush gloss =
        Brush::Linear({0, style.floor}, {0, style.height}, {paint.Shaded(0.6f), paint, Lerp(paint, kWhite, 0.3f)});
    // The tub comes second and covers the canopy's lower edge. Filling after the stroke leaves
    // just the outer half of the pale rim.
    for (const Volume* volume : {&style.canopy, &style.tub}) {
        const Outline side = SideOf(*volume, {0, 1});
        painter.Polygon(side).Stroke(Lerp(paint, kWhite, 0.45f), 0.04f).Polygon(side).Fill(gloss);
    }
    PaintWindows(painter, style, paint);
    PaintWheels(painter, style.wheels);
    return painter.ToBitmap();
}

Bitmap PaintIcon(const VehicleSpec& spec) {
    if (spec.kind != VehicleKind::bike) return PaintCar(spec);
    return Painter(kSize.x, kSize.y).Icon("two_wheeler", kSize / 2.f, 150).Fill(spec.body.paint).ToBitmap();
}

struct VehicleIcons : Service {
    VehicleIcons() {
        const std::vector<VehicleSpec>& models = Catalogue();
        std::vector<Bitmap> pictures(models.size());
        // The list has its full size beforehand and each task writes its own slot, so the tasks
        // need no lock. The sprites are made afterwards, in catalogue order.
        ParallelFor(static_cast<int>(models.size()), [&](int id) { pictures[id] = PaintIcon(models[id]); });
        for (Bitmap& picture : pictures) sprites.push_back(Sprite::Of(std::move(picture)));
    }

    std::vector<Sprite> sprites;
};

}  // namespace

// An id outside the catalogue throws std::out_of_range.
const Sprite& VehicleIcon(int id) { return The<VehicleIcons>().sprites.at(id); }

// The largest of length, twice the height and 4.2 m fills 94% of the width. A car 4.7 m long and
// 1.5 m high spans 5 m; one shorter than 4.2 m is drawn smaller instead of being enlarged to fit.
float IconSpan(Vec3 size) { return std::max({size.z, size.y * kSize.x / kSize.y, 4.2f}) / 0.94f; }

std::string DisplayName(const VehicleSpec& spec) {
    std::string name = spec.name;
    std::ranges::replace(name, '_', ' ');
    return name;
}

}  // namespace content
