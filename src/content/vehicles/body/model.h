#pragma once

#include <deque>

#include "content/shapes/mesh_builder.h"
#include "content/vehicles/body/shape.h"

namespace content {

/// What is drawn into a piece, and how many objects come of it.
enum class Symmetry {
    Whole,  ///< all of it: one object
    Half,   ///< its right half: one object with both
    Pair    ///< the right one: two objects, whose names start with "Left" and "Right"
};

/// The plan of one object of a body.
struct Piece {
    std::string name;
    std::string parent;  ///< the root when empty; of a pair, the one on the same side
    Pose pose;           ///< at rest, in the body's space
    Symmetry symmetry = Symmetry::Whole;

    std::optional<Fitting> fitting;  ///< it is the stock variant, and its parent the mount
    std::optional<LampKind> lamp;
    bool clearLens = false;
    bool pane = false;
    Vec3 hingeAxis;
    float openAngle = 0;
    Vec2 textSize;
    Vec3 openSide{0};  ///< of a piece that shows only through an opening that way; see `MeshRenderer::openSide`
    MeshPtr mesh;      ///< in its own space; none for a mere point
};

/// A body being made. Every piece is drawn where it stands on the car, in the body's space.
class Assembly {
public:
    explicit Assembly(const BodyShape& shape) : shape(shape), style(shape.style) {}

    /// Parents come before their children.
    MeshBuilder& Add(Piece piece);
    /// A mount, with the stock variant under it to draw into.
    MeshBuilder& AddFitting(Fitting kind, Piece mount);
    MeshBuilder& operator[](std::string_view name);
    bool IsClose() const { return shape.detail == Detail::Close; }
    bool IsFar() const { return shape.detail == Detail::Far; }
    /// The pieces with their halves joined and their pairs made two.
    std::vector<Piece> Finish();

    const BodyShape& shape;
    const BodyStyle& style;

private:
    std::deque<std::pair<Piece, MeshBuilder>> drafts;
};

/// All that bodies of one style and size share.
struct BodyModel {
    explicit BodyModel(const BodySpec& spec);

    std::shared_ptr<const BodyShape> shape;
    std::vector<Piece> pieces;
    MeshPtr middle;  ///< the car in one mesh, but for its wheels and lamps
    MeshPtr far;     ///< the whole car in one mesh
    std::vector<MeshPtr> hulls;
};

/// Whether the middle stand-in draws the piece: all but the lamps and what turns with a wheel (hub, tyre, rim).
bool InMiddleStandIn(const std::vector<Piece>& pieces, const Piece& piece);

/// Readies a mesh drawn in the body's space for an object that rests at `pose`: gives it the texture coordinates of
/// the car's skin, and moves it into the object's space.
MeshPtr Mounted(const BodyShape& shape, const Mesh& mesh, Pose pose);
/// A vehicle's own materials, one for each `Finish`, and that of one of its lamps.
std::vector<std::shared_ptr<Material>> MakeFinishes(Color paint);
std::shared_ptr<Material> MakeLens(const Piece& lamp);
Color GlowOf(LampKind kind);
/// The colour of an unlit lens.
Color LensOf(LampKind kind);

inline MeshBuilder& Use(MeshBuilder& m, Coat coat) { return m.Use(coat.finish, coat.color); }

// The stages of making a body. The first adds "Shell" (a half) and "Trim" (a whole), which the others draw into too.
void AddPanels(Assembly& car);
void AddFittings(Assembly& car);
void AddWheels(Assembly& car);
void AddCabin(Assembly& car);
void AddEngine(Assembly& car);

}  // namespace content
