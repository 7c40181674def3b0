// Wheel arches and wells, the floor, and the bays under the lids.

#include "content/vehicles/body/panels.h"

namespace content {
namespace {

// How far the lip reaches over the panel, and also the width of the strip that AddArches takes out
// around a well.
constexpr float kLipWidth = 0.05f;

// Draws the same tunnel twice with the paths swapped, so that it can be seen from either side,
// each with its own colour. The polygons close its far end.
void DrawBothSides(MeshBuilder& m, const Path& near, const Path& far, Color outside) {
    m.Use(kMatte, kCavity).Loft({near, far}, {.closed = false}).Polygon(far);
    m.Use(kMatte, outside).Loft({far, near}, {.closed = false}).Polygon({far.rbegin(), far.rend()});
}

void DrawArch(Assembly& car, SkinLine edge) {
    MeshBuilder& m = car["Shell"];
    Path mouth, wall;
    for (SkinPoint& point : edge.points) {
        // With normals straight to the right, the flare stands out sideways however the skin
        // curves, and the mitres stay in the side plane.
        point.normal = kRight;
        mouth.push_back(point.position - kRight * 0.002f);
        wall.push_back({car.shape.WellWall(), point.position.y, point.position.z});
    }
    DrawBothSides(m, mouth, wall, car.style.cabin.trim);
    if (car.IsFar()) return;

    const float flare = car.style.wheels.flare;
    // Negative offsets lie on the panel and positive ones inside the opening. A flare of 0.04
    // climbs through 0.014 and 0.038 to 0.04 at the edge, then turns back into the well.
    const Outline lip = car.IsClose() ? Outline{{-kLipWidth, -0.004f},    {-0.034f, flare * 0.35f},
                                                {-0.018f, flare * 0.95f}, {0, flare},
                                                {0.005f, flare - 0.006f}, {0.005f, -0.02f}}
                                      : Outline{{-kLipWidth, -0.004f}, {0, flare}};
    DrawTrim(Use(m, car.style.wheels.archCoat).Crease(55), {edge}, lip);
    m.Crease(40);
}

Sheet FloorOf(const BodyShape& shape) {
    const Path ring = shape.style.tub.Ring(0, shape.detail == Detail::Far ? Detail::Far : Detail::Middle);
    Sheet floor;
    for (std::size_t i = 1; i < ring.size(); ++i) {
        const Vec3 a = ring[i - 1], b = ring[i];
        Sheet::Facet& strip = floor.facets.emplace_back();
        // Runs from the outline in to the centre line, as the floor is a right half too.
        for (Vec3 corner : {a, b, Vec3{0, b.y, b.z}, Vec3{0, a.y, a.z}}) strip.push_back({corner, -kUp});
    }
    return floor;
}

}  // namespace

Sheet AddArches(Assembly& car, Sheet& tub) {
    const auto well = [&](float axle, float margin) {
        // The limit at the well's wall keeps the cut from reaching further in towards the centre
        // line.
        return Region::Within(Projection::Side, car.shape.Arch(axle, margin)).Beyond(kRight, car.shape.WellWall());
    };
    Sheet floor = FloorOf(car.shape), around;
    for (float axle : car.style.wheels.axles) {
        // Taking the piece leaves the hole in the tub. Its fresh edges outline the arch; its
        // facets are not drawn.
        const Sheet opening = tub.Take(well(axle, 0));
        for (const SkinLine& edge : opening.Cuts()) DrawArch(car, edge);
        floor.Take(well(axle, 0));
        const auto meets = [&](Span door) {
            // For a door 1 long and a radius of 0.3, an axle within 0.9 of the door's middle
            // counts.
            return std::abs(door.Middle() - axle) < door.Size() / 2 + car.style.wheels.radius + 0.1f;
        };
        // The opening is already gone, so this wider cut yields only the strip around it.
        if (car.IsClose() && std::ranges::any_of(car.style.doors, meets)) around.Add(tub.Take(well(axle, kLipWidth)));
    }
    DrawSheet(car["Shell"].Use(kMatte, kCavity), floor);
    // The floor's normals point down, so sinking it raises the lining by 0.004.
    if (!car.IsFar()) DrawLining(car["Shell"], floor, Sunk(0.004f));
    return around;
}

void DrawBay(MeshBuilder& m, const BodyShape& shape, const Sheet& lid, float floor) {
    const Bounds extent = lid.Extent();
    const Span along{extent.min.z + 0.09f, extent.max.z - 0.12f};
    // The bay is at least as wide as the space between the wheel wells.
    const float wall = std::max(shape.WellWall(), extent.max.x - 0.06f);
    m.Quad({0, floor, along.to}, {wall, floor, along.to}, {wall, floor, along.from}, {0, floor, along.from});
    for (const SkinLine& rim : lid.Border()) {
        const Path top = rim.Positions();
        Path ledge, bottom;
        for (Vec3 point : top) {
            // For a lid from 0.8 to 1.8 the bay runs from 0.89 to 1.68, so rim points at the front
            // end, at 1.8, are drawn back to 1.68.
            const float z = Clamp(point.z, along.from, along.to);
            ledge.push_back({std::min(point.x, extent.max.x - 0.03f), point.y - 0.03f, z});
            bottom.push_back({std::min(point.x, wall), floor, z});
        }
        m.Loft({ledge, bottom}, {.closed = false});
        m.Use(kPaint).Loft({top, ledge}, {.closed = false});
    }
}

}  // namespace content
