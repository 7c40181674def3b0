/*
 * Turns designs kept as data into geometry. The data files are merged into one tree, from which
 * DesignOf picks the entry for a variant and Wear looks up coats. DrawSolid repeats a solid by
 * mirroring, turning and stepping, and DrawForm at last draws it. A form can name a shared shape,
 * which leads back to DrawSolids, so shapes must not refer to one another in a circle.
 */
#include "content/parts/design.h"

#include "content/parts/part_range.h"

namespace content {
namespace {

// Loaded at the first call and kept; if a load throws, the next call tries again.
const DataNode& Designs() {
    static const DataNode designs = DataNode::Load("parts/coats.toml")
                                        .Over(DataNode::Load("parts/wheels.toml"))
                                        .Over(DataNode::Load("parts/bodywork.toml"))
                                        .Over(DataNode::Load("parts/accessories.toml"))
                                        .Over(DataNode::Load("parts/cabin.toml"));
    return designs;
}

Vec3 VectorOr(const DataNode& value, Vec3 fallback = {}) { return value ? value.Vector3() : fallback; }

Path ReadPath(const DataNode& points) {
    Path path;
    for (const DataNode& point : points.Items()) path.push_back(point.Vector3());
    return path;
}

// The forms are not exclusive: a solid that has several keys gets them all, in the same place and
// coat.
void DrawForm(MeshBuilder& m, const DataNode& solid) {
    const float round = solid["round"].FloatOr(0), radius = solid["radius"].FloatOr(0);
    const int sides = solid["sides"].IntOr(14);
    const auto outline = [&](const DataNode& form) {
        return round > 0 ? Rounded(form.Points(), round) : form.Points();
    };
    // Read on demand, so that forms without a span need not give one.
    const auto span = [&] { return solid["span"].Vector2(); };

    if (const DataNode form = solid["box"])
        round > 0 ? m.RoundedBox({}, form.Vector3(), round) : m.Box({}, form.Vector3());
    if (const DataNode form = solid["ball"]) m.Ellipsoid({}, form.Vector3(), sides);
    if (const DataNode form = solid["disc"]) m.Cylinder(kForward * span().x, kForward * span().y, form.Float(), sides);
    if (const DataNode form = solid["ring"]) m.Torus({}, kForward, form.Float(), radius, solid["sides"].IntOr(24), 6);
    if (const DataNode form = solid["lathe"]) m.Lathe(form.Points(), sides, {}, kForward);
    if (const DataNode form = solid["plate"]) m.Extrude(outline(form), span().x, span().y, solid["bevel"].FloatOr(0));
    if (const DataNode form = solid["side"])
        m.ExtrudeAcross(outline(form), span().x, span().y, solid["bevel"].FloatOr(0));
    if (const DataNode form = solid["tube"]) {
        const bool loop = solid["loop"].BoolOr(false);
        m.Tube(round > 0 ? Rounded(ReadPath(form), round, 3, loop) : ReadPath(form), radius, 8, loop);
    }
    // The shape is drawn inside the frame now open, and its solids without a coat go on in the
    // user's.
    if (const DataNode form = solid["use"]) {
        const DataNode shape = Designs()["shapes"][form.String()];
        shape ? DrawSolids(m, shape) : form.Fail("names no shape");
    }
}

void DrawRow(MeshBuilder& m, const DataNode& solid) {
    for (int i = 0; i < solid["count"].IntOr(1); ++i) {
        // The step is not affected by the turn or scale: from x 0.1 with step 0.2, three copies
        // stand at 0.1, 0.3 and 0.5.
        const auto frame = m.At(VectorOr(solid["at"]) + VectorOr(solid["step"]) * float(i),
                                Euler(VectorOr(solid["turn"])), Vec3{solid["scale"].FloatOr(1)});
        DrawForm(Wear(m, solid["coat"]), solid);
    }
}

}  // namespace

DataNode DesignOf(ItemType type, int variant) {
    // The variant's name in the price list is also its key here, so the two must agree. An id
    // outside the range throws.
    const DataNode design = Designs()[InfoOf(type).lockLiteral][RangeOf(type).variants.at(variant).name];
    if (!design) design.Fail("is on sale, but has no design");
    return design;
}

MeshBuilder& Wear(MeshBuilder& m, const DataNode& name) {
    if (!name) return m;
    const std::vector<DataNode> coat = Designs()["coats"][name.String()].Items();
    if (coat.size() != 2) name.Fail("names no coat");
    // The order of these words has to match that of the submeshes, with neon last.
    return m.Use(coat[0].OneOf({"paint", "matte", "gloss", "chrome", "rim", "glass", "glow", "neon"}),
                 coat[1].Colour());
}

void DrawSolid(MeshBuilder& m, const DataNode& solid) {
    // The repeats multiply: around 5, count 2 and mirror give 20 copies.
    const auto draw = [&] { m.Around(kForward, solid["around"].IntOr(1), [&] { DrawRow(m, solid); }); };
    solid["mirror"].BoolOr(false) ? void(m.Mirrored(draw)) : draw();
}

void DrawSolids(MeshBuilder& m, const DataNode& solids) {
    for (const DataNode& solid : solids.Items()) DrawSolid(m, solid);
}

}  // namespace content
