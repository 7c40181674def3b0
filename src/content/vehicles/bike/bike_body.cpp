/*
 * Builds a motorbike's objects from the pieces listed in the data file. BikeModel reads the list
 * once and draws the meshes, Make turns each piece into an object under the given root, and
 * BuildBikeBody then looks up wheels, cabin points and exhausts by name. Renaming a piece in the
 * data therefore also means changing the lookups here.
 */
#include "content/vehicles/bike/bike_body.h"

#include "content/vehicles/bike/shapes.h"
#include "content/vehicles/body/model.h"
#include "platform/render/detail_group.h"
#include "platform/render/mesh_renderer.h"

namespace content {
namespace {

Vec3 VectorOr0(const DataNode& node) { return node ? node.Vector3() : Vec3{}; }

/// The pieces with their meshes, which every motorbike shares.
class BikeModel : public Service {
public:
    BikeModel() {
        for (const DataNode& piece : file["pieces"].Items()) Read(piece.Key());
    }

    std::vector<Piece> pieces;

private:
    // Reads the parent before the piece itself, so that the list has parents first and Make can
    // find them. An empty name ends the climb, and a piece already read as a parent is skipped.
    // Parents must not form a ring.
    void Read(const std::string& name) {
        if (name.empty() || std::ranges::count(pieces, name, &Piece::name)) return;
        const DataNode data = file["pieces"][name];
        Piece piece{name, data["parent"].StringOr(""), {VectorOr0(data["at"]), Euler(VectorOr0(data["turn"]))}};
        Read(piece.parent);
        // The position in this list is cast to LampKind, so the two orders must agree.
        if (data["lamp"]) piece.lamp = LampKind(data["lamp"].OneOf({"head", "tail", "brake", "left", "right"}));
        if (data["text"]) piece.textSize = data["text"].Vector2();
        piece.mesh = Draw(data["like"] ? file["pieces"][data["like"].String()] : data, piece);
        pieces.push_back(piece);
    }

    MeshPtr Draw(const DataNode& data, const Piece& piece) const {
        if (!data["shapes"]) return nullptr;
        MeshBuilder m;
        const Quat back = Inverse(piece.pose.rotation);
        // Shapes are given in the bike's space unless local, so the inverse of the piece's pose
        // takes them into its own: for a piece at height 0.5, a shape at 0.8 is drawn at 0.3.
        const auto at = m.At(data["local"].BoolOr(false) ? Pose{} : Pose{back * -piece.pose.position, back});
        for (const DataNode& shape : data["shapes"].Items()) DrawBikeShape(m, shape, file["coats"]);
        return m.Finish();
    }

    const DataNode file = DataNode::Load("vehicles/motorbike.toml");
};

void Make(Body& body, const Piece& piece) {
    Object& root = *body.root;
    // The pose is relative to the root, so the object is made there and only then given to its
    // parent.
    const Ref<Object> object = root.AddChild(piece.name, piece.pose.position, piece.pose.rotation);
    if (!piece.parent.empty()) object->SetParent(root.Find(piece.parent));
    if (piece.lamp) {
        AddMesh(*object, piece.mesh, MakeLens(piece));
        body.lamps.push_back({*piece.lamp, object, GlowOf(*piece.lamp)});
    } else if (piece.mesh) {
        Dress(body, *object, piece.mesh);
    }
    if (piece.textSize.x > 0) body.plates.push_back({object, piece.textSize});
    // Roofs are variants of which one shows, so they don't count towards the size.
    if (piece.mesh && !piece.name.starts_with("Roof"))
        body.bounds.Encapsulate(piece.mesh->bounds.Transformed(Compose(piece.pose.position, piece.pose.rotation)));
}

// The wheel turns about x, so half the mesh's height is the radius and its x size the width: a
// height of 0.62 gives 0.31.
BodyWheel WheelOf(const Object& root, const std::string& end, int axle) {
    const Ref<Object> spinner = root.Find(end + "Wheel");
    const Vec3 size = spinner->Get<MeshRenderer>()->mesh->bounds.Size();
    return {
        root.Find(end + "Axle"), spinner, root.InverseTransformPoint(spinner->Position()), size.y / 2, size.x, axle};
}

}  // namespace

Body BuildBikeBody(Ref<Object> root, Color paint) {
    Body body{.root = root, .materials = MakeFinishes(paint)};
    for (const Piece& piece : The<BikeModel>().pieces) Make(body, piece);
    body.shell = root->Find("MainBody");
    body.rigid = {body.shell};
    root->Add<DetailGroup>();
    body.wheels = {WheelOf(*root, "Front", 0), WheelOf(*root, "Rear", 1)};
    body.cabin = {.seat = root->Find("Saddle"), .eye = root->Find("Eye"), .exit = root->Find("Exit")};
    body.exhausts = {root->Find("LeftTailpipe"), root->Find("RightTailpipe")};
    const std::vector<Ref<Object>> roofs = BikeRoofs(body);
    for (const Ref<Object>& roof : roofs) roof->SetActive(roof == roofs.front());
    return body;
}

// The search ends at the first missing number, so roofs must be numbered from 0 without a gap.
std::vector<Ref<Object>> BikeRoofs(const Body& body) {
    std::vector<Ref<Object>> roofs;
    while (const Ref<Object> roof = body.shell->Find(fmt::format("Roof{}", roofs.size()))) roofs.push_back(roof);
    return roofs;
}

}  // namespace content
