// The windows: where they lie in the canopy, and their panes, seals and surrounds.

#include "content/vehicles/body/panels.h"

namespace content {
namespace {

constexpr float kPaneDepth = 0.007f;
constexpr float kLiningDepth = 0.024f;
constexpr float kSurroundWidth = 0.014f;

// Corners get extra points at Close alone: four where the share is above 1, as for the end
// windows, and two elsewhere.
Outline RoundedFor(const BodyShape& shape, const Outline& outline, float share = 1) {
    return Rounded(outline, shape.style.windows.radius * share, ByDetail(shape.detail, share > 1 ? 4 : 2, 0, 0));
}

/// The frame of a door or tailgate around its glass, which runs on down to the foot of the canopy.
Outline FrameAround(const Outline& glass, float margin) {
    // Outline heights count from the foot of the canopy, so corners below the glass are pulled to
    // just under that foot and the frame meets the canopy's lower edge.
    const float foot = std::ranges::min(glass, {}, &Vec2::y).y;
    Outline frame = Inset(glass, -margin);
    for (Vec2& corner : frame)
        if (corner.y < foot) corner.y = -0.05f;
    return frame;
}

Region InSideView(const BodyShape& shape, const Outline& outline) {
    // The limit at x = 0.2 keeps the middle of the windscreen and rear window out of a region that
    // is seen from the side.
    return Region::Within(Projection::Side, outline, shape.style.canopy.Height()).Beyond(kRight, 0.2f);
}

Outline SharpSideGlass(const BodyShape& shape) {
    const WindowStyle& windows = shape.style.windows;
    const Volume& canopy = shape.style.canopy;
    Outline corners;
    // The middle level lets the outline follow a pillar that bows outwards; where it bows inwards,
    // the hull drops that corner.
    for (float level : {windows.levels.from, windows.levels.Middle(), windows.levels.to}) {
        const float rear = canopy.Corner(kRearEnd, level).z + windows.rearPillar;
        corners.push_back({canopy.Corner(kFrontEnd, level).z - windows.frontPillar, level * canopy.Height()});
        corners.push_back({windows.end.value_or(rear), level * canopy.Height()});
    }
    return ConvexHull(corners);
}

// Cuts the side glass at its posts, from the rear forwards, so the posts must be listed in that
// order. A post holds its centre and width: {0.1, 0.08} ends one pane at 0.06 and starts the next
// at 0.14. The inset beforehand leaves a rim that belongs to no pane, which DrawGlazed draws along
// with the posts.
std::vector<Region> SidePanes(const BodyShape& shape) {
    Outline rest = Inset(SharpSideGlass(shape), kSurroundWidth);
    std::vector<Region> panes;
    for (Vec2 post : shape.style.windows.posts) {
        const float behind = post.x - post.y / 2, ahead = post.x + post.y / 2;
        panes.push_back(InSideView(shape, RoundedFor(shape, LeftOf(rest, {behind, 0}, {behind, 1}), 0.7f)));
        rest = LeftOf(rest, {ahead, 1}, {ahead, 0});
    }
    panes.push_back(InSideView(shape, RoundedFor(shape, rest, 0.7f)));
    return panes;
}

Outline EndGlass(const BodyShape& shape, End end) {
    const WindowStyle& windows = shape.style.windows;
    const Volume& canopy = shape.style.canopy;
    Outline corners;
    for (float level : {windows.levels.from + 0.03f, windows.levels.to + 0.03f}) {
        const float x = canopy.Corner(end, level).x - (end == kFrontEnd ? windows.screenPillar : windows.backPillar);
        corners.insert(corners.end(), {{x, level * canopy.Height()}, {-x, level * canopy.Height()}});
    }
    return ConvexHull(corners);
}

Region InEndView(const BodyShape& shape, End end, const Outline& outline) {
    const Volume& canopy = shape.style.canopy;
    // Windscreen and rear window overlap when seen from the front, so each region is limited to
    // its own side of the roof's middle.
    const float middle = (canopy.front.Evaluate(1) + canopy.rear.Evaluate(1)) / 2;
    return Region::Within(Projection::Front, RoundedFor(shape, outline, 1.3f), canopy.Height())
        .Beyond(kForward * float(end), middle * float(end));
}

void AddPane(Assembly& car, const std::string& parent, const std::string& name, const Sheet& glass, Symmetry symmetry) {
    if (glass.Empty()) return;
    Vec3 middle = glass.Extent().Center();
    // The sheet covers one half and Assembly::Finish adds the other, so the whole pane's centre
    // lies at x = 0.
    if (symmetry == Symmetry::Half) middle.x = 0;
    MeshBuilder& m = car.Add({.name = name, .parent = parent, .pose = {middle}, .symmetry = symmetry, .pane = true});
    // Far away, an opaque dark sheet stands in for the glass, and no lining is needed.
    if (car.IsFar()) return DrawSheet(m.Use(kMatte, Color::Hex(0x232C34)), glass);
    DrawSheet(m.Use(kGlass), glass, -kPaneDepth);
    // From inside the tint is faint, so that it never blinds the driver.
    if (car.IsClose()) DrawLining(m.Use(kGlass, kWhite.WithAlpha(0.25f)), glass, Sunk(kPaneDepth));
}

void AddEndPane(Assembly& car, const std::string& piece, Sheet& canopy, End end) {
    // Take cuts the pane out of the caller's canopy, so the lining and paint that DrawGlazed adds
    // later leave the opening free.
    const Sheet glass = canopy.Take(InEndView(car.shape, end, EndGlass(car.shape, end)));
    AddPane(car, piece, end == kFrontEnd ? "Windscreen" : "RearWindow", glass, Symmetry::Half);
    if (!car.IsClose()) return;
    const auto edge = glass.Cuts();
    DrawTrim(car[piece].Use(kMatte, kPlastic), edge, {{-0.012f, 0.003f}, {0.016f, 0}, {0, -kLiningDepth}});
    DrawBead(Use(car[piece], car.style.windows.surround), edge, 0.013f, 0.008f);
}

void AddWindowText(Assembly& car, const std::string& name, const std::string& parent, End end) {
    const Volume& canopy = car.style.canopy;
    // The text sits 0.13 below the upper window level, as a share of the canopy's height. The ring
    // runs from rear to front, so its last point gives the height at the windscreen.
    const float level = car.style.windows.levels.to - 0.13f;
    const Path ring = canopy.Ring(level, Detail::Far);
    const SkinPoint on = car.shape.Probe(end == kFrontEnd ? Projection::Front : Projection::Rear,
                                         {0, (end == kFrontEnd ? ring.back() : ring.front()).y});
    car.Add({.name = name,
             .parent = parent,
             .pose = {on.position + on.normal * 0.002f, LookRotation(-on.normal)},
             .textSize = {canopy.Corner(end, level).x * 1.3f, 0.1f}});
}

}  // namespace

// With a margin of 0 this is the glass itself; a larger one gives the door frame around it, down
// to the canopy's foot.
Outline SideGlass(const BodyShape& shape, float margin) {
    const Outline glass = SharpSideGlass(shape);
    return RoundedFor(shape, margin > 0 ? FrameAround(glass, margin) : glass);
}

Region TailgateFrame(const BodyShape& shape) {
    return InEndView(shape, kRearEnd, FrameAround(EndGlass(shape, kRearEnd), 0.025f));
}

// Works by using up its own copy of the canopy: panes are taken first, then the posts between
// them, and what remains is painted. Changing that order would paint over glass or lose the posts.
void DrawGlazed(Assembly& car, const std::string& piece, Sheet canopy, Symmetry symmetry) {
    if (canopy.Empty()) return;
    MeshBuilder& m = car[piece];
    // Only a piece that is mirrored onto itself spans the centre line, so the windscreen and rear
    // window belong to it.
    if (symmetry == Symmetry::Half) {
        AddEndPane(car, piece, canopy, kFrontEnd);
        if (car.style.windows.rearWindow) AddEndPane(car, piece, canopy, kRearEnd);
    }
    int number = 0;
    // The number rises even when a pane misses this piece and AddPane skips it, so it tells the
    // pane's place from the rear.
    for (const Region& pane : SidePanes(car.shape))
        AddPane(car, piece, fmt::format("{}Glass{}", piece, number++), canopy.Take(pane), Symmetry::Pair);

    // Lined before the posts are taken, so that they get a lining as well as the painted parts.
    if (!car.IsFar()) DrawLining(m.Use(kMatte, car.style.cabin.headliner), canopy, Sunk(kLiningDepth));
    if (car.IsClose()) DrawJambs(m.Use(kMatte, kPlastic), canopy.Border(), Sunk(kLiningDepth));
    if (!car.IsFar()) {
        // The panes are gone by now, so the full side glass yields just the posts and the rim. At
        // Far they stay in the canopy and are painted with it.
        const Sheet posts = canopy.Take(InSideView(car.shape, SideGlass(car.shape)));
        DrawSheet(m.Use(kGloss, kCavity), posts);
        if (car.IsClose()) DrawBead(Use(m, car.style.windows.surround), posts.Cuts(), 0.014f, 0.006f);
    }
    DrawSheet(m.Use(kPaint), canopy);
}

void AddWindowTexts(Assembly& car) {
    // A trunk whose floor is 0 carries the rear window, so the text has to move with it.
    const bool onTailgate = car.style.trunk && car.style.trunk->floor == 0;
    AddWindowText(car, "FrontWindowText", "", kFrontEnd);
    AddWindowText(car, "RearWindowText", onTailgate ? "Trunk" : "", kRearEnd);
}

}  // namespace content
