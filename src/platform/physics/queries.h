#pragma once

// Questions to the physical world. They see bodies at their simulated poses, and every change made so far
// but the move of a collider within its body, which waits for the next step.

#include "platform/core/math.h"
#include "platform/scene/layer.h"
#include "platform/scene/ref.h"

namespace platform {

class Collider;
class Rigidbody;

inline constexpr LayerMask kRaycastLayers = LayerMask::AllBut({Layer::IgnoreRaycast});

enum class Triggers { Ignore, Hit };

/// What a query looks at.
struct QueryFilter {
    LayerMask layers = kRaycastLayers;
    Triggers triggers = Triggers::Ignore;
    const Rigidbody* except = nullptr;  ///< its colliders are passed through
};

/// False when nothing was hit.
struct RaycastHit {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// The first hit along a ray. A convex collider that holds the origin is not hit.
RaycastHit Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity, const QueryFilter& filter = {});
/// The first hit of a moving sphere; `distance` is how far its centre got.
RaycastHit SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, const QueryFilter& filter = {});
/// Whether a sphere touches anything.
bool CheckSphere(Vec3 center, float radius, const QueryFilter& filter = {});

}  // namespace platform
