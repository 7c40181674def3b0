#pragma once

#include "garage/parts/item_type.h"
#include "platform/prelude.h"

/// How to look at one kind of part, in the vehicle's own space. It suits a field of view of about 45 degrees.
struct PartView {
    Vec3 point;
    Vec3 direction;       ///< from the point towards the camera
    float distance = 0;   ///< metres
    bool inside = false;  ///< the camera is in the cabin, and needs a near plane of a few centimetres

    Pose CameraPose() const { return {point + direction * distance, LookRotation(-direction)}; }
};

/// Where the shop's camera goes for each kind of part of this vehicle.
struct PartViews : Component {
    PerPart<PartView> views;
};
