/*
 * Draws one shape of the bike's data into a mesh. DrawBikeShape picks the Draw function by the key
 * that the entry has, sets the coat, and calls it once per copy, or through Mirrored for a pair.
 * Each Draw function gets the whole entry for options such as tilt or radius, and separately the
 * value under its own key. Malformed values end in Fail, which the code counts on not to return.
 */
#include "content/vehicles/bike/shapes.h"

#include "content/vehicles/body/finish.h"

namespace content {
namespace {

Path PathOf(const DataNode& points) {
    Path path;
    for (const DataNode& point : points.Items()) path.push_back(point.Vector3());
    if (path.size() < 2) points.Fail("needs two points");
    return path;
}

Vec4 FourOf(const DataNode& numbers) {
    const std::vector<float> values = numbers.Floats();
    if (values.size() != 4) numbers.Fail("needs four numbers");
    return {values[0], values[1], values[2], values[3]};
}

Quat TiltOf(const DataNode& shape) { return Euler(shape["tilt"].FloatOr(0), 0, 0); }

void DrawBox(MeshBuilder& m, const DataNode& shape, const DataNode& value) {
    const Path box = PathOf(value);
    if (shape["round"])
        m.RoundedBox(box[0], box[1], shape["round"].Float(0), TiltOf(shape), 2);
    else
        m.Box(box[0], box[1], TiltOf(shape));
}

void DrawTube(MeshBuilder& m, const DataNode& shape, const DataNode& value) {
    const Path path = PathOf(value);
    m.Tube(shape["bend"] ? Rounded(path, shape["bend"].Float(0), 4) : path, shape["radius"].Float(0), 10);
}

void DrawCone(MeshBuilder& m, const DataNode& shape, const DataNode& value) {
    const Path ends = PathOf(value);
    const Vec2 radii = shape["radii"].Vector2();
    m.Cone(ends[0], ends[1], radii.x, radii.y, 18);
}

void DrawBall(MeshBuilder& m, const DataNode& shape, const DataNode& value) {
    const Path ball = PathOf(value);
    // The ellipsoid is drawn at the origin of a moved frame, so the tilt turns it about its own
    // centre.
    const auto at = m.At(ball[0], TiltOf(shape));
    m.Ellipsoid({}, ball[1], 16);
}

void DrawSlab(MeshBuilder& m, const DataNode& shape, const DataNode& value) {
    const Vec2 across = shape["across"].Vector2();
    // The last figure is at most a quarter of the slab's width, so thin slabs get less: 0.02 wide
    // gives 0.005, 0.1 wide gives 0.008.
    m.ExtrudeAcross(Rounded(value.Points(), 0.015f), across.x, across.y, std::min(0.008f, (across.y - across.x) / 4));
}

// Each station holds z, bottom, top and half width, in that order. Splines smooth them lengthwise,
// and each resulting point gets a ring of 20 corners.
void DrawHull(MeshBuilder& m, const DataNode&, const DataNode& value) {
    Path bottom, top;  // x is the half width
    for (const DataNode& station : value.Items()) {
        const Vec4 section = FourOf(station);
        bottom.push_back({section[3], section[1], section[0]});
        top.push_back({section[3], section[2], section[0]});
    }
    bottom = Spline(bottom), top = Spline(top);
    std::vector<Path> rings(top.size());
    for (std::size_t i = 0; i < rings.size(); ++i)
        for (Vec2 round : Circle(1, 20)) {
            // A power below 1 swells the circle towards a square: at 45 degrees 0.71 becomes 0.78.
            // Heights of -1..1 then map to bottom..top, so between 0.4 and 0.8 that corner lies at
            // about 0.76.
            const Vec2 full = glm::sign(round) * glm::pow(glm::abs(round), Vec2{0.7f});
            rings[i].push_back({full.x * top[i].x, Lerp(bottom[i].y, top[i].y, (full.y + 1) / 2), top[i].z});
        }
    m.Loft(rings, {.capped = true});
}

// The value holds start angle, end angle, radius and half width, with angle 0 straight above the
// about point. The 15 rings make 14 even steps: from -30 to 90, about 8.6 degrees each.
void DrawGuard(MeshBuilder& m, const DataNode& shape, const DataNode& value) {
    const Vec4 guard = FourOf(value);
    // In half widths: the middle stands out by 0.1 and the edges drop 0.5 inwards, which arches
    // the section.
    const Outline section{{-1, -0.5f}, {-0.7f, -0.1f}, {0, 0.1f}, {0.7f, -0.1f}, {1, -0.5f}, {0, -0.05f}};
    std::vector<Path> rings(15);
    for (std::size_t i = 0; i < rings.size(); ++i)
        for (Vec2 point : section)
            rings[i].push_back(shape["about"].Vector3() + Euler(Lerp(guard[0], guard[1], i / 14.f), 0, 0) *
                                                              (kUp * guard[2] + Vec3{point * guard[3], 0}));
    m.Loft(rings, {.capped = true});
}

void DrawCoil(MeshBuilder& m, const DataNode& shape, const DataNode& value) {
    constexpr int kPoints = 64;
    const Path ends = PathOf(value);
    const Vec3 axis = Normalized(ends[1] - ends[0]), outwards = kRight * shape["radius"].Float(0);
    Path wire;
    // At 45 degrees a step, 64 steps make 8 turns whatever the length, and the last one included
    // takes the wire to the second end. The ends should share the same x, as outwards points along
    // it and has to be square to the axis.
    for (int i = 0; i <= kPoints; ++i)
        wire.push_back(Lerp(ends[0], ends[1], float(i) / kPoints) + AngleAxis(i * 45, axis) * outwards);
    m.Tube(wire, 0.007f, 5);
}

/// Tyre, rim, laced spokes, hub and brake discs, round the x axis.
void DrawWheel(MeshBuilder& m, const DataNode&, const DataNode& value) {
    const float radius = value.Vector2().x, half = value.Vector2().y / 2, rim = radius - 0.085f;
    Outline tyre = Ellipse({0.05f, half}, 12);
    tyre.push_back(tyre.front());
    // Outline x is the distance from the axle. The tyre reaches from radius - 0.1 to radius, so
    // the rim's edge at radius - 0.085 is sunk in it and leaves no gap.
    for (Vec2& point : tyre) point.x += radius - 0.05f;
    m.Lathe(tyre, 36, {}, kRight);
    m.Use(kRim).Lathe(
        {{rim, half * 0.7f}, {rim - 0.025f, half * 0.4f}, {rim - 0.025f, -half * 0.4f}, {rim, -half * 0.7f}}, 36, {},
        kRight);
    // The hub still has the rim's finish; the Use after it is for the spokes.
    m.Cylinder(kRight * -0.05f, kRight * 0.05f, 0.05f, 14).Use(kChrome, kBrightwork);
    m.Around(kRight, 14, [&] {
        m.Cylinder({0.04f, 0.03f, 0.035f}, {0, rim - 0.02f, 0}, 0.003f, 4);
        // Starts on the other side of the hub and meets the rim half a step round, 180 / 14 or
        // about 12.9 degrees, so that the 28 spokes alternate at even spacing.
        m.Cylinder({-0.04f, 0.03f, -0.035f}, Euler(180 / 14.f, 0, 0) * Vec3{0, rim - 0.02f, 0}, 0.003f, 4);
    });
    m.Use(kChrome, kSteel).Mirrored([&] {
        m.Lathe({{0.09f, 0.058f}, {0.13f, 0.058f}, {0.13f, 0.064f}, {0.09f, 0.064f}}, 24, {}, kRight);
        m.Around(kRight, 5, [&] { m.Box({0.058f, 0.065f, 0}, {0.006f, 0.06f, 0.02f}); });
    });
}

using Draw = void (*)(MeshBuilder&, const DataNode& shape, const DataNode& value);
// The first of these keys found in an entry decides its kind, so a new kind needs a function and a
// row here.
constexpr std::pair<std::string_view, Draw> kShapes[] = {
    {"box", DrawBox},   {"tube", DrawTube},   {"cone", DrawCone}, {"ball", DrawBall},  {"slab", DrawSlab},
    {"hull", DrawHull}, {"guard", DrawGuard}, {"coil", DrawCoil}, {"wheel", DrawWheel}};

}  // namespace

void DrawBikeShape(MeshBuilder& m, const DataNode& shape, const DataNode& coats) {
    const auto kind = std::ranges::find_if(kShapes, [&](auto& each) { return shape[each.first].Exists(); });
    const std::vector<DataNode> coat = coats[shape["coat"].String()].Items();
    if (kind == std::end(kShapes) || coat.size() != 2) shape.Fail("needs a known shape and coat");
    m.Use(coat[0].OneOf({"paint", "matte", "gloss", "chrome", "rim", "glass"}), coat[1].Colour());
    const auto draw = [&] { kind->second(m, shape, shape[kind->first]); };
    for (int copy = 0; copy < shape["repeat"].IntOr(1); ++copy) {
        // The first copy doesn't read step, so a shape without repeat can leave it out. Repeat 3
        // with a step of 0.1 draws at 0, 0.1 and 0.2.
        const auto at = m.At(copy > 0 ? shape["step"].Vector3() * float(copy) : Vec3{});
        shape["pair"].BoolOr(false) ? void(m.Mirrored(draw)) : draw();
    }
}

}  // namespace content
