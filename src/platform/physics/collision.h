#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/layer.h"
#include "platform/scene/ref.h"

namespace platform {

class Collider;
class Object;
class Rigidbody;

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< out of the other collider, into the receiver
};

/// Two colliders touching, as one of them sees it. It is sent to the object of that collider's body, or to the
/// collider's own when it has none. In a head-on hit the normals, the impulse and the relative velocity all point
/// into the receiver.
struct Collision {
    Ref<Collider> collider;    ///< the other one
    Ref<Rigidbody> rigidbody;  ///< the other's body, if it has one
    Ref<Object> object;        ///< the object of the other's body, or else of the other collider
    Ref<Collider> ownCollider;
    std::vector<ContactPoint> contacts;  ///< hardest first; none on exit
    Vec3 impulse;                        ///< what the receiver got in this step, in newton seconds
    Vec3 relativeVelocity;               ///< the other's velocity less the receiver's, before the step
};

/// Whether things on these layers collide, set off each other's triggers and carry each other's wheels.
bool LayersCollide(Layer a, Layer b);

}  // namespace platform
