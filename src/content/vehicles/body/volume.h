#pragma once

#include <functional>

#include "content/vehicles/body/finish.h"
#include "content/vehicles/body/sheet.h"
#include "platform/core/curve.h"

namespace content {

/// A rounded box bent to a set of profiles. A body is two of them: the tub, and the canopy that stands on it.
/// A level is a share of the way from the base (0) to the top (1).
struct Volume {
    float halfWidth = 0;
    Curve plan;     ///< z to a share of the width
    Curve section;  ///< level to a share of the width; each key gets a row of vertices, so close keys make a crease
    Curve front;    ///< level to z, on the centre line
    Curve rear;
    Curve top;  ///< z to y, on the centre line
    std::function<float(float x, float z)> base;
    Curve tuck;          ///< z to how far the foot of the walls is drawn up, as under the overhangs
    float corner = 0;    ///< radius of the four corners, seen from above
    float edge = 0;      ///< radius between the walls and the top; less than `corner`
    float crown = 0;     ///< how much lower the top is at the sides
    float frontBow = 0;  ///< how much further back the front is at the sides
    float rearBow = 0;

    float Height() const;
    float TopAt(float x, float z) const;
    float HalfWidthAt(float level, float z) const { return halfWidth * section.Evaluate(level) * plan.Evaluate(z); }
    /// The middle of the right front (`end` 1) or right rear (`end` -1) corner.
    Vec3 Corner(float end, float level) const;
    /// The right half of the wall at a level, from the rear to the front.
    Path Ring(float level, Detail detail) const;
    /// The right half of the walls and the top.
    Sheet Skin(Detail detail) const;
};

}  // namespace content
