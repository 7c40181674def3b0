#pragma once

#include "platform/scene/object.h"

namespace platform {

/// Puts its object (a camera) behind a target, looking the way the target does, after every LateUpdate.
/// It comes closer rather than pass through a wall, and backs away again gently.
class VirtualCamera : public Component {
public:
    Ref<Object> Follow;
    float distance = 0;    ///< metres behind the target; 0 sees through its eyes
    Vec3 shoulder{0};      ///< added along the target's axes
    float smoothTime = 0;  ///< seconds by which it trails the target's position
    float radius = 0.2f;   ///< metres kept from obstacles
    LayerMask obstacles{Layer::Default, Layer::Vehicle};

private:
    friend class CameraRigs;

    void OnEnable() override;
    void Track();
    /// The share of the way from one point to the other that is free of obstacles.
    float FreeShare(Vec3 from, Vec3 to) const;

    Ref<Object> followed;
    Vec3 pivot;
    Vec3 pivotVelocity;
    float reach = 1;  ///< the share of its full distance at which it stands
};

}  // namespace platform
