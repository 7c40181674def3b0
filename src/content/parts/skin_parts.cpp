// Parts that are cut from a copy of the body's skin, and so lie on it exactly.

#include "content/parts/tailoring.h"
#include "content/vehicles/body/panels.h"

namespace content {
namespace {

/// Parallel strips of a sheet, `pitch` apart along a direction, with one through `origin`.
void DrawBars(MeshBuilder& m, const Sheet& sheet, Vec3 direction, Vec3 origin, const DataNode& bars) {
    // With no pitch given the strips stand 0.005 apart. Half the width is laid to each side of a
    // strip's middle.
    const float pitch = bars["pitch"].Float(0.005f), half = bars["width"].Float() / 2;
    // The sheet's bounding diagonal is the farthest that strips could be needed from an origin
    // within its bounds, whatever the direction. A diagonal of 0.51 at a pitch of 0.02 gives 26,
    // so 53 positions are tried.
    const int reach = Length(sheet.Extent().Size()) / pitch + 1;
    for (int bar = -reach; bar <= reach; ++bar) {
        // The position is a distance along direction, so direction must have length one or the
        // pitch would be stretched.
        const float at = Dot(origin, direction) + bar * pitch;
        const Sheet strip = sheet.Copy(Region{}.Between(direction, at - half, at + half));
        // Many positions miss the sheet, and their empty strips are dropped here; that is why the
        // count above can be generous.
        if (!strip.Empty()) DrawPlate(Wear(m, bars["coat"]), strip, bars["lift"].FloatOr(-0.003f), 0.018f);
    }
}

/// Stripes, panels and vents, given in shares of the area's right half.
void DrawMarks(MeshBuilder& m, const Sheet& skin, const PanelArea& area, const DataNode& marks) {
    for (const DataNode& mark : marks.Items()) {
        Outline outline;
        // The first share runs out from the centre line and the second along the area: {0.5, 0} on
        // an area with a half width of 0.8 becomes 0.4 across, at along.from.
        for (Vec2 share : mark["shape"].Points())
            outline.push_back({share.x * area.halfWidth, Lerp(area.along.from, area.along.to, share.y)});
        const Region within =
            Region::Within(area.view, Rounded(outline, mark["round"].FloatOr(0), mark["round"] ? 3 : 0));
        // The outline bounds only two directions. The third is bounded here: seen from above, only
        // skin over the 0.9 level counts, and otherwise only skin ahead of the body's middle.
        const Sheet patch =
            skin.Copy(area.view == Projection::Top ? within.AboveLevel(0.9f) : within.Beyond(kForward, 0));
        if (patch.Empty()) continue;
        m.Mirrored([&] {
            const float lift = mark["lift"].Float();
            DrawPlate(Wear(m, mark["coat"]), patch, lift, lift);
            if (mark["bars"])
                DrawBars(m, patch, area.view == Projection::Top ? kForward : kUp, patch.Extent().Center(),
                         mark["bars"]);
        });
    }
}

// Picks the lamp whose patch of tub has its centre closest to the given point. Lamps without bowls
// count as infinitely far, so they lose to one that has bowls, and a tie goes to the earlier lamp.
// The list must not be empty.
const LampStyle& LampAt(const BodyShape& shape, Vec3 center) {
    return *std::ranges::min_element(shape.style.lamps, {}, [&](const LampStyle& lamp) {
        return lamp.bowls ? Distance(shape.tub.Copy(shape.RegionOf(lamp.place)).Extent().Center(), center) : kInfinity;
    });
}

}  // namespace

void TailorHood(MeshBuilder& m, const Commission& job) {
    DrawMarks(m, job.shape.tub, HoodArea(job.shape), job.design["marks"]);
}

void TailorRoof(MeshBuilder& m, const Commission& job) {
    DrawMarks(m, job.shape.canopy, RoofArea(job.shape), job.design["marks"]);
}

void TailorGrille(MeshBuilder& m, const Commission& job) {
    const Sheet mouth = job.shape.tub.Copy(job.shape.RegionOf(job.shape.style.grille.place));
    if (mouth.Empty()) return;
    // Dropping x puts the origin on the centre line, so that one slanted bar meets its mirror
    // image exactly at the mouth's middle height.
    const Vec3 middle = mouth.Extent().Center() * Vec3{0, 1, 1};
    m.Mirrored([&] {
        for (const DataNode& bars : job.design["bars"].Items())
            DrawBars(m, mouth, Euler(0, 0, bars["angle"].FloatOr(0)) * kUp, middle, bars);
        DrawBead(Wear(m, job.design["surround"]), mouth.Cuts(), job.design["surround_width"].FloatOr(0.02f), 0.011f);
    });
}

void TailorHeadlamp(MeshBuilder& m, const Commission& job) {
    const LampStyle& lamp = LampAt(job.shape, job.mount);
    const Sheet lens = job.shape.tub.Copy(job.shape.RegionOf(lamp.place));
    const Bounds extent = lens.Extent();
    DrawSheet(Wear(m, job.design["backing"]), lens, -0.046f);
    DrawTrim(Wear(m, job.design["edge"]), lens.Border(), {{0.004f, -0.001f}, {0.014f, -0.004f}, {0.014f, -0.012f}});
    for (int bowl = 0; bowl < lamp.bowls; ++bowl) {
        // The width, less a margin of 0.01 at each end, is shared equally, and the radius also has
        // to fit the height. A lens 0.42 wide and 0.16 high with two bowls gives a pitch of 0.2, a
        // radius of 0.07 and centres 0.11 and 0.31 from its lower x.
        const float pitch = (extent.Size().x - 0.02f) / lamp.bowls,
                    radius = std::min(pitch, extent.Size().y - 0.02f) / 2;
        const Pose pose =
            job.shape.FrameAt(Projection::Front, {extent.min.x + 0.01f + pitch * (bowl + 0.5f), extent.Center().y});
        const auto frame = m.At(pose.position, pose.rotation, {radius, radius, 0.05f});
        DrawSolids(m, job.design["each"]);
    }
}

void TailorSpoiler(MeshBuilder& m, const Commission& job) {
    const DataNode lip = job.design["lip"];
    if (!lip) return;
    const Volume& deck = SpoilerDeck(job.shape);
    const float edge = deck.rear.Evaluate(1) + 0.03f, halfWidth = deck.HalfWidthAt(1, edge) * 0.84f;
    std::vector<Path> rings;
    // The stations crowd toward the ends because only the outermost two are lowered, to 0.55 of
    // the height; the taper is thus confined to the last 7% of each side.
    for (float across : {-1.f, -0.93f, -0.7f, -0.35f, 0.f, 0.35f, 0.7f, 0.93f, 1.f}) {
        // The bow is measured over the deck's full half width, of which the lip covers 0.84, hence
        // the factor inside the square.
        const float x = across * halfWidth, z = edge + deck.rearBow * Square(across * 0.84f);
        Path& ring = rings.emplace_back();
        // A section point's x runs along the car and its y rises from the deck. Points behind the
        // edge line take the deck's height at that line, so the overhang does not drop with the
        // bodywork.
        for (Vec2 point : Rounded(lip["section"].Points(), 0.008f, 2))
            ring.push_back({x,
                            deck.TopAt(x, z + std::max(point.x, 0.f)) + point.y * (std::abs(across) == 1 ? 0.55f : 1),
                            z + point.x});
    }
    Wear(m, lip["coat"]).Loft(rings, {.capped = true});
}

void TailorSideWindow(MeshBuilder& m, const Commission& job) {
    const BodyStyle& style = job.shape.style;
    // The door is the one whose forward end lies closest to the mount; at least one must exist.
    const Span door = std::ranges::min(style.doors, {}, [&](Span each) { return std::abs(each.to - job.mount.z); });
    const auto within = [&](const Outline& outline) {
        return Region::Within(Projection::Side, outline, style.canopy.Height());
    };
    const Outline glass = SideGlass(job.shape);
    const Sheet window = job.shape.canopy.Copy(
        within(glass).Between(kForward, door.from + 0.015f, door.to - 0.015f).Beyond(kRight, 0.2f));
    const Bounds extent = window.Extent();

    if (const DataNode visor = job.design["visor"]) {
        Outline below = glass;
        // Taking this lowered copy of the glass out of the window's upper part leaves a narrow
        // strip under its top edge, which becomes the visor.
        for (Vec2& point : below) point += Vec2{-0.02f, -0.065f};
        Sheet rim = window.Copy(Region{}.AboveLevel(style.windows.levels.from + 0.25f));
        rim.Take(within(below));
        DrawPlate(Wear(m, visor), rim, 0.018f, 0.018f);
    }
    if (const DataNode film = job.design["film"]) DrawSheet(Wear(m, film), window, -0.003f);
    // Visor and film are already drawn for whichever door this is. Bars skip a door that starts
    // ahead of the last one in the list, unless the design asks for them on every door.
    if (door.from > style.doors.back().from && !job.design["every_door"].BoolOr(false)) return;
    // A car with a single door span gets half the share: 0.6 then covers 0.3 of the window,
    // counted from its rear end. Without a share the whole window is covered.
    const float share = job.design["share"] ? job.design["share"].Float() * (style.doors.size() > 1 ? 1 : 0.5f) : 1;
    const Sheet covered =
        window.Copy(Region{}.Between(kForward, extent.min.z, Lerp(extent.min.z, extent.max.z, share)));
    // The bars are laid out from the whole window's centre, not the covered part's, so a change of
    // share does not shift them.
    for (const DataNode& bars : job.design["bars"].Items())
        DrawBars(m, covered, Euler(bars["angle"].FloatOr(0), 0, 0) * kUp, extent.Center(), bars);
}

}  // namespace content
