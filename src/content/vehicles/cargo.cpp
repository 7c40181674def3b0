/*
 * Builds the loads that a vehicle can carry and hangs them, hidden, on the body's root. AddCargoes
 * takes the box to fill from LoadSpace and passes it with a drawing function to Stacked, which
 * splits the box into cells and draws one piece stretched to each. The order of the drawing
 * functions has to match kCargoNames, since the place in the list is the cargo's id.
 */
#include "content/vehicles/cargo.h"

#include "content/shapes/mesh_builder.h"
#include "content/vehicles/body/shape.h"
#include "platform/render/mesh_renderer.h"

namespace content {
namespace {

// Each fills a cube of side 1 that stands on the origin.

void DrawBale(MeshBuilder& m) {
    m.Tint(Color::Hex(0xE2C25C)).RoundedBox(kUp * 0.5f, Vec3{0.97f}, 0.1f);
    m.Tint(Color::Hex(0x8A6428)).Mirrored([&] { m.Box({0.22f, 0.5f, 0}, {0.03f, 0.98f, 0.98f}); });
}

void DrawCrate(MeshBuilder& m) {
    m.Tint(Color::Hex(0xC9975A)).Box(kUp * 0.5f, Vec3{0.88f}).Tint(Color::Hex(0x966433));
    for (float y : {0.06f, 0.92f}) m.Box(kUp * y, {0.94f, 0.12f, 0.94f});
    m.Around(kUp, 4, [&] { m.Box({0.41f, 0.5f, 0.41f}, {0.11f, 0.9f, 0.11f}); });
}

void DrawDrum(MeshBuilder& m) {
    m.Tint(Color::Hex(0x2468C8)).Cylinder({}, kUp, 0.44f, 12);
    for (float y : {0.33f, 0.66f, 0.98f})
        m.Tint(Color::Hex(0xDDE4EE)).Cylinder(kUp * (y - 0.025f), kUp * (y + 0.025f), 0.46f, 12);
}

Bounds LoadSpace(const Body& body) {
    const BodyStyle& style = body.shape->style;
    if (const auto& bed = style.bed)
        return {{-bed->halfWidth, bed->floor, bed->along.from}, {bed->halfWidth, bed->floor + 1.1f, bed->along.to}};
    const Span along = body.shape->cabin.along;
    // The load is 0.55 high and centred 0.25 above the body, so it sinks 2.5 cm into the roof and
    // does not float over a curved one.
    const Vec3 middle{0, body.bounds.max.y + 0.25f, along.Middle() - along.Size() * 0.08f};
    return Bounds::Around(middle, {style.width * 0.7f, 0.55f, along.Size() * 0.6f});
}

MeshPtr Stacked(const Bounds& space, void (*draw)(MeshBuilder&)) {
    // Pieces come out near 0.7 by 0.75: a bed of 1.5 by 2.4 gets 2 by 3 cells of 0.75 by 0.8. At
    // least one cell each way keeps the division below from a zero. Only one layer is drawn, which
    // fits as both load spaces are low enough to round to one.
    const glm::ivec3 count = glm::max(glm::round(space.Size() / Vec3{0.7f, 1, 0.75f}), 1.f);
    const Vec3 cell = space.Size() / Vec3{count};
    MeshBuilder m;
    for (int x = 0; x < count.x; ++x) {
        for (int z = 0; z < count.z; ++z) {
            const auto at = m.At(space.min + cell * Vec3{x + 0.5f, 0, z + 0.5f}, {}, cell);
            draw(m);
        }
    }
    return m.Finish();
}

}  // namespace

std::vector<Ref<Object>> AddCargoes(const Body& body) {
    std::vector<Ref<Object>> loads;
    for (auto draw : {DrawBale, DrawCrate, DrawDrum}) {
        loads.push_back(body.root->AddChild("Cargo"));
        AddMesh(*loads.back(), Stacked(LoadSpace(body), draw), MakeMaterial());
        loads.back()->SetActive(false);
    }
    return loads;
}

}  // namespace content
