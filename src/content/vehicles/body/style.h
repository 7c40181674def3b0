#pragma once

// A body style, read from data/bodies/ and scaled to one vehicle. docs/bodies.md describes the files.
// Whatever comes in pairs is given for the right side.

#include <optional>

#include "content/vehicles/body.h"
#include "content/vehicles/body/volume.h"

namespace platform {
class DataNode;
}

namespace content {

struct Span {
    float from = 0, to = 0;

    float Middle() const { return (from + to) / 2; }
    float Size() const { return to - from; }
    bool Holds(float value) const { return value >= from && value <= to; }
};

/// A convex figure laid on the skin.
struct Marking {
    Projection view = Projection::Front;
    Outline corners;
    float radius = 0;  ///< of its corners
    float reach = 0;   ///< how far from the outermost point of the body it may wrap round
};

struct LampStyle {
    LampKind kind;  ///< TurnRight stands for both indicators
    Marking place;
    int bowls = 0;  ///< round reflectors behind a clear cover; with none, the lens is ribbed and coloured
};

/// A vent, flap, rubbing strip or the like.
struct Feature {
    enum class Kind { Plate, Seam, Vent, Swell } kind;
    Marking place;
    Coat coat;
    float lift = 0;
    bool paired = true;
};

/// A rounded box that is no part of the skin: a chassis rail, a tank, a cargo box.
struct Block {
    Vec3 center, size;
    float radius = 0;
    Coat coat;
};

/// What lies between two z, within a half width of the centre line and above a height.
struct Opening {
    Span along;
    float halfWidth = 0;
    float above = 0;
    float floor = 0;  ///< height of the bottom of the bay under it; 0 when it opens into the cabin
};

struct WheelStyle {
    std::vector<float> axles;  ///< z, from the front back
    float radius = 0, width = 0, rimRadius = 0;
    float x = 0;  ///< of the wheels' centres
    int spokes = 0;
    float archGap = 0;
    float archSquareness = 0;  ///< 0 is round, 1 nearly square
    float flare = 0;
    Coat archCoat;
    float rearScale = 1;  ///< of wheels that stand outside the body, as a tractor's do

    float ScaleOf(int axle) const { return axle == 0 ? 1 : rearScale; }
};

struct WindowStyle {
    Span levels;
    float frontPillar = 0, rearPillar = 0;   ///< widths, seen from the side
    float screenPillar = 0, backPillar = 0;  ///< widths, seen from the ends
    std::optional<float> end;                ///< z behind which the side has no glass
    std::vector<Vec2> posts;                 ///< z and width of each post between side panes
    float radius = 0;
    bool rearWindow = true;
    Coat surround;
};

struct BumperStyle {
    float y = 0, height = 0, depth = 0;
    float reach = 0;  ///< how far it wraps along the sides
    Coat coat, strip;
    float plateY = 0;
};

struct GrilleStyle {
    Marking place;
    int slats = 0;
    Coat coat, surround;
};

struct CabinStyle {
    Vec3 hip;                       ///< of the front passenger
    std::optional<float> rearSeat;  ///< z of the rear passengers' hips
    bool shelf = false;
    Color upholstery, trim, headliner;
};

struct BodyStyle {
    /// Throws DataError.
    static BodyStyle Read(const BodySpec& spec);

    float length = 0, width = 0, height = 0;
    float floor = 0;  ///< height of the underside
    Volume tub, canopy;
    WheelStyle wheels;
    WindowStyle windows;
    std::vector<Span> doors;  ///< along z, the front one first
    float sill = 0;           ///< height of the doors' lower edge
    Coat handles, mirrors;
    std::optional<Opening> hood, trunk, bed;
    BumperStyle frontBumper, rearBumper;
    GrilleStyle grille;
    std::vector<LampStyle> lamps;
    std::vector<Feature> features;
    std::vector<Block> blocks;
    std::vector<float> exhausts;  ///< x of each tailpipe
    CabinStyle cabin;
};

}  // namespace content
