#include "content/scenes/proving_ground.h"
#include "content/scenes/proving_ground_sites.h"
#include "content/shapes/mesh_builder.h"
#include "content/vehicles/ai_cars.h"
#include "control/ai/race_driver.h"
#include "platform/core/data_file.h"
#include "platform/render/mesh_renderer.h"

namespace content::proving_ground {
namespace {

constexpr float kGridStart = 40, kGridRow = 9, kGridFile = 3.5f;  // metres along and across the loop
constexpr float kBoostZone = 520, kBoostLength = 60;              // metres along the loop

/// The cars of the sites, in data/maps/proving_ground.toml.
const DataNode& Cars() {
    static const DataNode file = DataNode::Load("maps/proving_ground.toml");
    return file;
}

/// Where a car stands on a path, `across` metres to the right of it.
Pose OnPath(const Torvik::AIPath& path, float distance, float across = 0) {
    const Torvik::AIPath::RoutePoint point = path.GetRoutePoint(distance);
    return {point.Position + Normalized(Cross(kUp, point.Direction)) * across, LookRotation(point.Direction)};
}

/// A strip of paint across the road, drawn in the frame of a point on the loop.
void PaintAcross(MeshBuilder& paint, Pose at, float halfWidth, float length) {
    const auto scope = paint.At(at);
    paint.Quad({-halfWidth, 0, length}, {halfWidth, 0, length}, {halfWidth, 0, 0}, {-halfWidth, 0, 0});
}

void AddGridMarkings(Object& parent, const Torvik::AIPath& loop, int places) {
    MeshBuilder paint;
    paint.Tint(kMarking);
    for (int place = 0; place < places; ++place)
        PaintAcross(paint, OnPath(loop, kGridStart - kGridRow * place + 2.6f, place % 2 ? kGridFile : -kGridFile), 1.2f,
                    0.25f);
    // A chequered start line: two rows of squares.
    for (int square = 0; square < 18; ++square)
        for (int row = 0; row < 2; ++row) {
            paint.Tint((square + row) % 2 ? kMarking : Color::Hex(0x202226));
            const Pose at = OnPath(loop, kGridStart + 4 + row, square - 8.5f);
            PaintAcross(paint, at, 0.5f, 1);
        }
    // Chevrons that point the way through the boost zone.
    paint.Tint(kOrange);
    for (float along = kBoostZone; along < kBoostZone + kBoostLength; along += 6)
        PaintChevron(paint, OnPath(loop, along), 5);
    const auto renderer = AddMesh(*parent.AddChild("Markings"), paint.Finish(), MakeMaterial({.depthBias = 2}));
    renderer->castShadows = false;
}

/// The skid pad's figure of eight, a circle to the left of the middle and then one to the right, begun heading +x.
Vec3 SkidPadLine(float turn) {
    constexpr float kRadius = 22;
    return FigureOfEight(kSkidPad + kForward * kRadius, kSkidPad - kForward * kRadius, turn);
}

}  // namespace

void AddRaceGrid(Object& parent, const Ref<Torvik::AIPath>& loop) {
    AddGridMarkings(parent, *loop, 10);
    AddSign(parent, "Circuit", {{-248, 0, 200}, Euler(0, 90, 0)});
    AddBoostZone(parent, OnPath(*loop, kBoostZone + kBoostLength / 2), {20, 4, kBoostLength}, 0.8f);
    AddOutpost(parent, "Race grid", Bounds{{-680, -50, -150}, {-210, 100, 550}}, [loop](Object& grid) {
        for (int place = 0; const DataNode& car : Cars()["grid"].Items()) {
            const Pose pose = OnPath(*loop, kGridStart - kGridRow * place, place % 2 ? kGridFile : -kGridFile);
            AddAiCar(grid, car, pose)->Add<Torvik::RaceAIControl>()->AIPath = loop;
            ++place;
        }
    });
}

void AddSkidPad(Object& parent) {
    AddApron(parent, Bounds::Around(kSkidPad + Vec3{0, -0.5f, 0}, {76, 1, 124}));
    MeshBuilder paint;
    paint.Tint(kMarking);
    for (int i = 0; i < 96; i += 2) {
        const Vec3 from = SkidPadLine(i / 96.f), to = SkidPadLine((i + 1) / 96.f);
        const auto scope = paint.At(from, LookRotation(to - from));
        paint.Quad({-0.1f, 0, Distance(from, to)}, {0.1f, 0, Distance(from, to)}, {0.1f, 0, 0}, {-0.1f, 0, 0});
    }
    AddMesh(*parent.AddChild("Skid pad line"), paint.Finish(), MakeMaterial({.depthBias = 2}))->castShadows = false;
    AddSign(parent, "Skid pad", {kSkidPad + Vec3{44, 0, 0}, Euler(0, 90, 0)});

    AddOutpost(parent, "Skid pad", Bounds::Around(kSkidPad, {500, 100, 500}), [](Object& pad) {
        AddDrifter(pad, Cars()["drifter"], kSkidPad + kForward * 22.f, kSkidPad - kForward * 22.f, 25);
    });
}

void AddPatrol(Object& parent) {
    AddApron(parent, Bounds::Around(kPatrol + Vec3{0, -0.5f, 0}, {14, 1, 10}));
    MeshBuilder paint;
    paint.Tint(kMarking);
    for (float z : {-2.6f, 2.6f}) paint.Box(kPatrol + Vec3{0, 0, z}, {6, 0.01f, 0.15f});
    AddMesh(*parent.AddChild("Bay lines"), paint.Finish(), MakeMaterial({.depthBias = 2}))->castShadows = false;

    AddOutpost(parent, "Patrol", Bounds::Around(kPatrol, {500, 100, 500}), [](Object& patrol) {
        AddPursuer(patrol, Cars()["patrol"], {kPatrol, Euler(0, -90, 0)});
    });
}

}  // namespace content::proving_ground
