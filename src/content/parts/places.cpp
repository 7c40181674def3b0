/*
 * Works out where a part goes on a given body, as a matrix made from the body's measurements.
 * PlaceOf chooses by kind and leaves the interior to InCabin. Most scales divide a measurement by
 * that of the body the designs were drawn for, so a body of that size gets 1. The panel functions
 * are shared with the placing code, so that roof loads, aerials and spoilers agree on the space
 * they have.
 */
#include "content/parts/places.h"

#include "content/vehicles/body/stock_parts.h"

namespace content {
namespace {

Mat4 Frame(Pose pose, Vec3 scale = Vec3{1}) { return Compose(pose.position, pose.rotation, scale); }
// Grows with wide bodies but does not shrink for narrow ones: width 2.1 gives 1.2, and 1.6 gives
// 1.
float Bulk(const BodyShape& shape) { return std::max(1.f, shape.style.width / 1.75f); }

/// Some cabs wear a cap on top of the canopy.
float RoofTop(const BodyShape& shape, float x, float z) {
    // Takes the highest surface over this point: a canopy at 1.4 under a block centred at 1.5 and
    // 0.2 high gives 1.6.
    float top = shape.style.canopy.TopAt(x, z);
    for (const Block& block : shape.style.blocks)
        if (std::abs(x - block.center.x) < block.size.x / 2 && std::abs(z - block.center.z) < block.size.z / 2)
            top = std::max(top, block.center.y + block.size.y / 2);
    return top;
}

/// The load sits over the front of a long roof.
Mat4 OnRoof(const BodyShape& shape) {
    const PanelArea roof = RoofArea(shape);
    // A spoiler that stands on the canopy needs the rear of the roof, so the load gives up 0.25
    // there. Comparing addresses works because SpoilerDeck returns a reference into the style.
    const float spoilerRoom = &SpoilerDeck(shape) == &shape.style.canopy ? 0.25f : 0;
    // With the roof's front edge at 0.6 and the full length of 1.9, the middle lies at z -0.35.
    const float length = std::min(roof.along.Size() - spoilerRoom, 1.9f), z = roof.along.to - length / 2;
    return Compose({0, RoofTop(shape, 0, z), z}, {}, {roof.halfWidth / 0.56f, 1, length / 1.15f});
}

Mat4 OnDeck(const BodyShape& shape) {
    const Volume& deck = SpoilerDeck(shape);
    const bool lid = &deck == &shape.style.tub;
    // Measured forward from the rear edge of the deck's top.
    const float z = deck.rear.Evaluate(1) + (lid ? 0.16f : 0.1f);
    return Compose({0, deck.TopAt(0, z), z}, {}, {deck.HalfWidthAt(1, z) / 0.76f, lid ? 1 : 0.7f, 1});
}

Mat4 OnHood(const BodyShape& shape) {
    const PanelArea hood = HoodArea(shape);
    // The second scale is a length in metres, up to 1.2, along the hood or, on a front panel, up
    // it.
    return Frame(shape.FrameAt(hood.view, {0, hood.along.Middle()}),
                 {hood.halfWidth / 0.68f, std::min(hood.along.Size(), 1.2f), 1});
}

Mat4 OnBumper(const BodyShape& shape, End end) {
    // The end doubles as a sign: it moves the frame outwards by the bumper's depth and turns the
    // design to face that way.
    return Compose({0, shape.Bumper(end).y, shape.Tip(end) + shape.Bumper(end).depth * float(end)},
                   LookRotation(kForward * float(end)), Vec3{shape.style.width / 1.7f});
}

Mat4 OnMarking(const BodyShape& shape, const Marking& marking) {
    Bounds extent;
    for (Vec2 corner : marking.corners) extent.Encapsulate(Vec3{corner, 0});
    // Only the position is taken from the probe, so the part stands upright even on a sloping
    // face.
    return Compose(shape.Probe(marking.view, Vec2{extent.Center()}).position, {}, Vec3{Bulk(shape)});
}

/// On the right wing; on the roof of a cab that has none.
Mat4 FrontAerial(const BodyShape& shape) {
    const Volume& tub = shape.style.tub;
    const PanelArea roof = RoofArea(shape);
    const float z = shape.cabin.along.to + 0.04f, x = tub.HalfWidthAt(1, z) - 0.07f;
    // The wing must reach 0.15 past the aerial. With z 0.84, a tub ending at 2.0 has room, but one
    // ending at 0.9 does not, and the aerial goes on the roof.
    if (z < tub.Corner(kFrontEnd, 1).z - 0.15f) return Compose({x, tub.TopAt(x, z), z});
    return Compose({roof.halfWidth, RoofTop(shape, roof.halfWidth, roof.along.to - 0.1f), roof.along.to - 0.1f});
}

Mat4 RearAerial(const BodyShape& shape) {
    // Stands further forward when a spoiler shares the roof.
    const float z = RoofArea(shape).along.from + (&SpoilerDeck(shape) == &shape.style.tub ? 0.07f : 0.26f);
    return Compose({0, RoofTop(shape, 0, z), z});
}

Mat4 OnDoorCard(const BodyShape& shape) {
    // Takes whichever is further back, so that the speaker clears both the door's front edge and
    // the dash.
    const float z = std::min(shape.style.doors[0].to - 0.22f, shape.cabin.dashFace - 0.02f);
    const float y = std::max(shape.style.sill + 0.14f, shape.cabin.belt - 0.39f);
    return Compose({shape.style.canopy.HalfWidthAt(0, z) - 0.045f, y, z}, LookRotation(kRight));
}

/// On the parcel shelf, or at its height behind the last seats.
Mat4 OnShelf(const BodyShape& shape) {
    const float seat = shape.style.cabin.rearSeat.value_or(shape.cabin.driverHip.z);
    // Halfway between the canopy's rear and a point 0.27 behind the seat, but at most 0.46 behind
    // the seat. For a seat at -0.8 and a canopy ending at -1.9, halfway is -1.485, so -1.26 is
    // used.
    const float z = std::max(seat - 0.46f, (shape.style.canopy.Corner(kRearEnd, 0).z + seat - 0.27f) / 2);
    return Compose({shape.WellWall() * 0.58f, shape.style.tub.TopAt(shape.cabin.halfWidth, z) - 0.025f, z},
                   Euler(90, 0, 0));
}

/// It leans with the driver's windscreen pillar.
Mat4 OnPillar(const BodyShape& shape) {
    const auto at = [&](float level) { return Opposite(shape.style.canopy.Corner(kFrontEnd, level)); };
    const Vec3 rise = Normalized(at(0.6f) - at(0.2f));
    Mat4 frame = Compose(at(0.2f) + Vec3{0.055f, -0.01f, -0.075f}, Euler(0, -18, 0));
    // Leans the upright axis alone, as a shear. Dividing by rise.y keeps heights true: a rise of
    // (0, 0.8, -0.6) moves a point 0.1 up by 0.075 back.
    frame[1] = Vec4{rise / rise.y, 0};
    return frame;
}

Mat4 InCabin(ItemType type, const BodyShape& shape) {
    const CabinLayout& cabin = shape.cabin;
    const Vec3 hip = shape.style.cabin.hip, dashTop{0, cabin.belt + 0.02f, cabin.dashFace + 0.04f};
    switch (type) {
        case ItemType::Steer:
            return Frame(cabin.steeringWheel);
        case ItemType::Vites:
            return Frame(cabin.gearKnob);
        case ItemType::Teyip:
            return Frame(cabin.tapeDeck);
        case ItemType::Koltuk:
            // Narrows the seat where the cabin wall is close, and does not widen it: half width
            // 0.65 and hip 0.4 give 0.88.
            return Compose(hip, {}, {std::min(1.f, (cabin.halfWidth - hip.x - 0.03f) / 0.25f), 1, 1});
        case ItemType::paspas:
            return Compose({hip.x, cabin.floor, hip.z + 0.62f}, Euler(90, 0, 0));
        case ItemType::Gogus:
            return Compose({0, cabin.belt - 0.085f, cabin.dashFace}, {}, {cabin.halfWidth / 0.7f, 1, 1});
        case ItemType::Saat:
            return Compose(dashTop, Euler(0, 12, 0));
        case ItemType::Saat1:
            return OnPillar(shape);
        case ItemType::Saat2:
            return Compose(dashTop + kRight * hip.x * 0.85f, Euler(0, 30, 0));
        case ItemType::IcHoparlor:
            return OnDoorCard(shape);
        case ItemType::ArkaHoparlor:
            return OnShelf(shape);
        case ItemType::şapka:
            return Compose(cabin.driverHip + Vec3{0, 0.7f, -0.1f});
        // Takes every kind that neither switch names, at the driver's body.
        default:
            return Compose(cabin.driverHip + kUp * 0.42f);
    }
}

}  // namespace

PanelArea HoodArea(const BodyShape& shape) {
    const BodyStyle& style = shape.style;
    // The stretch runs along z for a hood seen from above, but is a range of heights for the front
    // panel used without one.
    if (const auto& hood = style.hood)
        return {Projection::Top,
                hood->halfWidth,
                {hood->along.from, std::min(hood->along.to, style.tub.front.Evaluate(1) - 0.04f)}};
    const float grilleTop = std::ranges::max(style.grille.place.corners, {}, &Vec2::y).y;
    return {Projection::Front, style.width * 0.4f, {grilleTop + 0.02f, shape.cabin.belt - 0.03f}};
}

PanelArea RoofArea(const BodyShape& shape) {
    const Volume& canopy = shape.style.canopy;
    const Span along{canopy.rear.Evaluate(1) + 0.05f, canopy.front.Evaluate(1) - 0.09f};
    return {Projection::Top, canopy.HalfWidthAt(1, along.Middle()) - 0.07f, along};
}

// Callers compare the address of the result with the style's volumes, so it must not become a
// copy.
const Volume& SpoilerDeck(const BodyShape& shape) {
    return shape.style.trunk && shape.style.trunk->floor > 0 ? shape.style.tub : shape.style.canopy;
}

Mat4 MudFlapPlace(const BodyShape& shape, float axle) {
    const WheelStyle& wheels = shape.style.wheels;
    // Just behind the tyre and its arch gap.
    const float z = axle - wheels.radius - wheels.archGap - 0.012f;
    const float top = shape.style.floor + shape.style.tub.tuck.Evaluate(z) + 0.06f;
    // The flap reaches down to 0.24 of the wheel's radius above the ground: top 0.3 and radius 0.3
    // give a drop of 0.228.
    return Compose({wheels.x + 0.01f, top, z}, {}, {wheels.width / 0.2f, (top - wheels.radius * 0.24f) / 0.22f, 1});
}

// For kinds that repeat, this is one example place: the first axle, lamp or pipe, or the last axle
// for mud flaps. A body therefore needs at least one lamp and one exhaust when those are asked
// for.
Mat4 PlaceOf(ItemType type, const BodyShape& shape) {
    const BodyStyle& style = shape.style;
    switch (type) {
        case ItemType::Ring:
            return Compose({style.wheels.x, style.wheels.radius, style.wheels.axles[0]});
        case ItemType::Roof:
            return OnRoof(shape);
        case ItemType::Spoiler:
            return OnDeck(shape);
        case ItemType::FrontKaput:
            return OnHood(shape);
        case ItemType::FrontBumper:
            return OnBumper(shape, kFrontEnd);
        case ItemType::RearBumper:
            return OnBumper(shape, kRearEnd);
        case ItemType::FrontPanjur:
            return OnMarking(shape, style.grille.place);
        case ItemType::far:
            return OnMarking(shape, style.lamps.at(0).place);
        case ItemType::Egzoz:
            return Compose(TailpipeTip(shape, style.exhausts.at(0)));
        case ItemType::Karlik:
            return MudFlapPlace(shape, style.wheels.axles.back());
        case ItemType::Ayna:
            return Compose(shape.MirrorFoot(), {}, Vec3{std::max(1.f, style.height / 1.7f)});
        case ItemType::yanCam:
            return Compose({shape.cabin.halfWidth, shape.cabin.roof - 0.25f, style.doors[0].from});
        case ItemType::önAnten:
            return FrontAerial(shape);
        case ItemType::arkaAnten:
            return RearAerial(shape);
        default:
            return InCabin(type, shape);
    }
}

}  // namespace content
