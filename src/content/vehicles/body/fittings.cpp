// What is fastened to the outside of a body.

#include "content/vehicles/body/panels.h"
#include "content/vehicles/body/stock_parts.h"

namespace content {
namespace {

constexpr Vec2 kPlateSize{0.46f, 0.1f};
constexpr float kSideShare = 0.42f;  ///< of a bumper's depth, along the sides

Projection ViewOf(End end) { return end == kFrontEnd ? Projection::Front : Projection::Rear; }

// The pose says where the piece is mounted, yet DrawBumper works in body coordinates;
// Assembly::Finish makes the vertices relative to the pose.
void AddBumper(Assembly& car, End end, const std::string& name) {
    const Pose pose{{0, car.shape.Bumper(end).y, car.shape.Tip(end)}};
    const Fitting kind = end == kFrontEnd ? Fitting::FrontBumper : Fitting::RearBumper;
    DrawBumper(car.AddFitting(kind, {.name = name, .pose = pose}), car.shape, end);
}

/// A plate rides on whatever lies behind it.
void AddPlate(Assembly& car, End end, const std::string& name, const std::string& bumperName) {
    const BumperStyle& bumper = car.shape.Bumper(end);
    const auto& trunk = car.style.trunk;
    // True when plate and bumper overlap in height. A bumper 0.2 m high carries a plate whose
    // centre is less than 0.15 m from its own.
    const bool onBumper = std::abs(bumper.plateY - bumper.y) < (bumper.height + kPlateSize.y) / 2;
    const bool onLid = car.IsClose() && end == kRearEnd && trunk && bumper.plateY > trunk->above;
    // On a bumper the skin is probed at the bumper's height, since the bumper's depth is measured
    // from there.
    const SkinPoint skin = car.shape.Probe(ViewOf(end), {0, onBumper ? bumper.y : bumper.plateY});
    const Vec3 out = onBumper ? Outwards(ViewOf(end)) : skin.normal;
    // The plate's own z axis points into the body, so smaller z values below lie nearer to the
    // onlooker.
    const Pose pose{Vec3{0, bumper.plateY, skin.position.z} + out * (onBumper ? bumper.depth + 0.018f : 0.018f),
                    LookRotation(-out)};

    MeshBuilder& m = car.Add({.name = name,
                              .parent = onBumper ? bumperName
                                        : onLid  ? "Trunk"
                                                 : "",
                              .pose = pose,
                              .textSize = kPlateSize * Vec2{0.88f, 0.85f}});
    const auto frame = m.At(pose);
    const auto sheet = [&](Vec2 half, float z) {
        m.Quad({-half.x, half.y, z}, {half.x, half.y, z}, {half.x, -half.y, z}, {-half.x, -half.y, z});
    };
    m.Use(kMatte, Color::Hex(0xF2F2EC));
    sheet(kPlateSize / 2.f, 0.002f);
    if (!car.IsClose()) return;
    // The backing reaches 0.03 m inwards from a plate that stands 0.018 m off, so it sinks 0.012 m
    // into what lies behind and leaves no gap.
    m.Tint(kPlastic).Extrude(RoundedRectangle(kPlateSize + 0.02f, 0.012f, 2), 0.004f, 0.03f);
    // Covers the outermost twentieth of the width. Its face at z = 0.001 lies just in front of the
    // sheet at 0.002.
    m.Tint(Color::Hex(0x1F4FA8)).Box({-kPlateSize.x * 0.475f, 0, 0.002f}, {kPlateSize.x * 0.05f, kPlateSize.y, 0.002f});
}

// Both wipers point the same way instead of mirroring each other, so each is drawn in full.
// Heights are measured from the foot of the windscreen, and probing the skin from the front makes
// arms and blades follow its curve.
void DrawWipers(MeshBuilder& m, const BodyShape& shape) {
    const float foot = shape.style.tub.TopAt(0, shape.cabin.along.to), reach = shape.cabin.halfWidth * 0.62f;
    const auto on = [&](float x, float rise, float lift) {
        const SkinPoint point = shape.Probe(Projection::Front, {x, foot + rise});
        return point.position + point.normal * lift;
    };
    // With a half width of 0.7 the reach is 0.434: the pivots stand at x = -0.486 and 0.035, and
    // the blades end at 0.013 and 0.534.
    for (float pivot : {-reach * 1.12f, reach * 0.08f}) {
        m.Use(kMatte, kPlastic).Cylinder(on(pivot, 0.008f, 0), on(pivot, 0.008f, 0.026f), 0.012f, 6);
        m.Tube({on(pivot, 0.008f, 0.02f), on(pivot + reach * 0.3f, 0.05f, 0.026f),
                on(pivot + reach * 0.7f, 0.068f, 0.016f)},
               0.005f, 4);
        m.Tube({on(pivot + reach * 0.25f, 0.066f, 0.004f), on(pivot + reach * 0.7f, 0.068f, 0.008f),
                on(pivot + reach * 1.15f, 0.066f, 0.004f)},
               0.006f, 4);
    }
}

void DrawBlocks(Assembly& car) {
    for (const Block& block : car.style.blocks) {
        // Both pieces must already be in the assembly, since looking up a missing name throws.
        MeshBuilder& m = Use(car[block.center.x == 0 ? "Trim" : "Shell"], block.coat);
        car.IsClose() ? m.RoundedBox(block.center, block.size, block.radius) : m.Box(block.center, block.size);
    }
}

/// A pressing in the panel, whose flanks catch the light.
void DrawSwell(MeshBuilder& m, const Sheet& patch, float lift) {
    DrawSheet(m.Use(kPaint), patch, lift);
    // The flank starts three times the lift outside the patch and climbs to its raised edge, so a
    // lift of 5 mm gets a slope 15 mm wide.
    DrawTrim(m, patch.Cuts(), {{-3 * lift, -0.001f}, {0, lift}});
}

void DrawVent(MeshBuilder& m, const Sheet& patch, const Feature& vent) {
    const Bounds extent = patch.Extent();
    const Vec3 across = vent.place.view == Projection::Top ? kForward : kUp;
    // Slats 7 mm wide repeat every 22 mm, and stopping 8 mm short keeps the last one inside. An
    // opening of 0.1 m gets four, at 12, 34, 56 and 78 mm.
    for (float at = Dot(extent.min, across) + 0.012f; at < Dot(extent.max, across) - 0.008f; at += 0.022f)
        DrawPlate(Use(m, vent.coat), patch.Copy(Region{}.Between(across, at, at + 0.007f)), 0.007f, 0.006f);
}

}  // namespace

// Draws the features whose pairing matches `paired`, so a caller with both kinds needs two calls.
// The patches are copies and the panel stays whole beneath them, which is why plates and vents are
// lifted off it.
void DrawFeatures(MeshBuilder& m, const BodyShape& shape, const Sheet& sheet, bool paired) {
    if (shape.detail == Detail::Far) return;
    const bool close = shape.detail == Detail::Close;
    for (const Feature& feature : shape.style.features) {
        if (feature.paired != paired) continue;
        const Sheet patch = sheet.Copy(shape.RegionOf(feature.place));
        if (feature.kind == Feature::Kind::Plate) {
            close ? DrawPlate(Use(m, feature.coat), patch, feature.lift, feature.lift)
                  : DrawSheet(Use(m, feature.coat), patch, feature.lift + 0.004f);
        } else if (feature.kind == Feature::Kind::Vent) {
            DrawSheet(m.Use(kMatte, kCavity), patch, close ? 0.0015f : 0.006f);
            if (close) DrawVent(m, patch, feature);
        } else if (close) {
            // Seams and swells are left out at Middle; plates and vents remain there as flat
            // sheets.
            feature.kind == Feature::Kind::Seam ? DrawSeam(m, patch.Cuts(), 0.005f) : DrawSwell(m, patch, feature.lift);
        }
    }
}

// Sweeps a section around one end of the body. A corner's x runs outwards from the skin and its y
// upwards from the given height. The outward part shrinks towards the sides: 0.1 m stays 0.1 m
// where the skin faces straight ahead, becomes 0.071 m at 45 degrees and 0.042 m where it faces
// sideways.
void DrawAroundEnd(MeshBuilder& m, const BodyShape& shape, End end, float y, const Outline& section) {
    std::vector<Path> rings;
    for (const SkinPoint& point : shape.Around(end, y, shape.Bumper(end).reach).points) {
        // Flattening the normal keeps the section upright where the skin leans, and the foot takes
        // the given height rather than the point's own.
        const Vec3 out = Normalized(ProjectOnPlane(point.normal, kUp)), foot{point.position.x, y, point.position.z};
        Path& ring = rings.emplace_back();
        for (Vec2 corner : section)
            ring.push_back(foot + out * corner.x * Lerp(kSideShare, 1, Square(out.z)) + kUp * corner.y);
    }
    m.Loft(rings, {.capped = true});
}

void DrawBumper(MeshBuilder& m, const BodyShape& shape, End end) {
    const BumperStyle& bumper = shape.Bumper(end);
    // The section begins 5 cm inside the skin, so no gap opens between body and bumper.
    const float half = bumper.height / 2, depth = bumper.depth, back = -0.05f;
    if (shape.detail != Detail::Close)
        return DrawAroundEnd(Use(m, bumper.coat), shape, end, bumper.y,
                             {{back, -half}, {depth, -half * 0.8f}, {depth, half * 0.8f}, {back, half}});

    const Outline face =
        Rounded(Outline{{back, -half}, {depth - 0.014f, -half}, {depth + 0.004f, half - 0.012f}, {back, half + 0.004f}},
                0.024f, 3, false);
    DrawAroundEnd(Use(m, bumper.coat), shape, end, bumper.y, face);
    // Section heights count from the bumper's middle, so the strip runs 42 mm below its upper
    // edge.
    const float y = half - 0.042f;
    DrawAroundEnd(Use(m, bumper.strip).Crease(60), shape, end, bumper.y,
                  {{depth - 0.01f, y - 0.009f},
                   {depth + 0.004f, y - 0.005f},
                   {depth + 0.005f, y + 0.005f},
                   {depth - 0.008f, y + 0.009f}});
    // The crease angle stays with the builder, so the strip's 60 must not carry over to what is
    // drawn next.
    m.Crease(40);
}

void DrawGrille(MeshBuilder& m, const BodyShape& shape) {
    const GrilleStyle& grille = shape.style.grille;
    // Copied from the shape's own tub, which still has the skin that AddLamps takes out of the
    // sheet it is given.
    const Sheet mouth = shape.tub.Copy(shape.RegionOf(grille.place));
    if (mouth.Empty()) return;
    const Bounds extent = mouth.Extent();
    // One more gap than slats keeps the outer slats off the rim: three in a mouth 0.2 m high sit
    // at 0.05, 0.1 and 0.15 m.
    const float pitch = extent.Size().y / (grille.slats + 1);
    for (int slat = 1; slat <= grille.slats; ++slat)
        DrawPlate(Use(m, grille.coat), Band(mouth, extent.min.y + pitch * slat, pitch * 0.36f), -0.003f, 0.03f);
    DrawBead(Use(m, grille.surround), mouth.Cuts(), 0.018f, 0.009f);
}

void DrawMirror(MeshBuilder& m, const BodyShape& shape) {
    const Vec3 foot = shape.MirrorFoot();
    // Bodies above 1.5 m get taller mirrors, by the square of the ratio: at 2.1 m the height grows
    // 1.96 times, from 0.095 to 0.186 m.
    const Vec3 size = Vec3{0.16f, 0.095f, 0.06f} * Vec3{1, std::max(1.f, Square(shape.style.height / 1.5f)), 1};
    const auto frame = m.At(foot + Vec3{0.115f, size.y / 2 - 0.02f, -0.01f}, Euler(0, 12, 0));
    if (shape.detail != Detail::Close) return void(Use(m, shape.style.mirrors).Box({}, size));
    Use(m, shape.style.mirrors).RoundedBox({}, size, 0.024f);
    m.Use(kMatte, kPlastic).RoundedBox({-0.085f, 0.022f - size.y / 2, 0}, {0.1f, 0.036f, 0.05f}, 0.012f);
    // The glass lies 1 mm proud of the housing's rear face, or the housing would hide it.
    m.Use(kChrome, kMirrorGlass).Extrude(RoundedRectangle(Vec2{size} - 0.028f, 0.014f, 2), -size.z / 2 - 0.001f, 0);
}

Vec3 TailpipeTip(const BodyShape& shape, float x) {
    const float z = shape.style.tub.rear.Evaluate(0) - 0.08f;
    return {x, shape.style.floor + shape.style.tub.tuck.Evaluate(z) - 0.012f, z};
}

void DrawExhaust(MeshBuilder& m, const BodyShape& shape) {
    for (float x : shape.style.exhausts) {
        const auto frame = m.At(TailpipeTip(shape, x));
        // The axis points backwards, so negative heights lie inside the car. The profile turns
        // inwards at the tip, and the dark bore below starts at that same radius of 0.025.
        m.Use(kChrome, kBrightwork).Lathe({{0.028f, -0.2f}, {0.03f, 0}, {0.025f, 0}}, 12, {}, -kForward);
        m.Use(kMatte, kCavity).Lathe({{0.025f, 0}, {0.025f, -0.06f}, {0, -0.06f}}, 12, {}, -kForward);
        // Begins 0.2 m ahead of the tip, where the pipe ends.
        m.Use(kMatte, kSteel.Shaded(0.5f)).Cylinder({0, 0, 0.2f}, {0, -0.02f, 0.5f}, 0.055f, 8);
    }
}

void AddFittings(Assembly& car) {
    const BodyShape& shape = car.shape;
    AddBumper(car, kFrontEnd, "FrontBumper");
    AddBumper(car, kRearEnd, "RearBumper");
    AddPlate(car, kFrontEnd, "FrontPlate", "FrontBumper");
    AddPlate(car, kRearEnd, "RearPlate", "RearBumper");
    DrawBlocks(car);
    if (car.IsFar()) return;
    // "FrontDoor" becomes the left or right door in Assembly::Finish, which finds it only if the
    // door was added before the mirror.
    DrawMirror(car.AddFitting(Fitting::Mirror, {"Mirror", "FrontDoor", {shape.MirrorFoot()}, Symmetry::Pair}), shape);
    if (!car.IsClose()) return;

    DrawGrille(car.AddFitting(Fitting::Grille, {.name = "Grille", .symmetry = Symmetry::Half}), shape);
    DrawExhaust(car.AddFitting(Fitting::Exhaust, {.name = "Exhaust"}), shape);
    DrawWipers(car["Trim"], shape);
    // An empty piece that marks a point. The cap holds it at 0.6 m on high bodies: a floor at 0.5
    // would otherwise give 0.66.
    car.Add({.name = "Hitch", .pose = {{0, std::min(car.style.floor + 0.16f, 0.6f), -car.style.length / 2 - 0.1f}}});
}

}  // namespace content
