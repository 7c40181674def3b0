/*
 * Builds the person's meshes out of pieces described in data. A piece is shaped, laid on another
 * if it asks for that, tinted, and appended to the one builder, once or as a mirrored pair.
 * Weights are collected alongside, one for each vertex in the same order, and that match must hold
 * for the skin to follow its joints. The Wardrobe's constructor puts a single Sculptor through all
 * of its meshes in turn.
 */
#include "content/figures/wardrobe.h"

#include "content/figures/ring_stack.h"
#include "content/figures/skeleton.h"
#include "content/shapes/mesh_builder.h"

namespace content {
namespace {

constexpr int kSides = 12;
constexpr int kCordSides = 6;
constexpr float kCrease = 75;  ///< degrees

void AddCord(MeshBuilder& builder, const DataNode& piece) {
    Path points;
    for (const DataNode& point : piece["cord"].Items()) points.push_back(point.Vector3());
    if (points.size() < 2) piece["cord"].Fail("needs two points or more");
    const float radius = piece["radius"].Float(0);
    builder.Tube(Spline(points, 2), radius, kCordSides);
    // A ball of the cord's own radius rounds off each end.
    for (Vec3 end : {points.front(), points.back()}) builder.Sphere(end, radius, kCordSides);
}

MeshPtr Shape(const DataNode& piece) {
    MeshBuilder builder;
    const auto vector = [&](std::string_view key) { return piece[key] ? piece[key].Vector3() : Vec3{0}; };
    const auto frame = builder.Crease(kCrease).At(vector("at"), Euler(vector("turn")));
    const int sides = piece["sides"].IntOr(kSides);
    // The first key that is there decides: a piece with both "cord" and "ball" is a cord, and one
    // with neither is read as a stack of rings.
    if (piece["cord"])
        AddCord(builder, piece);
    else if (piece["ball"])
        builder.Ellipsoid(vector("ball"), piece["radii"].Vector3(), sides);
    else
        builder.Loft(RingStack(piece).Rings(sides));
    return builder.Finish();
}

/// Bends a mesh that was made about z = 0 round the front of a stack.
void LayOn(Mesh& mesh, const RingStack& stack) {
    constexpr float kStep = 0.004f;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec2 point = mesh.vertices[i];
        // The front's slope at the point, from its heights a step to either side.
        const auto slope = [&](Vec2 step) {
            return (stack.Front(point + step) - stack.Front(point - step)) / (2 * kStep);
        };
        // Added rather than assigned, so the piece keeps its thickness: a vertex at z = 0.01 ends
        // up 0.01 in front of the stack.
        mesh.vertices[i].z += stack.Front(point);
        // Pushing z by a height tilts the normals against its slope: (0, 0, 1) where the front
        // rises by 0.5 along x becomes (-0.5, 0, 1) before it is normalized.
        mesh.normals[i] =
            Normalized(mesh.normals[i] - Vec3{slope({kStep, 0}), slope({0, kStep}), 0} * mesh.normals[i].z);
    }
}

/// Going along the run of joints, each takes over from those before it as the height passes its own.
BoneWeights WeightsAt(float height, const std::vector<int>& run) {
    const auto& joints = The<Skeleton>().joints;
    BoneWeights shares;
    for (std::size_t i = 0; i < run.size(); ++i) {
        shares.bones[i] = static_cast<std::uint8_t>(run[i]);
        // The first joint has none before it to take from, and keeps the weight that BoneWeights
        // starts with.
        if (i == 0) continue;
        const FigureJoint& joint = joints[run[i]];
        // The sign lets a run go down as well as up. With a blend of 0.05 on the way down, the
        // joint has taken nothing 0.05 above itself, half at its own height and everything 0.05
        // below.
        const float onwards = joint.position.y > joints[run[i - 1]].position.y ? joint.blend : -joint.blend;
        const float taken = SmoothStep(0, 1, InverseLerp(-onwards, onwards, height - joint.position.y));
        // Shrinking the earlier shares by what is taken keeps their sum: 0.5 and 0.5 become 0.25,
        // 0.25 and 0.5 when the third joint takes half.
        for (float& weight : shares.weights) weight *= 1 - taken;
        shares.weights[i] = taken;
    }
    return shares;
}

/// Joins pieces into one skin.
class Sculptor {
public:
    explicit Sculptor(DataNode library) : library(std::move(library)) {}

