// What lies under the lids.

#include "content/vehicles/body/model.h"

namespace content {
namespace {

/// An in-line four, half a metre long, with the top of its air filter at the origin.
void DrawEngine(MeshBuilder& m) {
    m.Use(kMatte, kSteel).Box({0, -0.24f, 0}, {0.3f, 0.24f, 0.5f});
    m.Use(kGloss, Color::Hex(0xA3261E)).RoundedBox({0.02f, -0.09f, 0}, {0.19f, 0.09f, 0.48f}, 0.03f);
    m.Use(kChrome, kSteel).Lathe({{0.12f, -0.06f}, {0.13f, -0.012f}, {0.11f, 0}, {0, 0}}, 14, {-0.2f, 0, -0.04f});
    m.Use(kChrome, kBrightwork).Cylinder({0.02f, -0.05f, 0.15f}, {0.02f, -0.03f, 0.15f}, 0.025f, 8);
    // The outlets draw together on their way down: a pipe that starts at z = 0.17 ends at 0.034.
    for (float z : {-0.17f, -0.06f, 0.06f, 0.17f})
        m.Use(kMatte, Color::Hex(0x8A6B55))
            .Tube({{0.13f, -0.15f, z}, {0.23f, -0.15f, z * 0.8f}, {0.27f, -0.3f, z * 0.2f}}, 0.019f, 5);
    m.Use(kMatte, kPlastic).Tube({{-0.05f, -0.13f, 0.24f}, {-0.1f, -0.11f, 0.33f}, {-0.16f, -0.13f, 0.44f}}, 0.02f, 5);
}

void DrawAncillaries(MeshBuilder& m, const BodyShape& shape, float front) {
    // Takes the narrower of the wheel well's wall and the tub, because the parts below are placed
    // by their distance from this wall.
    const float wall = std::min(shape.WellWall(), shape.style.tub.HalfWidthAt(1, front) - 0.06f);
    const float top = shape.style.tub.TopAt(wall, front) - 0.06f;
    m.Use(kMatte, kSteel.Shaded(0.4f)).Box({0, top - 0.14f, front}, {wall * 1.2f, 0.28f, 0.05f});
    m.Tint(kPlastic).Box({wall - 0.1f, top - 0.09f, front - 0.18f}, {0.16f, 0.18f, 0.22f});
    m.Tint(Color::Hex(0xC8281E)).Box({wall - 0.1f, top, front - 0.11f}, {0.03f, 0.025f, 0.03f});
    m.Tint(Color::Hex(0xD8DCD2))
        .Cylinder({0.09f - wall, top - 0.16f, front - 0.16f}, {0.09f - wall, top, front - 0.16f}, 0.06f, 8);
}

}  // namespace

void AddEngine(Assembly& car) {
    if (!car.IsClose()) return;
    const auto& hood = car.style.hood;
    // Without a hood there is no bay to fill, but an empty piece still marks a place above the
    // first axle.
    if (!hood)
        return void(car.Add({.name = "Engine", .pose = {{0, car.style.floor + 0.2f, car.style.wheels.axles[0]}}}));

    const Span bay{std::max(hood->along.from, car.shape.cabin.along.to) + 0.1f,
                   std::min(hood->along.to, car.shape.Tip(kFrontEnd)) - 0.2f};
    // A bay shorter than 0.8 m squeezes the engine lengthwise: 0.6 m gives a size of 0.75 and puts
    // the centre 0.3375 m behind the bay's front.
    const float size = std::min(1.f, bay.Size() / 0.8f), z = bay.to - 0.45f * size;
    const Vec3 top{0, car.style.tub.TopAt(0.2f, z + 0.15f) - 0.05f, z};
    MeshBuilder& m = car.Add({.name = "Engine", .pose = {top - kUp * 0.1f}});
    DrawAncillaries(m, car.shape, bay.to);
    // The squeeze acts along z alone and holds while `frame` lives, so DrawAncillaries, which
    // measures in body coordinates, has to run before it.
    const auto frame = m.At(top, {}, {1, 1, size});
    DrawEngine(m);
}

}  // namespace content
