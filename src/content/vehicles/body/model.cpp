#include "content/vehicles/body/model.h"

#include <utility>

#include "platform/core/parallel.h"

namespace content {
namespace {

/// The picture is the body unfolded from above: the nose at its left, the roof across its middle.
Vec2 SkinCoordinates(const BodyShape& shape, Vec3 point) {
    // `along` runs from -1 at the tail to 1 at the nose, and its ninth power matters only near the
    // ends: halfway to the nose it is 0.002. There it spreads the upright faces, so the nose goes
    // from 0.08 at roof height to 0.025 at half height.
    const float along = 2 * point.z / shape.style.length, atEnd = Square(Square(Square(along))) * along;
    const float drop = Clamp01(1 - point.y / shape.style.height);
    // The added 0.05 keeps the angle below a quarter turn, so the sides stay within the picture.
    const float around = std::atan2(point.x, std::max(point.y - shape.style.floor, 0.f) + 0.05f);
    return {0.5f - along * 0.42f - atEnd * drop * 0.11f, 0.5f - around / kPi};
}

MeshPtr Reflected(const Mesh& mesh, bool withOriginal) {
    MeshBuilder m;
    // The original must go in before the mirroring frame opens, or it would be reflected too.
    if (withOriginal) m.Append(mesh);
    const auto mirror = m.At({}, {}, {-1, 1, 1});
    return m.Append(mesh).Finish();
}

Piece LeftOf(Piece piece) {
    const Quat turn = piece.pose.rotation;
    // Reflecting a rotation across x keeps w and x and negates y and z. The opening angle and side
    // flip as well, so that a left door swings outwards like the right one.
    piece.pose = {Opposite(piece.pose.position), Quat{turn.w, turn.x, -turn.y, -turn.z}};
    piece.mesh = Reflected(*piece.mesh, false);
    piece.openAngle *= -1;
    piece.openSide.x *= -1;
    if (piece.lamp == LampKind::TurnRight) piece.lamp = LampKind::TurnLeft;
    return piece;
}

std::vector<Piece> Assemble(const BodyShape& shape) {
    Assembly car(shape);
    for (auto stage : {AddPanels, AddFittings, AddWheels, AddCabin, AddEngine}) stage(car);
    return car.Finish();
}

/// Trim, chrome and lenses all become matt, which leaves few draw calls. Without `whole`, the wheels and lamps are
/// left out.
MeshPtr Merged(const std::vector<Piece>& pieces, bool whole) {
    MeshBuilder m;
    for (const Piece& piece : pieces) {
        if (!piece.mesh || (!whole && !InMiddleStandIn(pieces, piece))) continue;
        // Meshes are stored relative to their poses, so each is put back in its place on the body
        // here.
        const auto placed = m.At(piece.pose);
        if (piece.lamp) {
            m.Use(kMatte, LensOf(*piece.lamp)).Append(*piece.mesh, false);
        } else {
            m.Tint(kWhite).Append(*piece.mesh);
        }
    }
    const MeshPtr mesh = m.Finish(kFinishCount);
    // The index lists can move because the submeshes share one vertex array; the emptied ones keep
    // their slots.
    for (Finish finish : {kGloss, kChrome, kGlow})
        std::ranges::move(std::exchange(mesh->submeshes[finish], {}), std::back_inserter(mesh->submeshes[kMatte]));
    return mesh;
}

/// A hull through a volume's outline at a few levels; the second reaches further by `pad` at the front and rear.
MeshPtr HullOf(const Volume& volume, const std::vector<float>& levels, Vec2 pad) {
    std::vector<Path> rings;
    for (float level : levels) {
        const Path half = volume.Ring(level, Detail::Far);
        Path& ring = rings.emplace_back(half.begin() + 1, half.end() - 1);
        // The other half is added mirrored and in reverse, which closes the ring. Both end points
        // of the half are dropped.
        std::transform(half.rbegin() + 1, half.rend() - 1, std::back_inserter(ring), Opposite);
        if (level == levels[1])
            for (Vec3& point : ring) point.z += point.z > 0 ? pad.x : -pad.y;
    }
    return MeshBuilder{}.Crease(180).Loft(rings, {.capped = true}).Finish();
}

}  // namespace

// Climbs from the piece through its parents, so whatever is mounted on a wheel is left out with
// it. The climb ends at a parent that is not in the list; parents must not form a loop.
bool InMiddleStandIn(const std::vector<Piece>& pieces, const Piece& piece) {
    if (piece.lamp) return false;
    for (const Piece* each = &piece; each;) {
        if (each->name.starts_with("LeftWheel") || each->name.starts_with("RightWheel")) return false;
        const auto parent = std::ranges::find(pieces, each->parent, &Piece::name);
        each = parent == pieces.end() ? nullptr : &*parent;
    }
    return true;
}

MeshBuilder& Assembly::Add(Piece piece) { return drafts.emplace_back(std::move(piece), MeshBuilder{}).second; }

// Splits a fitting into an empty mount and a stock part that hangs on it. The returned builder
// belongs to the stock part, which also takes over the opening side. The mount's fields are read
// before it is moved away.
MeshBuilder& Assembly::AddFitting(Fitting kind, Piece mount) {
    Piece stock{"Stock" + mount.name, mount.name, mount.pose, mount.symmetry, kind};
    stock.openSide = std::exchange(mount.openSide, {});
    Add(std::move(mount));
    return Add(stock);
}

MeshBuilder& Assembly::operator[](std::string_view name) {
    const auto found = std::ranges::find(drafts, name, [](const auto& draft) { return draft.first.name; });
    if (found == drafts.end()) throw std::logic_error(fmt::format("a body has no piece {}", name));
    return found->second;
}

std::vector<Piece> Assembly::Finish() {
    std::vector<Piece> pieces;
    const auto keep = [&](Piece piece, const std::string& side) {
        const auto isParent = [&](const Piece& other) { return other.name == side + piece.parent; };
        // Parents must be added before their children. The right mirror finds "RightFrontDoor"
        // here, while a parent without a side keeps its plain name.
        if (std::ranges::any_of(pieces, isParent)) piece.parent = side + piece.parent;
        piece.name = side + piece.name;
        // Mirroring is done by now, so the left side gets its own half of the picture.
        piece.mesh = piece.mesh->vertices.empty() ? nullptr : Mounted(shape, *piece.mesh, piece.pose);
        pieces.push_back(std::move(piece));
    };
    for (auto& [piece, builder] : drafts) {
        piece.mesh = builder.Finish();
        if (piece.symmetry == Symmetry::Half) piece.mesh = Reflected(*piece.mesh, true);
        if (piece.symmetry == Symmetry::Pair) keep(LeftOf(piece), "Left");
        keep(piece, piece.symmetry == Symmetry::Pair ? "Right" : "");
    }
    return pieces;
}

MeshPtr Mounted(const BodyShape& shape, const Mesh& mesh, Pose pose) {
    const auto mounted = std::make_shared<Mesh>(mesh);
    const Quat back = Inverse(pose.rotation);
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Picture coordinates depend on the place on the body, so they come from the untouched
        // source vertices.
        mounted->uvs[i] = SkinCoordinates(shape, mesh.vertices[i]);
        mounted->vertices[i] = back * (mesh.vertices[i] - pose.position);
        mounted->normals[i] = back * mesh.normals[i];
    }
    mounted->Commit();
    return mounted;
}

BodyModel::BodyModel(const BodySpec& spec) {
    const BodyStyle style = BodyStyle::Read(spec);
    // The jobs write to different members and share just the style, which they only read, so they
    // need no lock.
    ParallelFor(2, [&](int job) {
        if (job == 0) {
            shape = std::make_shared<BodyShape>(style);
            pieces = Assemble(*shape);
        } else {
            middle = Merged(Assemble(BodyShape{style, Detail::Middle}), false);
            far = Merged(Assemble(BodyShape{style, Detail::Far}), true);
        }
    });
    hulls = {HullOf(style.tub, {0.06f, 0.35f, 0.97f}, {style.frontBumper.depth, style.rearBumper.depth}),
             HullOf(style.canopy, {0, 0.97f}, {})};
}

}  // namespace content