    SkinPtr Sculpt(std::initializer_list<DataNode> groups) {
        for (const DataNode& group : groups)
            for (const DataNode& piece : group.Items()) Add(WithStock(piece), group);
        // The exchange leaves the weights empty, so the next sculpture starts counting from its
        // own first vertex.
        return std::make_shared<Skin>(builder.Finish(), std::exchange(weights, {}));
    }

private:
    DataNode WithStock(const DataNode& piece) const {
        return piece["like"] ? piece.Over(library["stock"][piece["like"].String()]) : piece;
    }

    void Add(const DataNode& piece, const DataNode& group) {
        const MeshPtr shape = Shape(piece);
        // "on" names a piece of the same group. The group holds pieces as they were written, so
        // the stock has to be filled in here again, and that piece must be a stack of rings.
        if (piece["on"]) LayOn(*shape, RingStack(WithStock(group[piece["on"].String()])));
        // A colour is looked up by name first; one that is not in the library is read as a colour
        // itself.
        const DataNode named = library["colours"][piece["colour"].String()];
        builder.Tint((named ? named : piece["colour"]).Colour());
        // Unpaired pieces come this way too, as the side makes no difference to unpaired joints.
        Append(*shape, piece, "Right");
        if (!piece["paired"].BoolOr(false)) return;
        const auto mirror = builder.At(Vec3{0}, {}, kOtherSide);
        Append(*shape, piece, "Left");
    }

    void Append(const Mesh& shape, const DataNode& piece, const std::string& side) {
        std::vector<int> run;
        for (const DataNode& bone : piece["bones"].Items()) run.push_back(The<Skeleton>().IndexOf(bone.String(), side));
        // Has to come before the weights are worked out, since `WeightsAt` writes to a slot for
        // each joint of the run.
        if (run.size() > BoneWeights{}.bones.size()) piece["bones"].Fail("has too many joints");
        builder.Append(shape);
        // Mirroring leaves heights alone, so the unmirrored shape gives the right weights for the
        // left copy too.
        for (Vec3 vertex : shape.vertices) weights.push_back(WeightsAt(vertex.y, run));
    }

    DataNode library;
    MeshBuilder builder;
    std::vector<BoneWeights> weights;
};

}  // namespace

Wardrobe::Wardrobe() {
    const DataNode data = DataNode::Load("figures/wardrobe.toml").Over(DataNode::Load("figures/body.toml"));
    Sculptor sculptor(data);
    // From 15 m a pixel is wider than 1.5 cm, and a coarser skin is bent in the person's place.
    const auto distant = [](const SkinPtr& skin) { return Skin::WithDistant(skin, 15, 0.015f); };
    head = distant(sculptor.Sculpt({data["head"]}));
    // The bare body goes into each outfit, so a change of outfit is a change of the whole skin.
    for (const DataNode& outfit : data["outfits"].Items())
        outfits.push_back(distant(sculptor.Sculpt({data["bare"], outfit})));
    // From here on only the mesh is kept, and the joint weights are dropped.
    for (const DataNode& hat : data["hats"].Items()) hats.push_back(sculptor.Sculpt({hat})->mesh);
    helmet = sculptor.Sculpt({data["helmet"]})->mesh;
    stool = sculptor.Sculpt({data["stool"]})->mesh;
    teaGlass = sculptor.Sculpt({data["teaGlass"]})->mesh;
}

}  // namespace content
