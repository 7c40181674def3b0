#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/mesh.h"
#include "platform/prelude.h"

namespace platform {
class MeshRenderer;
struct Material;
}  // namespace platform

namespace content {

struct BodyShape;

/// Which body to build. A dimension left at 0 is the style's own; all are metres.
struct BodySpec {
    std::string style = "saloon";  ///< names data/bodies/STYLE.toml
    float length = 0;
    float width = 0;
    float height = 0;
    float wheelbase = 0;
    float wheelRadius = 0;
    Color paint = kWhite;  ///< until something paints it
};

/// One material of one renderer.
struct MaterialSlot {
    Ref<MeshRenderer> renderer;
    int index = 0;
};

/// A door or lid. Its object's origin is on the hinge, and it is shut at the identity rotation.
struct HingedPanel {
    Ref<Object> object;  ///< empty when the style has no such panel
    Vec3 axis;
    float openAngle = 0;  ///< degrees about `axis`, of either sign
    Bounds bounds;        ///< in the object's own space

    Quat Opened() const { return AngleAxis(openAngle, axis); }
};

enum class Panel { FrontLeftDoor, FrontRightDoor, RearLeftDoor, RearRightDoor, Hood, Trunk, Count };

struct BodyBumper {
    Ref<Object> object;
    Bounds bounds;  ///< in the object's own space
};

enum class LampKind { Head, Tail, Brake, TurnLeft, TurnRight, Reverse };

/// A lens with a renderer of its own, whose only material (index 0) is its own too. A dark socket stays behind it.
/// The object faces the way the lamp shines.
struct BodyLamp {
    LampKind kind;
    Ref<Object> object;
    Color glow;  ///< the colour of its light
};

/// Where a text goes. Whoever reads it looks along the object's forward axis.
struct TextPlace {
    Ref<Object> object;
    Vec2 size;  ///< metres
};

struct BodyWheel {
    Ref<Object> object;   ///< a child of the root at the wheel's centre, to be raised and steered; has the caliper
    Ref<Object> spinner;  ///< its child with tyre, disc and rim, to be turned about x
    Vec3 position;        ///< of the centre at rest
    float radius = 0;
    float width = 0;
    int axle = 0;  ///< 0 is the front one
};

/// The pieces that a part from the shop replaces.
enum class Fitting {
    FrontBumper,
    RearBumper,
    Grille,
    Hood,
    Headlamp,
    Mirror,
    Rim,
    Exhaust,
    Seats,
    SteeringWheel,
    GearKnob,
    TapeDeck
};

/// A swappable piece: `stock` is the child of `mount` that came with the car, and other variants go beside it.
struct FittedPiece {
    Fitting kind;
    Ref<Object> mount;
    Ref<Object> stock;
};

/// What the driver sits at. The points are empty objects; the driver is on the left.
struct BodyCabin {
    Ref<Object> steeringWheel;  ///< turns about its own z, which points down the column; its parent holds the tilt
    float steeringRadius = 0;
    Ref<Object> speedNeedle;  ///< the needles point straight up at the identity, and turn about their own z
    Ref<Object> revNeedle;
    float needleSweep = 0;  ///< a needle reads zero at Euler(0, 0, sweep / 2) and full at Euler(0, 0, -sweep / 2)
    Ref<Object> seat;       ///< the hip joint
    Ref<Object> eye;
    Ref<Object> throttlePedal;
    Ref<Object> brakePedal;
    Ref<Object> gearKnob;
    Ref<Object> exit;  ///< on the ground beside the driver's door
    TextPlace screen;
};

/// The objects of a built body. Nothing in it has physics or behaviour.
struct Body {
    std::shared_ptr<const BodyShape> shape;  ///< its measurements and surface, for whatever must fit it
    Ref<Object> root;
    Bounds bounds;  ///< without the mirrors

    Ref<Object> shell;
    std::array<HingedPanel, std::size_t(Panel::Count)> panels;
    BodyBumper frontBumper;
    BodyBumper rearBumper;
    std::vector<Ref<Object>> glass;  ///< a pane each
    std::vector<BodyLamp> lamps;
    std::vector<BodyWheel> wheels;  ///< left then right, from the front axle back
    std::vector<FittedPiece> fittings;
    BodyCabin cabin;
    std::vector<Ref<Object>> rigid;  ///< these and all below them should never dent: wheels, cabin
    Ref<MeshRenderer> standIn;       ///< the car from the middle distance, which takes its dents

    std::vector<TextPlace> plates;
    TextPlace frontWindowText;
    TextPlace rearWindowText;
    Ref<Object> engine;
    /// Each faces the way the gas leaves. A single pipe has an inactive twin, for the parts that double it.
    std::vector<Ref<Object>> exhausts;
    Ref<Object> hitch;
    std::vector<MeshPtr> hulls;  ///< convex, in the root's space; shared, so not to be edited

    std::vector<std::shared_ptr<Material>> materials;  ///< this car's own, one for each `Finish`
    std::vector<MaterialSlot> paintSlots;
    std::vector<MaterialSlot> rimSlots;
    std::vector<MaterialSlot> glassSlots;
    std::vector<MaterialSlot> interiorLightSlots;

    const HingedPanel& operator[](Panel panel) const { return panels[std::size_t(panel)]; }
};

/// Builds a body under `root`, whose origin is on the ground under the middle of the car, with +z forward. Meshes are
/// made once for each style and size, and shared. Throws DataError for a faulty style.
Body BuildBody(Ref<Object> root, const BodySpec& spec);

/// Draws a mesh whose submeshes are `Finish`es on one of a body's objects, and enters it in the body's slots.
Ref<MeshRenderer> Dress(Body& body, Object& object, MeshPtr mesh);

}  // namespace content
