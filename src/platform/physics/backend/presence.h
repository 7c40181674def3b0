#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/backend/shape.h"
#include "platform/scene/layer.h"
#include "platform/scene/ref.h"

namespace platform {
class Collider;
}

namespace platform::simulation {

class Body;

/// One collider's geometry, placed within a collision object.
struct Part {
    Ref<Collider> collider;
    std::shared_ptr<btCollisionShape> geometry;
    btTransform local = btTransform::getIdentity();
};

/// What a collision object stands for: a body with its solid colliders, or one collider on its own.
struct Presence {
    enum Kind { kSolid, kTrigger, kCharacter };

    Kind kind = kSolid;
    Layer layer{};
    Body* body = nullptr;  ///< that it is, or that carries it
    std::vector<Part> parts;

    static const Presence& Of(const btCollisionObject& object) {
        return *static_cast<const Presence*>(object.getUserPointer());
    }
    static const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
        return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
    }
    bool Moves() const { return body || kind == kCharacter; }
};

}  // namespace platform::simulation
