// Tyres, rims and brakes.

#include "content/vehicles/body/model.h"
#include "content/vehicles/body/stock_parts.h"

namespace content {
namespace {

// Tyre and rim both take their segment count from here, so their round edges meet vertex to vertex
// at every detail.
int Sides(const BodyShape& shape) { return ByDetail(shape.detail, 28, 12, 8); }

/// Notches in the outer shoulder, which show that the wheel turns.
void DrawShoulderNotches(MeshBuilder& m, const BodyShape& shape) {
    // The notches lie 0.8 mm outside the tread, since at the same radius they would flicker
    // against the tyre's own surface.
    const float r = shape.style.wheels.radius + 0.0008f, half = shape.style.wheels.width / 2;
    // One notch for each segment of the tyre, so that every notch lies the same way against the
    // facet beneath it.
    m.Use(kMatte, kCavity).Around(kRight, Sides(shape), [&] {
        m.Triangle({half * 0.3f, r, 0}, {half * 0.74f, r - 0.001f, 0.004f}, {half * 0.74f, r - 0.001f, -0.004f});
        m.Quad({half * 0.74f, r - 0.001f, -0.004f}, {half * 0.74f, r - 0.001f, 0.004f},
               {half * 0.95f, r - 0.019f, 0.004f}, {half * 0.95f, r - 0.019f, -0.004f});
    });
}

void DrawTyre(MeshBuilder& m, const BodyShape& shape) {
    const WheelStyle& wheel = shape.style.wheels;
    // Profile points are a radius and a place along the axle, where plus is the outer side.
    // `bulge` is halfway up the sidewall: a radius of 0.34 on a rim of 0.22 gives 0.28.
    const float r = wheel.radius, rim = wheel.rimRadius, half = wheel.width / 2, bulge = Lerp(rim, r, 0.5f);
    m.Use(kMatte, kRubber).Crease(ByDetail(shape.detail, 50.f, 60.f, 70.f));
    // From further off four points do. The profile starts on the axle, which closes the inner
    // side, and stops at the rim's radius, where DrawRim takes over.
    if (shape.detail != Detail::Close)
        return void(m.Lathe({{0, -half}, {r, -half}, {r, half * 0.9f}, {rim, half}}, Sides(shape), {}, kRight));

    m.Lathe({{0, -half * 0.8f},
             {r - 0.025f, -half},
             {r - 0.001f, -half * 0.74f},
             {r, 0},
             {r - 0.001f, half * 0.74f},
             {r - 0.02f, half * 0.94f},
             {bulge, half * 1.04f},
             {rim, half * 0.88f}},
            Sides(shape), {}, kRight);
    // The two grooves are not cut: they are dark bands 1 cm wide, laid just above the tread.
    for (float x : {-half * 0.3f, half * 0.3f})
        m.Tint(kCavity).Lathe({{r + 0.0006f, x - 0.005f}, {r + 0.0006f, x + 0.005f}}, Sides(shape), {}, kRight);
    DrawShoulderNotches(m, shape);
    // A dark dish behind the spokes, from the tyre's edge back to the middle of the wheel, so that
    // the gaps between them do not show the inside of the tyre.
    m.Tint(kCavity).Lathe({{rim, half * 0.88f}, {rim * 0.9f, 0}, {0, 0}}, Sides(shape), {}, kRight);
    // The brake disc stands 14 mm in front of the dish's bottom and would vanish behind it if it
    // were set further in.
    m.Use(kMatte, kSteel.Shaded(0.42f)).Lathe({{rim * 0.74f, 0}, {rim * 0.74f, 0.014f}, {0, 0.014f}}, 14, {}, kRight);
}

void DrawSpoke(MeshBuilder& m, const WheelStyle& wheel) {
    // Many spokes have to be thinner to fit round the hub. On a rim of 0.22, ten spokes get
    // 0.0209, while five would get 0.0418 and are held at 0.024.
    const float face = wheel.width * 0.44f, half = std::min(0.024f, wheel.rimRadius * 0.95f / wheel.spokes);
    const auto section = [](float radius, float x, float w) {
        return Path{{x - 0.028f, radius, -w * 1.15f}, {x - 0.004f, radius, -w},
                    {x, radius, -w * 0.6f},           {x, radius, w * 0.6f},
                    {x - 0.004f, radius, w},          {x - 0.028f, radius, w * 1.15f}};
    };
    const float rim = wheel.rimRadius;
    // The section has no back, which would only face the dish. The inner end, at 0.28 of the rim,
    // is covered by the hub that DrawRim draws out to 0.43.
    m.Loft({section(rim * 0.88f, face - 0.02f, half * 1.1f), section(rim * 0.62f, face - 0.006f, half * 0.9f),
            section(rim * 0.28f, face - 0.004f, half * 0.85f)},
           {.closed = false});
}

void AddWheel(Assembly& car, int axle) {
    const WheelStyle& wheel = car.style.wheels;
    const float scale = wheel.ScaleOf(axle);
    // A scaled wheel keeps its inner side in place and grows outwards: at a width of 0.2 and a
    // scale of 1.1 the centre moves out by 0.01, just what half the width gains. The height
    // follows the scaled radius, so the wheel still stands on the ground.
    const Pose pose{{wheel.x + wheel.width * (scale - 1) / 2, wheel.radius * scale, wheel.axles[axle]}};
    const auto name = [&](std::string_view role) { return fmt::format("{}{}", role, axle); };
    // The tyre closes round the rim and the caliper but for its outer side.
    MeshBuilder& hub = car.Add({.name = name("Wheel"), .pose = pose, .symmetry = Symmetry::Pair, .openSide = kRight});
    // The rim hangs on the tyre and the tyre on the wheel, so whatever turns the tyre takes the
    // rim along and leaves the caliper, drawn on the wheel, where it is. These references are used
    // after further parts are added, so the assembly must not move its builders.
    MeshBuilder& tyre = car.Add({name("Tyre"), name("Wheel"), pose, Symmetry::Pair});
    MeshBuilder& rim = car.AddFitting(
        Fitting::Rim,
        {.name = name("Rim"), .parent = name("Tyre"), .pose = pose, .symmetry = Symmetry::Pair, .openSide = kRight});
    // Close up it is the object that is scaled, so that any rim fits it.
    const Vec3 drawn{car.IsClose() ? 1 : scale};
    const auto atTyre = tyre.At(pose.position, {}, drawn), atRim = rim.At(pose.position, {}, drawn);
    DrawTyre(tyre, car.shape);
    DrawRim(rim, car.shape);
    if (!car.IsClose()) return;
    // The caliper is tilted 70 degrees from the top, one way on the front axle and the other way
    // on the rest. It spans 0.49 to 0.79 of the rim's radius and so grips the disc's edge at 0.74.
    const auto atCaliper = hub.At(pose.position, Euler(axle == 0 ? -70 : 70, 0, 0));
    // Light, so that the caliper takes the colour that its material is painted.
    hub.Use(kMatte, Color::Hex(0xD6D6D6))
        .Box({0.014f, wheel.rimRadius * 0.64f, 0}, Vec3{0.2f, 0.3f, 0.55f} * wheel.rimRadius);
}

}  // namespace

void DrawRim(MeshBuilder& m, const BodyShape& shape) {
    const WheelStyle& wheel = shape.style.wheels;
    // `face` is the plane where the close tyre ends: 0.44 of the width equals the 0.88 of half the
    // width in DrawTyre. Change one without the other and a gap or an overlap appears between
    // them.
    const float r = wheel.rimRadius, face = wheel.width * 0.44f;
    m.Use(kRim);
    if (shape.detail == Detail::Far)
        return void(m.Tint(kWhite.Shaded(0.8f)).Lathe({{r, wheel.width / 2}, {0, face}}, Sides(shape), {}, kRight));
    if (shape.detail == Detail::Middle) {
        m.Lathe({{r, wheel.width / 2}, {r * 0.85f, face}}, Sides(shape), {}, kRight);
        // Each spoke is a single triangle from the axle to the rim. The dark disc that follows
        // lies 1 cm behind them and fills the gaps.
        m.Around(kRight, wheel.spokes, [&] { m.Triangle({face, 0, -r * 0.25f}, {face, r, 0}, {face, 0, r * 0.25f}); });
        return void(m.Use(kMatte, kCavity).Lathe({{r, face - 0.01f}, {0, face - 0.01f}}, Sides(shape), {}, kRight));
    }
    // The lip starts 6 mm outside the rim's radius to cover the seam with the tyre, and the barrel
    // runs back to 0.01, just behind the front of the brake disc.
    m.Crease(50).Lathe({{r + 0.006f, face},
                        {r + 0.003f, face + 0.009f},
                        {r - 0.007f, face + 0.007f},
                        {r * 0.93f, face - 0.014f},
                        {r * 0.84f, face - 0.02f},
                        {r * 0.83f, 0.01f}},
                       Sides(shape), {}, kRight);
    m.Tint(kWhite.Shaded(0.8f)).Around(kRight, wheel.spokes, [&] { DrawSpoke(m, wheel); });
    m.Lathe({{r * 0.43f, face - 0.03f},
             {r * 0.4f, face - 0.003f},
             {r * 0.18f, face - 0.002f},
             {r * 0.16f, face + 0.01f},
             {0, face + 0.012f}},
            14, {}, kRight);
    // Four small cones on the flat of the hub, which reaches from 0.18 to 0.4 of the radius.
    m.Use(kRim, kPlastic).Around(kRight, 4, [&] {
        m.Lathe({{0.01f, face - 0.003f}, {0, face + 0.002f}}, 6, {0, r * 0.29f, 0}, kRight);
    });
    // The crease angle stays with the builder, so the 50 of the close rim is replaced before the
    // caller draws on.
    m.Crease(40);
}

void AddWheels(Assembly& car) {
    // An axle's index becomes part of its parts' names, and each part is a symmetrical pair, so
    // one turn of the loop makes two wheels.
    for (int axle = 0; axle < std::ssize(car.style.wheels.axles); ++axle) AddWheel(car, axle);
}

}  // namespace content
