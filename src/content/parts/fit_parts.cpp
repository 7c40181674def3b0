/*
 * Gives a vehicle an object for each variant of each kind of part it can carry. AddParts walks the
 * table of kinds, MountsOf finds the places for each, and Offer hangs hidden objects there and
 * enters them in the slot. A mesh is made no sooner than its object wakes: LatePart asks
 * PartMeshes, which keeps what MakeMesh has drawn. The slots must be filled before they are
 * counted or handed to the part items.
 */
#include "content/parts/fit_parts.h"

#include <map>
#include <span>
#include <variant>

#include "content/parts/exhaust_outlets.h"
#include "content/parts/part_range.h"
#include "content/parts/tailoring.h"
#include "content/vehicles/body/model.h"
#include "garage/parts/part_items.h"
#include "garage/parts/part_slots.h"
#include "garage/parts/part_views.h"
#include "platform/render/detail_group.h"

namespace content {
namespace {

/// What a part that replaces nothing is fastened to.
enum class Carrier { Body, Cabin, Roof, Hood, Trunk, FrontDoors, Doors };

// The mount says whether a part replaces a piece of the body or is added to a carrier. Without a
// tailor, the design's solids are all that is drawn.
struct PartKind {
    ItemType type;
    std::variant<Fitting, Carrier> mount;
    void (*tailor)(MeshBuilder&, const Commission&) = nullptr;
    Symmetry symmetry = Symmetry::Whole;
};

// A kind without a row here gets no variants. Both bumpers share a tailor, which tells them apart
// by the mount's position.
constexpr PartKind kKinds[]{
    {ItemType::Ring, Fitting::Rim, TailorRim, Symmetry::Pair},
    {ItemType::FrontBumper, Fitting::FrontBumper, TailorBumper},
    {ItemType::RearBumper, Fitting::RearBumper, TailorBumper},
    {ItemType::FrontPanjur, Fitting::Grille, TailorGrille},
    {ItemType::far, Fitting::Headlamp, TailorHeadlamp, Symmetry::Pair},
    {ItemType::Ayna, Fitting::Mirror, nullptr, Symmetry::Pair},
    {ItemType::Egzoz, Fitting::Exhaust, TailorExhaust},
    {ItemType::Koltuk, Fitting::Seats, nullptr, Symmetry::Half},
    {ItemType::Steer, Fitting::SteeringWheel},
    {ItemType::Vites, Fitting::GearKnob},
    {ItemType::Teyip, Fitting::TapeDeck},
    {ItemType::Roof, Carrier::Roof, TailorRoof},
    {ItemType::Spoiler, Carrier::Trunk, TailorSpoiler},
    {ItemType::FrontKaput, Carrier::Hood, TailorHood},
    {ItemType::Karlik, Carrier::Body, TailorMudFlaps, Symmetry::Half},
    {ItemType::önAnten, Carrier::Body},
    {ItemType::arkaAnten, Carrier::Body},
    {ItemType::yanCam, Carrier::Doors, TailorSideWindow, Symmetry::Pair},
    {ItemType::IcHoparlor, Carrier::FrontDoors, nullptr, Symmetry::Pair},
    {ItemType::ArkaHoparlor, Carrier::Cabin, TailorSpeakerBox, Symmetry::Half},
    {ItemType::paspas, Carrier::Cabin, nullptr, Symmetry::Half},
    {ItemType::Gogus, Carrier::Cabin},
    {ItemType::Saat, Carrier::Cabin},
    {ItemType::Saat1, Carrier::Cabin},
    {ItemType::Saat2, Carrier::Cabin},
};

/// One of the places on one vehicle where a kind of part goes.
struct Socket {
    // Refers into kKinds, which lasts as long as the program, so a socket may outlive AddParts.
    const PartKind& kind;
    // Counts the places of one kind on one body, and so keeps the left and right meshes apart in
    // PartMeshes.
    int number;
    Pose rest;  ///< in the body's space
    std::shared_ptr<const BodyShape> shape;
    // In the order of the mesh's submeshes, the body's first and neon last.
    std::vector<MaterialPtr> materials;
};

MeshPtr MakeMesh(const Socket& socket, int variant) {
    const PartKind& kind = socket.kind;
    // Pairs are designed for the right. For a left mount at x -0.75 the tailor is told 0.75, and
    // the frame with scale -1 below takes a point drawn at 0.8 to -0.8.
    const bool left = kind.symmetry == Symmetry::Pair && socket.rest.position.x < 0;
    const Commission job{*socket.shape, DesignOf(kind.type, variant),
                         left ? Opposite(socket.rest.position) : socket.rest.position};
    MeshBuilder m;
    const auto draw = [&] {
        // The tailor draws in the body's space, before the part's own frame is opened; the plain
        // solids are drawn within that frame.
        if (kind.tailor) kind.tailor(m, job);
        const auto place = m.At(PlaceOf(kind.type, job.shape));
        DrawSolids(m, job.design["solids"]);
    };
    // This must be open before draw runs, so that the frames opened there nest inside it.
    const auto side = m.At({}, {}, {left ? -1 : 1, 1, 1});
    kind.symmetry == Symmetry::Half ? void(m.Mirrored(draw)) : draw();
    return Mounted(job.shape, *m.Finish(kNeon + 1), socket.rest);
}

// Vehicles that share one BodyShape object also share its meshes. The key compares the pointer, so
// an equal shape built separately gets its own. The key also keeps the shape alive.
class PartMeshes : public Service {
public:
    const MeshPtr& Of(const Socket& socket, int variant) {
        // A map's entries do not move when others are added, so the returned reference stays
        // valid. If MakeMesh throws, the entry stays null and the next call tries again.
        MeshPtr& mesh = meshes[{socket.shape, socket.kind.type, socket.number, variant}];
        if (!mesh) mesh = MakeMesh(socket, variant);
        return mesh;
    }

