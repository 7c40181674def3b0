/*
 * Cuts the right half of a car's skin into shell, doors, hood and trunk, and draws each. AddPanels
 * copies the shape's tub and canopy into one PanelSkin, and each cut takes its facets out of that
 * copy, so later steps no longer find them and DrawShell draws what remains. The order of the
 * calls therefore decides which panel owns a patch of skin. Halves and pairs are completed later,
 * by Assembly::Finish.
 */
#include "content/vehicles/body/panels.h"

namespace content {
namespace {

constexpr float kShutLine = 0.006f;
constexpr Color kBayLining = Color::Hex(0x45474C);
constexpr float kDoorFrame = 0.022f;  ///< how far a door reaches past its glass
constexpr float kDoorAngle = -62, kHoodAngle = -52, kTrunkAngle = 72, kTailgateAngle = 88;

/// Flattens the tub's side onto the plane of the door cards.
SkinMap OntoCard(const BodyShape& shape) {
    // The map holds the shape by reference, so it must not outlive it. With the card at x 0.655, a
    // point sunk to 0.79 lands on 0.655 facing right, while one at 0.3 is just sunk.
    return [&shape](SkinPoint point) {
        point = Sunk(0.01f)(point);
        const float card = shape.style.canopy.HalfWidthAt(0, point.position.z) - 0.045f;
        if (point.position.x > card) point = {{card, point.position.y, point.position.z}, kRight};
        return point;
    };
}

void DrawCabinWall(Assembly& car, MeshBuilder& m, const Sheet& wall) {
    if (car.IsFar()) return;
    DrawLining(m.Use(kMatte, car.style.cabin.trim), wall, OntoCard(car.shape));
}

/// The flat inside of a door.
void DrawCard(MeshBuilder& m, const BodyShape& shape, const SkinLine& border) {
    Path card;
    for (const SkinPoint& point : border.points) card.push_back(OntoCard(shape)(point).position);
    // The border runs as seen from outside, so its points are reversed to make the card face the
    // cabin.
    m.Use(kMatte, shape.style.cabin.trim).Polygon({card.rbegin(), card.rend()});
}

void OpenCabin(const BodyShape& shape, Sheet& tub) {
    Outline foot;
    // The tub is a right half, yet each point is mirrored too, so that the hull spans the centre
    // line; otherwise the inset below would leave a strip beside it.
    for (Vec3 point : shape.style.canopy.Ring(0.045f, shape.detail))
        foot.insert(foot.end(), {{point.x, point.z}, {-point.x, point.z}});
    // A view from above claims any depth, so the level limit keeps the cut to the tub's top. The
    // piece taken out is dropped.
    tub.Take(Region::Within(Projection::Top, Inset(ConvexHull(foot), 0.012f)).AboveLevel(0.9f));
}

PanelSkin CutDoor(const BodyShape& shape, PanelSkin& skin, Span along) {
    // Twice the height puts the leaf's upper corners, with their rounding, above the tub, so just
    // the lower two shape the door.
    const float sill = shape.style.sill, sky = 2 * shape.style.height;
    const Outline leaf{{along.from, sill}, {along.to, sill}, {along.to, sky}, {along.from, sky}};
    const Region lower = Region::Within(Projection::Side, Rounded(leaf, 0.06f, ByDetail(shape.detail, 3, 0, 0)));
    const Region frame = Region::Within(Projection::Side, SideGlass(shape, kDoorFrame), shape.style.canopy.Height());
    return {skin.tub.Take(lower.Beyond(kRight, shape.cabin.halfWidth - 0.08f)),
            skin.canopy.Take(frame.Between(kForward, along.from, along.to).Beyond(kRight, 0.2f))};
}

void AddDoor(Assembly& car, PanelSkin& skin, const std::string& name, Span along) {
    const PanelSkin door = CutDoor(car.shape, skin, along);
    const Vec3 hinge{car.style.tub.HalfWidthAt(0.6f, along.to) - 0.02f, (car.style.sill + car.shape.cabin.belt) / 2,
                     along.to};
    MeshBuilder& m =
        car.Add({.name = name, .pose = {hinge}, .symmetry = Symmetry::Pair, .hingeAxis = kUp, .openAngle = kDoorAngle});
    DrawSheet(m.Use(kPaint), door.tub);

    // The builder m is used again after this call, which may add pieces; the drafts sit in a
    // deque, whose growth at the end leaves references valid.
    DrawGlazed(car, name, door.canopy, Symmetry::Pair);
    DrawFeatures(m, car.shape, door.tub);
    const auto border = door.tub.Border();
    for (const SkinLine& line : border) DrawCard(m, car.shape, line);
    if (!car.IsClose()) return;

    DrawJambs(m.Use(kPaint), border, OntoCard(car.shape));
    DrawSeam(m, border, kShutLine);
    DrawSeam(m, door.canopy.Cuts(), kShutLine);
    DrawDoorFurniture(m, car.shape, door.tub);
}

Region RegionOf(const Opening& opening, Detail detail) {
    Outline plan = RoundedRectangle({2 * opening.halfWidth, opening.along.Size()}, 0.04f, ByDetail(detail, 2, 0, 0));
    for (Vec2& point : plan) point.y += opening.along.Middle();
    return Region::Within(Projection::Top, plan).Beyond(kUp, opening.above);
}

/// On the centre line, at the lid's end nearest the middle of the car.
Vec3 HingeOf(const Sheet& lid, End end) {
    const Bounds extent = lid.Extent();
    return {0, extent.max.y, end == kFrontEnd ? extent.min.z : extent.max.z};
}

void DrawLid(Assembly& car, MeshBuilder& m, const PanelSkin& lid, const Opening& opening) {
    DrawSheet(m.Use(kPaint), lid.tub);
    DrawFeatures(m, car.shape, lid.tub);
    if (!car.IsClose()) return;

    const auto border = lid.tub.Border();
    DrawJambs(m.Use(kPaint), border, Sunk(0.018f));
    DrawLining(m.Use(kMatte, kPlastic.Shaded(1.6f)), lid.tub, Sunk(0.018f));
    DrawSeam(m, border, kShutLine);
    DrawSeam(m, lid.canopy.Cuts(), kShutLine);
    // The bay goes into the shell, so that it stays put when the lid opens. A floor of 0 marks a
    // tailgate, which has no bay.
    if (opening.floor > 0) DrawBay(car["Shell"].Use(kMatte, kBayLining), car.shape, lid.tub, opening.floor);
}

void AddHood(Assembly& car, Sheet& tub, const Opening& opening) {
    const Sheet lid = tub.Take(RegionOf(opening, car.shape.detail));
    const Piece hood{.name = "Hood",
                     .pose = {HingeOf(lid, kFrontEnd)},
                     .symmetry = Symmetry::Half,
                     .hingeAxis = kRight,
                     .openAngle = kHoodAngle};
    DrawLid(car, car.AddFitting(Fitting::Hood, hood), {lid}, opening);
}

/// A lid that opens into the cabin is a tailgate, and takes the back of the canopy with it.
void AddTrunk(Assembly& car, PanelSkin& skin, const Opening& opening) {
    PanelSkin lid{skin.tub.Take(RegionOf(opening, car.shape.detail))};
    // Taken before the hinge is worked out, which measures tub and canopy together: a tailgate
    // then hinges at the top of its canopy part.
    if (opening.floor == 0) lid.canopy = skin.canopy.Take(TailgateFrame(car.shape));
    MeshBuilder& m = car.Add({.name = "Trunk",
                              .pose = {HingeOf(lid.Both(), kRearEnd)},
                              .symmetry = Symmetry::Half,
                              .hingeAxis = kRight,
                              .openAngle = opening.floor > 0 ? kTrunkAngle : kTailgateAngle});
    DrawLid(car, m, lid, opening);
    DrawGlazed(car, "Trunk", lid.canopy, Symmetry::Half);
}

void DrawShell(Assembly& car, const PanelSkin& skin) {
    MeshBuilder& m = car["Shell"];
    DrawSheet(m.Use(kPaint), skin.tub);
    DrawFeatures(m, car.shape, skin.Both());
    DrawGlazed(car, "Shell", skin.canopy, Symmetry::Half);

    const Span cabin = car.shape.cabin.along;
    const bool tailgate = car.style.trunk && car.style.trunk->floor == 0;
    // A copy, since these facets serve as lining as well as paint. With a tailgate the walls run a
    // whole car length back from the origin; otherwise a cabin from -0.9 to 0.7 is lined from
    // -0.95 to 0.75.
    const Sheet walls =
        skin.tub.Copy(Region{}.Between(kForward, tailgate ? -car.style.length : cabin.from - 0.05f, cabin.to + 0.05f));
    DrawCabinWall(car, m, walls);
    if (car.IsClose()) DrawJambs(m.Use(kPaint), walls.Border(), OntoCard(car.shape));
}

}  // namespace

Sheet PanelSkin::Both() const {
    Sheet both = tub;
    both.Add(canopy);
    return both;
}

void AddPanels(Assembly& car) {
    const BodyStyle& style = car.style;
    PanelSkin skin{car.shape.tub, car.shape.canopy};
    car.Add({.name = "Shell", .symmetry = Symmetry::Half});
    DrawFeatures(car.Add({.name = "Trim"}), car.shape, car.shape.skin, false);
    // Comes before the doors, whose regions reach above the roof and would otherwise take part of
    // the tub's top beneath the canopy.
    if (!car.IsFar()) OpenCabin(car.shape, skin.tub);
    AddLamps(car, skin.tub);
    // This strip stays out of the tub until doors, lids and bed are cut, so that none of them can
    // claim it, and is put back just before the shell is drawn.
    const Sheet aroundArches = AddArches(car, skin.tub);
    if (!car.IsFar()) {
        for (std::size_t i = 0; i < style.doors.size(); ++i)
            AddDoor(car, skin, i == 0 ? "FrontDoor" : "RearDoor", style.doors[i]);
    }
    if (car.IsClose()) {
        if (style.hood) AddHood(car, skin.tub, *style.hood);
        if (style.trunk) AddTrunk(car, skin, *style.trunk);
        AddWindowTexts(car);
    }
    if (style.bed) {
        // The skin over the bed is not drawn; it serves to shape the bay. Unlike the lids, this
        // happens at every detail.
        const Sheet mouth = skin.tub.Take(RegionOf(*style.bed, car.shape.detail));
        DrawBay(car["Shell"].Use(kMatte, kBayLining), car.shape, mouth, style.bed->floor);
    }
    skin.tub.Add(aroundArches);
    DrawShell(car, skin);
}

}  // namespace content
