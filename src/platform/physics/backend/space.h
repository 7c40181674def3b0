#pragma once

#include <functional>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "platform/physics/backend/presence.h"

namespace platform::simulation {

/// Bullet's world, set up for us. Forces, damping and kinematic moves are ours to apply.
class Space {
public:
    Space();

    void Step();

    /// Enters or moves an object that is no body. It goes into the broad phase alone, so no step ever visits it.
    void Put(btCollisionObject& object, const btTransform& transform);
    void Take(btCollisionObject& object);
    /// Drops the contacts that an object has, so that they are found afresh.
    void ForgetContacts(btCollisionObject& object);
    void WakeAround(const btCollisionObject& object);

    /// Visits the objects whose bounds reach into `bounds`.
    void ForEachObject(const Bounds& bounds, const std::function<void(const btCollisionObject&)>& visit);

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };
    struct Dynamics : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        using btDiscreteDynamicsWorld::internalSingleStepSimulation;
    };

    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btSequentialImpulseConstraintSolver solver;

public:
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    Dynamics dynamics{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace platform::simulation
