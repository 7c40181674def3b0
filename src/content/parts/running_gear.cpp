// Parts that repeat with the wheels and the pipes, and the speaker cabinet.

#include "content/parts/tailoring.h"
#include "content/vehicles/body/stock_parts.h"

namespace content {

// The design is drawn in shares of the rim's radius and the wheel's width, facing outwards. A
// wheel 0.2 wide has its face 0.088 out from the mount.
void TailorRim(MeshBuilder& m, const Commission& job) {
    const WheelStyle& wheel = job.shape.style.wheels;
    const auto face = m.At(job.mount + kRight * wheel.width * 0.44f, LookRotation(kRight),
                           {wheel.rimRadius, wheel.rimRadius, wheel.width});
    DrawSolids(m, job.design["each"]);
}

void TailorMudFlaps(MeshBuilder& m, const Commission& job) {
    const std::vector<float>& axles = job.shape.style.wheels.axles;
    // Axles between the first and last get no flaps.
    for (float axle : {axles.front(), axles.back()}) {
        const auto frame = m.At(MudFlapPlace(job.shape, axle));
        DrawSolids(m, job.design["each"]);
    }
}

void TailorExhaust(MeshBuilder& m, const Commission& job) {
    std::vector<float> pipes = job.shape.style.exhausts;
    // A single pipe at 0.5 gains a twin at -0.5. This works on a copy, so the style is unchanged.
    if (pipes.size() == 1 && job.design["both_sides"].BoolOr(false)) pipes.push_back(-pipes[0]);
    for (float x : pipes) {
        // Turned to face backwards. Designs are for the left pipe, so a positive x flips them.
        const auto frame = m.At(TailpipeTip(job.shape, x), Euler(0, 180, 0), {-Sign(x), 1, 1});
        m.Use(kMatte, kSteel.Shaded(0.5f)).Cylinder({0, 0, -0.12f}, {0, -0.02f, -0.5f}, 0.055f, 8);
        DrawSolids(m, job.design["each"]);
    }
}

void TailorSpeakerBox(MeshBuilder& m, const Commission& job) {
    if (job.shape.style.cabin.shelf && job.shape.style.cabin.rearSeat) return;
    const Vec3 top{PlaceOf(ItemType::ArkaHoparlor, job.shape)[3]};
    // Reaches from the middle to the wheel well and from the shelf's height to the floor;
    // mirroring completes the width.
    const Vec3 size{job.shape.WellWall() - 0.01f, top.y - job.shape.cabin.floor, 0.24f};
    m.Use(kMatte, kPlastic.Shaded(1.6f)).Box({size.x / 2, top.y - size.y / 2, top.z}, size);
}

}  // namespace content
