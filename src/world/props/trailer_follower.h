#pragma once

#include "platform/prelude.h"

/// Trails a pivot of a truck at the distance it stood from it at the start, easing after it and turning to the
/// truck's heading.
class TrailerFollower : public Component {
public:
    Ref<Object> truck, pivotPoint;
    float followSpeed = 5;    ///< the share of the gap closed in a second
    float rotationSpeed = 5;  ///< the same for the turn
    Vec3 offset;              ///< from the pivot, in world axes; taken at the start

private:
    void Start() override;
    void LateUpdate() override;
};

/// Turns its object to face a target, and then by a fixed offset: an arrow that points the way.
class Yon : public Component {
public:
    Ref<Object> target;
    Vec3 rotationOffset;  ///< Euler degrees

private:
    void Update() override;
};
