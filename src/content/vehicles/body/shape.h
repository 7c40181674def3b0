#pragma once

#include "content/vehicles/body/style.h"

namespace content {

/// An end of the car, as the sign of its z.
enum End { kRearEnd = -1, kFrontEnd = 1 };

/// Where things are in the cabin, in the body's space.
struct CabinLayout {
    Span along;           ///< from the rear window's foot to the windscreen's
    float halfWidth = 0;  ///< to the door cards
    float floor = 0, belt = 0, roof = 0;
    float dashFace = 0;  ///< z
    Vec3 driverHip;
    Pose steeringWheel;
    float steeringRadius = 0.18f;
    Pose gearKnob;  ///< the top of the lever
    Pose tapeDeck;  ///< the middle of its face, looking into the dash
};

/// A body's measurements and uncut surface: all that is needed to make something fit it. Everything is in the body's
/// space. The skin is whole: it has no arches or windows, and the tub's top runs on under the canopy.
struct BodyShape {
    explicit BodyShape(BodyStyle style, Detail detail = Detail::Close);

    /// The point and normal of the skin that a look meets; past the outline, the nearest towards the middle.
    SkinPoint Probe(Projection view, Vec2 at) const;
    /// A frame on the skin with z along the normal, and y up (from above: forward).
    Pose FrameAt(Projection view, Vec2 at) const;
    /// The part of space that a marking claims.
    Region RegionOf(const Marking& marking) const;
    /// The line round one end of the tub at a height, from `reach` along one side to the same on the other.
    SkinLine Around(End end, float y, float reach) const;
    /// The tub's outermost z.
    float Tip(End end) const { return end == kFrontEnd ? bounds.max.z : bounds.min.z; }

    /// A wheel arch from the side, larger by `margin`; it runs on below the floor.
    Outline Arch(float axle, float margin = 0) const;
    /// x of the wheel wells' inner walls.
    float WellWall() const { return style.wheels.x - style.wheels.width / 2 - 0.1f; }
    /// The foot of the right mirror's stalk.
    Vec3 MirrorFoot() const;
    const BumperStyle& Bumper(End end) const { return end == kFrontEnd ? style.frontBumper : style.rearBumper; }

    BodyStyle style;
    Detail detail;
    Sheet tub, canopy;  ///< the right half of each
    Sheet skin;         ///< both halves of both
    Bounds bounds;      ///< of the skin
    CabinLayout cabin;
};

/// A point with its x reversed.
inline Vec3 Opposite(Vec3 point) { return {-point.x, point.y, point.z}; }

}  // namespace content
