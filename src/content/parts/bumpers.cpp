// Bumpers, with their aprons, lips and intakes.

#include "content/parts/tailoring.h"
#include "content/vehicles/body/stock_parts.h"

namespace content {
namespace {

/// The face of a bumper. A point on it is a share of the half width, and a share of the way down.
struct Apron {
    // The sign of the mount's z picks the end, so one tailor serves both bumpers. The body shape
    // and style are kept by reference, so an Apron must not outlive the job's shape.
    explicit Apron(const Commission& job)
        : shape(job.shape), end(job.mount.z > 0 ? kFrontEnd : kRearEnd), style(shape.Bumper(end)) {
        const float underside = shape.style.floor + shape.style.tub.tuck.Evaluate(shape.Tip(end)) * 0.5f - style.y;
        top = style.height / 2;
        // An apron hangs from the lower of the body's underside and the bumper's own edge. With
        // top 0.1, underside -0.06 and apron 0.05 it ends at -0.15.
        bottom = job.design["apron"] ? std::min(underside, -top) - job.design["apron"].Float() : -top;
    }

    Pose At(Vec2 share) const {
        // The body is probed at the bumper's own height whatever share.y is; the drop is added
        // afterwards, so the face hangs straight down.
        const SkinPoint skin = shape.Probe(end == kFrontEnd ? Projection::Front : Projection::Rear,
                                           {share.x * shape.style.tub.HalfWidthAt(0.4f, shape.Tip(end)), style.y});
        // Flattening the normal keeps the depth level and whatever is fixed here upright.
        const Vec3 out = Normalized(ProjectOnPlane(skin.normal, kUp));
        return {skin.position + out * style.depth + kUp * Lerp(top, bottom, share.y), LookRotation(out)};
    }

    void Draw(MeshBuilder& m, const Outline& section) const { DrawAroundEnd(m, shape, end, style.y, section); }

    const BodyShape& shape;
    End end;
    const BumperStyle& style;
    float top = 0, bottom = 0;  ///< from the bumper's own height
};

/// An intake or a stripe, which bows with the face.
void DrawInlay(MeshBuilder& m, const Apron& apron, const DataNode& inlay) {
    const Vec2 across = inlay["across"].Vector2(), down = inlay["down"].Vector2();
    // With a face from 0.1 to -0.2, a stretch of 0.2 to 0.6 gives a height of 0.12, swept along
    // share 0.4.
    const Vec2 size{0.008f + 2 * inlay["lift"].FloatOr(0), (down.y - down.x) * (apron.top - apron.bottom)};
    Path path;
    for (int step = 0; step <= 4; ++step)
        path.push_back(apron.At({Lerp(across.x, across.y, step / 4.f), (down.x + down.y) / 2}).position);
    Wear(m, inlay["coat"]).Sweep(path, RoundedRectangle(size, 0.002f, 1));
}

void DrawLip(MeshBuilder& m, const Apron& apron, const DataNode& lip) {
    // The reach counts from the bumper's face: depth 0.08 and reach 0.05 put the edge at 0.13.
    const float y = apron.bottom, edge = apron.style.depth + lip["reach"].Float();
    apron.Draw(Wear(m, lip["coat"]), {{-0.1f, y - 0.016f},
                                      {edge, y - 0.02f},
                                      {edge, y - 0.006f},
                                      {apron.style.depth - 0.01f, y + 0.016f},
                                      {-0.1f, y + 0.004f}});
}

}  // namespace

void TailorBumper(MeshBuilder& m, const Commission& job) {
    const Apron apron(job);
    const float depth = apron.style.depth;
    const Outline section{
        {-0.1f, apron.bottom}, {depth, apron.bottom}, {depth, apron.top - 0.008f}, {-0.05f, apron.top + 0.01f}};
    apron.Draw(Wear(m, job.design["coat"]), Rounded(section, 0.028f, 3, false));
    if (job.design["lip"]) DrawLip(m, apron, job.design["lip"]);
    // Inlays and fixings are given for one side and drawn on both.
    m.Mirrored([&] {
        for (const DataNode& inlay : job.design["inlays"].Items()) DrawInlay(m, apron, inlay);
        for (const DataNode& fixing : job.design["fixings"].Items()) {
            const auto frame = m.At(apron.At(fixing["on"].Vector2()));
            DrawSolid(m, fixing);
        }
    });
}

}  // namespace content
