// Seats, floor, door cards and the driver's controls.

#include "content/vehicles/body/cabin.h"

#include "content/vehicles/body/panels.h"
#include "content/vehicles/body/stock_parts.h"

namespace content {
namespace {

// Negative leans the top backwards: 0.6 up the backrest is about 0.18 behind its foot.
constexpr float kRecline = -17;  ///< degrees
constexpr Vec3 kHipToEye{0, 0.66f, -0.08f};

/// A rounded block; a plain one from afar.
void DrawPad(MeshBuilder& m, const BodyShape& shape, Vec3 center, Vec3 size, float radius) {
    shape.detail == Detail::Close ? m.RoundedBox(center, size, radius) : m.Box(center, size);
}

/// A cushion in the x-z plane, pleated across between two bolsters.
void DrawCushion(MeshBuilder& m, const BodyShape& shape, float width, float length) {
    // Drawn from the origin along +z with the soft side up; DrawSeat stands the same shape on end
    // for the backrest.
    const Color cloth = shape.style.cabin.upholstery;
    DrawPad(m.Use(kMatte, cloth.Shaded(0.8f)), shape, {0, -0.05f, length / 2}, {width, 0.12f, length}, 0.045f);
    if (shape.detail != Detail::Close) return;
    constexpr int kPleats = 5;
    // Ten rows of cells make five pleats: even rows are seams at 0.011, odd ones ridges at 0.026.
    // The pad's top is at 0.01, so the seams stay just clear of it. Rounding guards against a
    // product such as 2.9999 being taken for the wrong row.
    m.Tint(cloth).Grid(2 * kPleats, 1, [&](float u, float v) {
        const bool seam = std::lround(u * 2 * kPleats) % 2 == 0;
        return Vec3{(v - 0.5f) * (width - 0.12f), seam ? 0.011f : 0.026f, Lerp(0.04f, length - 0.04f, u)};
    });
    m.Tint(cloth.Shaded(0.8f)).Mirrored([&] {
        m.Capsule({width / 2 - 0.045f, 0, 0.07f}, {width / 2 - 0.045f, 0, length - 0.06f}, 0.046f, 6);
    });
}

void DrawSeat(MeshBuilder& m, const BodyShape& shape, Vec3 hip, float width, float backHeight) {
    {
        // The frame lasts as long as the returned object, so this block ends it before the
        // backrest is placed from the hip. The cushion begins 0.13 behind the hip, and the tilt
        // raises its front edge.
        const auto squab = m.At(hip + Vec3{0, -0.11f, -0.13f}, Euler(-7, 0, 0));
        DrawCushion(m, shape, width, 0.52f);
    }
    // LookRotation turns the cushion's length upwards and its soft side forwards; the recline is
    // then applied on top.
    const auto back = m.At(hip + Vec3{0, -0.1f, -0.1f}, Euler(kRecline, 0, 0) * LookRotation(kUp, kForward));
    DrawCushion(m, shape, width, backHeight);
}

void DrawRearSeat(MeshBuilder& m, const BodyShape& shape, float z) {
    const CabinLayout& cabin = shape.cabin;
    const Vec3 hip{0, cabin.driverHip.y, z};
    const float top = shape.style.tub.TopAt(cabin.halfWidth, z), half = shape.WellWall() - 0.01f;
    // The back starts 0.1 below the hip and leans, so the extra 0.17 lifts it over the body side.
    // With the top 0.4 above the hip it is 0.57 long and ends about 0.045 above that top.
    DrawSeat(m, shape, hip, 2 * half, top - hip.y + 0.17f);
    if (!shape.style.cabin.shelf) return;
    const Vec3 corner = shape.style.canopy.Corner(kRearEnd, 0);
    const Span shelf{corner.z - 0.01f, z - 0.27f};
    m.Use(kMatte, shape.style.cabin.trim).Box({0, top - 0.035f, shelf.Middle()}, {2 * corner.x, 0.02f, shelf.Size()});
    // The panel behind the seat rises from the floor to 0.04 below the top, which is 0.005 into
    // the shelf, so no gap shows between them.
    m.Box({0, (top + cabin.floor) / 2 - 0.02f, z - 0.34f}, {2 * half, top - cabin.floor - 0.04f, 0.02f});
}

/// The floor and the walls across either end. Beside a wheel they are only as wide as the space between the wells.
void DrawFloor(MeshBuilder& m, const BodyShape& shape) {
    const CabinLayout& cabin = shape.cabin;
    const WheelStyle& wheels = shape.style.wheels;
    const auto widthAt = [&](float z) {
        // An axle counts as beside z when z falls within the wheel's radius plus the arch gap and
        // a small margin.
        const auto beside = [&](float axle) { return std::abs(axle - z) < wheels.radius + wheels.archGap + 0.02f; };
        return 2 * (std::ranges::any_of(wheels.axles, beside) ? shape.WellWall() - 0.005f : cabin.halfWidth + 0.01f);
    };
    const auto wall = [&](float z) {
        const Span height{cabin.floor, shape.style.tub.TopAt(cabin.halfWidth, z) - 0.04f};
        m.Box({0, height.Middle(), z}, {widthAt(z), height.Size(), 0.02f});
    };
    // Kept at least 0.1 inside the ends of the tub, so that the end walls do not come through the
    // bodywork.
    const Span along{std::max(cabin.along.from, shape.style.tub.Corner(kRearEnd, 0).z + 0.1f),
                     std::min(cabin.along.to, shape.style.tub.Corner(kFrontEnd, 0).z - 0.1f)};
    m.Use(kMatte, shape.style.cabin.trim.Shaded(0.7f));
    wall(along.to);
    if (!shape.style.trunk) wall(along.from);

    // The floor is laid in strips because its width changes at the wheels. A floor 2.25 long takes
    // 23 strips up close and 8 otherwise.
    const int planks = std::ceil(along.Size() / ByDetail(shape.detail, 0.1f, 0.3f, 0.3f));
    for (int plank = 0; plank < planks; ++plank) {
        const float from = Lerp(along.from, along.to, float(plank) / planks), to = from + along.Size() / planks;
        // The narrower of the two ends is used, so a strip across the edge of a wheel well does
        // not reach into it.
        const float x = std::min(widthAt(from), widthAt(to)) / 2, y = cabin.floor;
        m.Quad({-x, y, to}, {x, y, to}, {x, y, from}, {-x, y, from});
    }
}

void DrawRoofFittings(MeshBuilder& m, const BodyShape& shape) {
    const Volume& canopy = shape.style.canopy;
    const float header = canopy.front.Evaluate(0.9f) - 0.06f, y = canopy.TopAt(0, header) - 0.05f;
    m.Use(kMatte, kPlastic).Cylinder({0, y, header}, {0, y - 0.05f, header + 0.03f}, 0.007f, 5);
    m.RoundedBox({0, y - 0.065f, header + 0.02f}, {0.18f, 0.05f, 0.024f}, 0.012f);
    // The glass is centred on the mirror housing's near face, so it stands 0.001 proud of it
    // towards the driver.
    m.Use(kChrome, kMirrorGlass).Box({0, y - 0.065f, header + 0.008f}, {0.16f, 0.034f, 0.002f});
    // Drawn in the glow finish, which is how Dress finds it for the interior light slots.
    m.Use(kGlow).Box({0, shape.cabin.roof - 0.03f, shape.cabin.driverHip.z - 0.1f}, {0.11f, 0.014f, 0.06f});
}

/// What the front and rear doors shut against.
void DrawCentrePillars(MeshBuilder& m, const BodyShape& shape) {
    const Volume& canopy = shape.style.canopy;
    // The pillar stands at the rear edge of the first door. It runs from the floor up the
    // glasshouse, 0.05 inside its surface from the window foot upwards.
    const float z = shape.style.doors[0].from, foot = canopy.base(shape.cabin.halfWidth, z);
    Path path{{shape.cabin.halfWidth - 0.004f, shape.cabin.floor, z}};
    for (float level : {0.f, 0.5f, 0.9f}) {
        const float x = canopy.HalfWidthAt(level, z);
        path.push_back({x - 0.05f, Lerp(foot, canopy.TopAt(x, z), level), z});
    }
    m.Use(kMatte, shape.style.cabin.headliner.Shaded(0.8f)).Mirrored([&] {
        m.Sweep(path, RoundedRectangle({0.035f, 0.085f}, 0.01f, 1), false, kForward);
    });
}

void AddControls(Assembly& car) {
    const CabinLayout& cabin = car.shape.cabin;
    // The column has the same pose as the wheel, so the wheel is at the identity beneath it. The
    // column keeps the tilt, and the wheel can turn about its own z alone.
    car.Add({"SteeringColumn", "Cabin", cabin.steeringWheel});
    MeshBuilder& wheel =
        car.AddFitting(Fitting::SteeringWheel, {"SteeringWheel", "SteeringColumn", cabin.steeringWheel});
    MeshBuilder& knob = car.AddFitting(Fitting::GearKnob, {"GearKnob", "Cabin", cabin.gearKnob});
    MeshBuilder& deck = car.AddFitting(Fitting::TapeDeck, {"TapeDeck", "Cabin", cabin.tapeDeck});
    // Each part is drawn about the origin, so its builder needs a frame at the part's pose, held
    // by these variables until the drawing is done. The builder references must stay valid while
    // further pieces are added.
    const auto atWheel = wheel.At(cabin.steeringWheel), atKnob = knob.At(cabin.gearKnob),
               atDeck = deck.At(cabin.tapeDeck);
    DrawSteeringWheel(wheel, car.shape);
    DrawGearKnob(knob);
    DrawTapeDeck(deck);
}

void AddDriverPoints(Assembly& car) {
    const CabinLayout& cabin = car.shape.cabin;
    const Vec3 hip = cabin.driverHip;
    // How far the hip is above the pedals. They go where a straight line of 0.84 from the hip
    // meets their height, but no nearer the front wall than 0.08. A hip 0.35 above the floor gives
    // a drop of 0.24 and pedals 0.805 ahead. The drop must not exceed 0.84.
    const float drop = hip.y - cabin.floor - 0.11f;
    const Vec3 pedals{hip.x, cabin.floor + 0.11f,
                      std::min(hip.z + std::sqrt(Square(0.84f) - Square(drop)), cabin.along.to - 0.08f)};
    car.Add({"Seat", "Cabin", {hip}});
    // Only the height is limited, to 0.16 below the roof; the infinities leave x and z alone.
    car.Add({"Eye", "Cabin", {glm::min(hip + kHipToEye, Vec3{kInfinity, cabin.roof - 0.16f, kInfinity})}});
    car.Add({"ThrottlePedal", "Cabin", {pedals + kRight * 0.12f}});
    car.Add({"BrakePedal", "Cabin", {pedals}});
    car.Add({"Exit", "", {{-car.style.width / 2 - 0.7f, 0, hip.z}}});
    // Three pedals are drawn into the cabin mesh, but just the middle and right ones have points.
    // The right plate is twice as tall as the others.
    for (float x : {-0.12f, 0.f, 0.12f}) {
        car["Cabin"]
            .Use(kMatte, kPlastic)
            .Box(pedals + Vec3{x, 0, 0.02f}, {0.055f, x > 0 ? 0.12f : 0.06f, 0.012f}, Euler(30, 0, 0));
        car["Cabin"].Box(pedals + Vec3{x, 0.14f, 0.04f}, {0.012f, 0.28f, 0.012f});
    }
}

}  // namespace

void DrawSeats(MeshBuilder& m, const BodyShape& shape) {
    const Vec3 hip = shape.style.cabin.hip;
    m.Mirrored([&] {
        // Narrowed where the cabin is tight, to leave 0.03 on either side of the seat's outer
        // half. With a half width of 0.62 and the hip at 0.36, the seat is 0.46 wide instead of
        // 0.48.
        DrawSeat(m, shape, hip, std::min(0.48f, 2 * (shape.cabin.halfWidth - hip.x) - 0.06f), 0.6f);
        // The same lean as the backrest but without the turn on end, so y runs up the back. The
        // headrest starts at 0.625, just above the 0.6 backrest, and the posts from 0.57 to 0.65
        // bridge the gap.
        const auto back = m.At(hip + Vec3{0, -0.1f, -0.1f}, Euler(kRecline, 0, 0));
        DrawPad(m.Use(kMatte, shape.style.cabin.upholstery), shape, {0, 0.7f, -0.04f}, {0.24f, 0.15f, 0.09f}, 0.04f);
        if (shape.detail != Detail::Close) return;
        m.Use(kMatte, kSteel).Mirrored([&] { m.Box({0.06f, 0.61f, -0.045f}, {0.01f, 0.08f, 0.01f}); });
    });
}

void DrawSteeringWheel(MeshBuilder& m, const BodyShape& shape) {
    const float radius = shape.cabin.steeringRadius;
    m.Use(kGloss, kPlastic).Torus({}, kForward, radius, 0.014f, 28, 6);
    m.Use(kMatte, kPlastic.Shaded(1.4f)).RoundedBox({0, -0.025f, 0.022f}, {0.13f, 0.085f, 0.05f}, 0.022f);
    m.Use(kGloss, kSteel).Mirrored([&] {
        // The outer ends follow the radius, so the spokes meet the rim at whatever size the style
        // asks for. The lower pair ends at about 0.97 of it.
        m.Extrude({{0.05f, 0.008f}, {radius - 0.004f, -0.004f}, {radius - 0.007f, -0.03f}, {0.05f, -0.03f}}, 0.002f,
                  0.018f, 0.004f);
        m.Extrude(
            {{0.06f, -0.04f}, {radius * 0.66f, -radius * 0.72f}, {radius * 0.55f, -radius * 0.8f}, {0.03f, -0.06f}},
            0.002f, 0.018f, 0.004f);
    });
    m.Use(kGloss, kCavity).Cylinder({0, -0.025f, -0.006f}, {0, -0.025f, 0}, 0.026f, 14);
}

void DrawGearKnob(MeshBuilder& m) { m.Use(kGloss, kPlastic).Ellipsoid({}, {0.024f, 0.028f, 0.026f}, 10); }

void DrawDoorFurniture(MeshBuilder& m, const BodyShape& shape, const Sheet& door) {
    const Bounds leaf = door.Extent();
    // An empty sheet has no extent to place the handle or the card by.
    if (leaf.Empty()) return;
    const auto deck = [&](float z) { return shape.style.tub.TopAt(shape.cabin.halfWidth + 0.04f, z); };
    // The lower end of the door's top edge decides, so the trim does not stick out where the edge
    // slopes.
    const float top = std::min(deck(leaf.min.z), deck(leaf.max.z)) - 0.012f, z = leaf.min.z + 0.17f;
    {
        const auto handle = m.At(shape.FrameAt(Projection::Side, {z, top - 0.125f}));
        m.Use(kMatte, kCavity).Extrude(RoundedRectangle({0.15f, 0.042f}, 0.012f, 1), -0.004f, 0.004f);
        Use(m, shape.style.handles).Extrude(RoundedRectangle({0.135f, 0.022f}, 0.008f, 1), 0, 0.018f, 0.005f);
    }
    const CabinStyle& cabin = shape.style.cabin;
    const float length = leaf.Size().z;
    // From here -x points into the cabin. Lengths follow the door's own, so the card stops 0.03
    // short of either end.
    const auto card = m.At({shape.style.canopy.HalfWidthAt(0, leaf.Center().z) - 0.045f, top, leaf.Center().z});
    m.Use(kMatte, cabin.trim).Box({0.012f, -0.016f, 0}, {0.05f, 0.04f, length - 0.06f});
    m.Tint(cabin.upholstery).Box({0, -0.11f, 0.03f}, {0.016f, 0.12f, length - 0.26f});
    m.Tint(kPlastic).Capsule({-0.015f, -0.21f, -length * 0.1f}, {-0.015f, -0.21f, length * 0.25f}, 0.028f, 6);
    m.Use(kChrome, kBrightwork).Box({-0.012f, -0.12f, length * 0.22f}, {0.012f, 0.018f, 0.08f});
}

void AddCabin(Assembly& car) {
    if (car.IsFar()) return;
    // Made first, because the pieces below name it as their parent and the dashboard draws into
    // it.
    MeshBuilder& m = car.Add({.name = "Cabin"});
    DrawFloor(m, car.shape);
    if (car.style.cabin.rearSeat) DrawRearSeat(m, car.shape, *car.style.cabin.rearSeat);
    DrawSeats(car.AddFitting(Fitting::Seats, {"Seats", "Cabin"}), car.shape);
    AddDashboard(car);
    // The middle detail stops at floor, seats and dash. The controls, needles and driver points
    // that BodyBuilder looks up exist only in the close model.
    if (!car.IsClose()) return;
    DrawRoofFittings(m, car.shape);
    if (car.style.doors.size() > 1) DrawCentrePillars(m, car.shape);
    AddControls(car);
    AddDriverPoints(car);
}

}  // namespace content