    const MaterialPtr neon = MakeMaterial({.unlit = true});

private:
    std::map<std::tuple<std::shared_ptr<const BodyShape>, ItemType, int, int>, MeshPtr> meshes;
};

/// Draws a variant, from when its object is first shown.
class LatePart : public Component {
public:
    LatePart(std::shared_ptr<const Socket> socket, int variant) : socket(std::move(socket)), variant(variant) {}

private:
    void Awake() override {
        const MeshPtr& mesh = The<PartMeshes>().Of(*socket, variant);
        // A tailor may draw nothing, as the speaker box does on some bodies; the variant then
        // exists but shows nothing.
        if (mesh->vertices.empty()) return;
        // These change the silhouette, so they stay when a stand-in takes the body's place, and cast their own shadow.
        if (socket->kind.type == ItemType::Roof || socket->kind.type == ItemType::Spoiler) Owner().Add<DetailGroup>();
        AddMesh(Owner(), mesh, socket->materials);
    }

    std::shared_ptr<const Socket> socket;
    int variant;
};

std::vector<Ref<Object>> CarriersOf(Carrier carrier, const Body& body, const Yeni_Modifiye& parts) {
    // A body without that panel as a separate object carries the part on its root.
    const auto orRoot = [&](Panel panel) { return body[panel].object ? body[panel].object : body.root; };
    if (carrier == Carrier::Body) return {body.root};
    if (carrier == Carrier::Cabin) return {body.cabin.seat->Parent()};
    // AddParts has to create this object before it looks for mounts.
    if (carrier == Carrier::Roof) return {parts.SanrufParent};
    if (carrier == Carrier::Hood) return {orRoot(Panel::Hood)};
    if (carrier == Carrier::Trunk) return {orRoot(Panel::Trunk)};
    std::vector<Ref<Object>> doors;
    // Relies on the doors coming first among the panels, the front pair before the rear. Missing
    // doors are skipped, so a body may yield no mounts at all.
    for (const HingedPanel& door : std::span(body.panels).first(carrier == Carrier::Doors ? 4 : 2))
        if (door.object) doors.push_back(door.object);
    return doors;
}

std::vector<FittedPiece> MountsOf(const PartKind& kind, const Body& body, const Yeni_Modifiye& parts) {
    std::vector<FittedPiece> mounts;
    if (const Fitting* fitting = std::get_if<Fitting>(&kind.mount)) {
        for (const FittedPiece& piece : body.fittings)
            if (piece.kind == *fitting) mounts.push_back(piece);
    } else {
        // Nothing is replaced here, so an empty child stands in as the stock piece and variant 0
        // still has an object.
        for (const Ref<Object>& carrier : CarriersOf(std::get<Carrier>(kind.mount), body, parts))
            mounts.push_back(
                {.mount = carrier, .stock = carrier->AddChild(fmt::format("No {}", InfoOf(kind.type).name))});
    }
    return mounts;
}

/// From the local poses, so that it does not depend on where in the world the vehicle is made.
Pose RestOf(const Object& object, const Object& root) {
    // Ends at the root, which must therefore be among the object's ancestors. Without rotations, a
    // piece at x 0.5 on a panel at z 1 rests at (0.5, 0, 1).
    if (&object == &root) return {};
    const Pose parent = RestOf(*object.Parent(), root);
    return {parent.position + parent.rotation * object.LocalPosition(), parent.rotation * object.LocalRotation()};
}

// Runs once for each place, so one id in a slot gathers an object from each, such as all four
// rims.
void Offer(Variants& slot, const Body& body, const FittedPiece& place, const std::shared_ptr<const Socket>& socket) {
    const std::vector<PartOffer>& offers = RangeOf(socket->kind.type).variants;
    slot.Add(0, place.stock);
    for (int id = 1; id < std::ssize(offers); ++id) {
        const Ref<Object> object = place.mount->AddChild(offers[id].name);
        // Must come before LatePart is added, or the mesh would be made at once.
        object->SetActive(false);
        object->Add<LatePart>(socket, id);
        if (socket->kind.type == ItemType::Egzoz) LeadExhaustThrough(*object, body, id);
        slot.Add(id, object);
    }
}

PartView ViewOf(ItemType type, const BodyShape& shape) {
    const PartRange& range = RangeOf(type);
    // Aims at the origin of the part's frame, raised by the range's rise. From outside, wide
    // bodies push the camera back: at width 2.04 a distance of 5 becomes 6, while below 1.7 it
    // stays 5.
    return {Vec3{PlaceOf(type, shape)[3]} + kUp * range.rise, Euler(-range.elevation, range.bearing, 0) * kForward,
            range.distance * (range.inside ? 1 : std::max(1.f, shape.style.width / 1.7f)), range.inside};
}

void CountOptions(Yeni_Modifiye& parts) {
    parts.jantSayi = parts.slots[ItemType::Ring].Count();
    parts.spoilerSayi = parts.slots[ItemType::Spoiler].Count();
    parts.kaputSayi = parts.slots[ItemType::FrontKaput].Count();
    parts.frontPanjurSayi = parts.slots[ItemType::FrontPanjur].Count();
    parts.KarlikSayi = parts.slots[ItemType::Karlik].Count();
    parts.AynaSayi = parts.slots[ItemType::Ayna].Count();
}

/// Each holds the same variants as the car's slot of its kind.
template <class... Items>
void AddItems(Yeni_Modifiye& parts) {
    // T_IcHoparlor is not among these, as AddParts fills its variants directly.
    for (const Ref<PartItem>& item : {Ref<PartItem>(parts.Owner().Add<Items>())...}) {
        item->carID = parts.carID;
        item->variants = parts.slots[item->type];
    }
}

}  // namespace

void AddParts(const Body& body, Yeni_Modifiye& parts) {
    const Ref<T_IcHoparlor> speakers = body.root->Add<T_IcHoparlor>();
    speakers->carID = parts.carID;
    parts.SanrufParent = body.root->AddChild("Roof parts");
    std::vector<MaterialPtr> materials = body.materials;
    // Has to follow the body's own materials, because neon is the submesh after theirs.
    materials.push_back(The<PartMeshes>().neon);

    for (const PartKind& kind : kKinds) {
        // The door speakers go to their own component, on the body's root, instead of a slot of
        // the car.
        Variants& slot = kind.type == speakers->type ? speakers->variants : parts.slots[kind.type];
        for (int number = 0; const FittedPiece& place : MountsOf(kind, body, parts))
            Offer(slot, body, place,
                  std::make_shared<Socket>(kind, number++, RestOf(*place.mount, *body.root), body.shape, materials));
    }
    AddItems<T_FrontBumper, T_RearBumper, T_FrontKaput, T_FrontPanjur, T_Roof, T_Spoiler, T_Egzoz, T_Koltuk, T_Steer,
             T_Saat, T_Teyip, T_ArkaHoparlor, T_Rings>(parts);
    CountOptions(parts);
    const Ref<PartViews> shop = body.root->Add<PartViews>();
    // Goes by kParts, so a part with no row in kKinds gets a view too.
    for (const PartInfo& part : kParts) shop->views[part.type] = ViewOf(part.type, *body.shape);
}

}  // namespace content
