/*
 * Fills the ground of the blocks and then places the plan's single props. AddGrounds gives a block
 * with grounds of its own to LayOut, which covers it, adds inlays, parking bays and ramps, and
 * ends with scattered props; other blocks inside the town get a yard from AddBackyards. Scatter
 * serves both, and keeps off the Clearings that AddInlay returns.
 */
#include "content/maps/building.h"

namespace content {
namespace {

/// A stretch of ground that scattered props keep off.
struct Clearing {
    Track line;
    float radius;

    // Measures from the nearest point of the line, with 2.5 m to spare beyond the inlay's edge, so
    // that a prop standing there does not hang over it.
    bool Covers(Vec3 point) const { return Distance(line.At(line.Nearest(point)), point) < radius + 2.5f; }
};

/// Later inlays win over earlier ones.
Clearing AddInlay(Site& site, const DataNode& inlay, int layer) {
    const Color color = site.Tint(inlay["surface"].String());
    const MaterialPtr look =
        MakeMaterial({.texture = inlay["slabs"] ? site.slabs->texture : nullptr, .depthBias = layer});
    Path line;
    for (const DataNode& point : inlay["through"].Items()) line.push_back(site.plan.OnPavement(point));
    // An empty list has to be turned down here, since line[0] is read below.
    if (line.empty()) inlay.Fail("needs a point to go through");
    const float radius = inlay["radius"].Float(0.01f);
    // A single point is doubled into a track of no length, so that Covers works for a round inlay
    // just as for a path.
    const Track track(line.size() > 1 ? Spline(line, 8) : Path{line[0], line[0]});
    Path outline = line.size() > 1 ? track.Between(0, track.Length(), -radius) : Ring(line[0], radius);
    // Taken from end to start, the line has its other side at the same offset, so the two halves
    // join into one loop around the path.
    if (line.size() > 1) std::ranges::copy(track.Between(track.Length(), 0, -radius), std::back_inserter(outline));
    AddPatch(site.scenery.Mesh(line[0], Role::Ground, look).Tint(color), outline);
    site.Chart(outline, color);
    return {track, radius};
}

void AddBays(Site& site, const DataNode& row) {
    constexpr float kBayPitch = 2.8f, kBayDepth = 5.2f;
    const Track spine({site.plan.OnPavement(row["from"]), site.plan.OnPavement(row["to"])});
    site.Mark(spine.Points(), 0.14f, kWhite);
    // Lines cross the spine and reach 5.2 m to both sides, so a row has bays back to back. A spine
    // of 15 m gets six lines, at 0 to 14 m, hence five bays a side, and its last metre stays open.
    for (float along = 0; along <= spine.Length(); along += kBayPitch)
        site.Mark({spine.At(along, -kBayDepth), spine.At(along, kBayDepth)}, 0.14f, kWhite);
}

/// A wedge to jump from, rising towards its yaw and falling sheer at its far end.
void AddRamp(Site& site, const DataNode& ramp) {
    constexpr Color kHazard = Color::Hex(0xF2C230), kStripe = Color::Hex(0x2A2C30);
    const Vec3 size = ramp["size"].Vector3();  // width, length and rise
    const float x = size.x / 2, z = size.y / 2, rise = size.z;
    const Pose pose{site.plan.OnPavement(ramp["at"]), Euler(0, ramp["yaw"].FloatOr(0), 0)};
    // a and b are the foot of the slope, c and d the lip, e and f the ground below the lip. A size
    // of (4, 6, 1.5) puts a at (-2, 0, -3) and c at (2, 1.5, 3).
    const Vec3 a{-x, 0, -z}, b{x, 0, -z}, c{x, rise, z}, d{-x, rise, z}, e{x, 0, z}, f{-x, 0, z};
    // Both meshes get the same faces, so the ramp that is seen and the floor that is driven on
    // agree.
    for (MeshBuilder* mesh : {&site.scenery.Mesh(pose.position, Role::Solid).Tint(site.Tint("concrete")),
                              &site.scenery.Floor(Footing::Asphalt)}) {
        const auto at = mesh->At(pose);
        mesh->Quad(d, c, b, a).Quad(d, f, e, c).Triangle(b, c, e).Triangle(a, f, d);
    }
    MeshBuilder& paint = site.scenery.Mesh(pose.position, Role::Trim, site.paint);
    const auto on = paint.At(pose);
    const Vec3 down = Normalized(b - c) * 1.2f;  // the lip's painted band, down the slope
    // Stripes are a metre wide, and the last is cut to fit: a width of 3.5 m gives three whole
    // ones and a half. The 0.01 in the test stops rounding from adding a sliver at the end.
    for (float left = -x; left < x - 0.01f; left += 1) {
        const Vec3 from{left, rise + 0.01f, z}, to{std::min(left + 1, x), rise + 0.01f, z};
        paint.Tint(int(left + x) % 2 ? kStripe : kHazard).Quad(from, to, to + down, from + down);
    }
    const auto ground = [&](Vec3 point) { return pose.position + pose.rotation * point; };
    site.Chart({ground(a), ground(f), ground(e), ground(b)}, site.Tint("concrete").Shaded(0.8f));
}

/// Props strewn over a block, `margin` within its pavement.
void Scatter(Site& site, const Block& block, const DataNode& props, float spacing, const std::vector<Clearing>& clear,
             float margin = 2.5f) {
    const std::vector<DataNode> choice = props.Items();
    const Block inner{.kerb = block.Inset(kPavementWidth + margin)};
    Bounds box;
    for (Vec3 point : inner.kerb) box.Encapsulate(point);
    for (float z = box.min.z; z < box.max.z; z += spacing) {
        for (float x = box.min.x; x < box.max.x; x += spacing) {
            // One try for each square of the grid, moved by up to 0.8 of the spacing. At a spacing
            // of 3 m that is 2.4 m, so props from neighbouring squares keep at least 0.6 m apart.
            // The spacing must be above zero, or the loops would not advance.
            Vec3 foot{x + site.random.Value() * spacing * 0.8f, 0, z + site.random.Value() * spacing * 0.8f};
            foot.y = inner.HeightAt(foot);
            // A spot that fails is given up without another try, so props thin out along edges and
            // inlays.
            if (!inner.Encloses(foot) || std::ranges::any_of(clear, [&](auto& each) { return each.Covers(foot); }))
                continue;
            site.scenery.Place(site.random.Pick(choice).String(), foot, site.random.Range(0.f, 360.f),
                               site.random.Range(0.9f, 1.6f));
        }
    }
}

void LayOut(Site& site, const Block& block, const DataNode& grounds) {
    if (grounds["terrain"].BoolOr(false)) return AddPaintedLand(site, block, grounds);
    site.Cover(block.Inset(kPavementWidth), grounds["surface"].String());
    std::vector<Clearing> clearings;
    // The clearings are gathered before Scatter runs, as it needs them all to keep props off the
    // inlays.
    for (const DataNode& inlay : grounds["inlays"].Items())
        clearings.push_back(AddInlay(site, inlay, inlay["layer"].IntOr(1)));
    for (const DataNode& row : grounds["bays"].Items()) AddBays(site, row);
    for (const DataNode& ramp : grounds["ramps"].Items()) AddRamp(site, ramp);
    if (grounds["scatter"]) Scatter(site, block, grounds["scatter"], grounds["spacing"].Float(3), clearings);
}

/// One prop, a row of them, or a ring that faces its middle.
void AddProps(Site& site, const DataNode& entry) {
    const int count = entry["count"].IntOr(1);
    const Vec3 first = site.Grounded(entry["at"]) + kUp * entry["lift"].FloatOr(0);
    const Vec3 step = entry["step"] ? GroundPoint(entry["step"]) : Vec3{};
    const float radius = entry["ring"].FloatOr(0);
    for (int i = 0; i < count; ++i) {
        const float yaw = entry["yaw"].FloatOr(0) + (radius > 0 ? 360.f * i / count : 0);
        // Each prop is set back from the middle against its own heading, which makes it face
        // inwards. Four on a ring of 5 m turn by 0, 90, 180 and 270 degrees; with no ring the
        // radius is zero and only the step moves them.
        site.scenery.Place(entry["prop"].String(), first + step * float(i) - Euler(0, yaw, 0) * kForward * radius, yaw,
                           entry["scale"].FloatOr(1));
    }
}

/// The open middle of a block that is built up along its streets, planted as its district's `gardens` say.
void AddBackyards(Site& site, const Block& block) {
    site.Cover(block.Inset(kPavementWidth), "yard");
    Vec3 middle{};
    for (Vec3 corner : block.kerb) middle += corner / float(block.kerb.size());
    // The district is the one at the average of the kerb's corners. One without `gardens` keeps a
    // bare yard; otherwise the margin of the lots' depth and 3 m more holds the plants behind the
    // buildings.
    if (const DataNode gardens = site.plan.DistrictAt(middle)["gardens"])
        Scatter(site, block, gardens["scatter"], gardens["spacing"].Float(3), {}, kLotDepth + 3);
}

}  // namespace

void AddGrounds(Site& site) {
    for (const Block& block : site.streets.blocks) {
        // Grounds are looked up first, so a block outside the town is still laid out if the plan
        // has an entry for it.
        if (const auto grounds = site.plan.GroundsOf(block))
            LayOut(site, block, *grounds);
        else if (!block.outside)
            AddBackyards(site, block);
    }
    for (const DataNode& entry : site.plan.file["props"].Items()) AddProps(site, entry);
}

}  // namespace content
