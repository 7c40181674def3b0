/*
 * Keeps the simulated bodies and the scene's objects in agreement around each physics step.
 * Changes raise a flag or join a queue until `Sync` takes them up: it regroups first, then reads
 * the objects, installs queued colliders and rebuilds. `Step` syncs, simulates and shows the
 * result, and only then gathers contacts, breaks joints and reports. Regrouping sorts `bodies` by
 * depth, so loops over it meet a parent before its children.
 */
#include "platform/physics/backend/physics_world.h"

#include "platform/physics/backend/body.h"
#include "platform/physics/backend/fast_bodies.h"
#include "platform/physics/backend/fixture.h"
#include "platform/physics/backend/joint_link.h"
#include "platform/physics/backend/tyre.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

namespace platform::simulation {
namespace {

// A root counts 0, its child 1, a grandchild 2; plain objects between two bodies count too.
int Depth(const Object& object) { return object.Parent() ? 1 + Depth(*object.Parent()) : 0; }

}  // namespace

void PhysicsWorld::Add(Body& body) {
    bodies.push_back(&body);
    body.rigid.setWorldTransform(ToBullet(body.GetPose()));
    space.dynamics.addRigidBody(&body.rigid);
    NoteChangedTree();
}

void PhysicsWorld::Remove(Body& body) {
    for (JointLink* joint : joints)
        if (joint->Holds(body)) joint->Release();
    // Needs the broad phase handle, which `removeRigidBody` destroys, so the neighbours are woken
    // first.
    space.WakeAround(body.rigid);
    space.dynamics.removeRigidBody(&body.rigid);
    std::erase(bodies, &body);
    NoteChangedTree();
}

void PhysicsWorld::Sync() {
    if (std::exchange(treeChanged, false)) Regroup();
    if (bodyChanged)
        for (Body* body : bodies) body->ReadObject();
    for (const Ref<Collider>& collider : queue)
        if (collider) Fixture::Of(*collider).Install();
    queue.clear();
    if (std::exchange(bodyChanged, false))
        for (Body* body : bodies) body->Rebuild();
}

void PhysicsWorld::Regroup() {
    for (Body* body : bodies) {
        body->depth = Depth(body->Owner());
        body->tyres.clear();
    }
    std::ranges::stable_sort(bodies, {}, &Body::depth);
    for (Tyre* tyre : tyres)
        if (const Ref<Rigidbody> carrier = tyre->wheel.AttachedBody()) Body::Of(*carrier).tyres.push_back(tyre);
}

void PhysicsWorld::ShowBodies(float fraction) {
    // Must come first: the flag is cleared at the end, and a change not yet taken up would be lost
    // with it.
    Sync();
    std::vector<Pose> stances;
    for (const Collider* character : characters) stances.push_back(character->Owner().GetPose());
    for (Body* body : bodies) body->Show(fraction);
    // Moving a body's object can carry a character below it along, so characters are put back
    // where they stood. One that was only turned is left alone, as positions alone are compared.
    for (std::size_t i = 0; i < stances.size(); ++i) {
        Object& character = characters[i]->Owner();
        if (character.Position() != stances[i].position) character.SetPose(stances[i]);
    }
    bodyChanged = false;  // by nobody but us
}

void PhysicsWorld::BeforeStep() {
    ShowBodies(1);
    for (Body* body : bodies) body->RememberPose();
}

void PhysicsWorld::Step() {
    Sync();
    for (Body* body : bodies) body->ReadSettings();
    Sync();
    Simulate();
    ShowBodies(1);
    contacts.Gather(space);
    BreakJoints();
    contacts.Report();
}

void PhysicsWorld::AfterSteps() { ShowBodies(Time().stepFraction); }

void PhysicsWorld::Simulate() {
    for (Body* body : bodies) FindGround(*body);
    for (Body* body : bodies) body->ApplyForces();
    for (Body* body : bodies) SolveWheels(*body);
    for (Body* body : bodies) body->HandOver();
    for (JointLink* joint : joints) joint->Prepare();
    space.Step();
    for (Body* body : bodies) body->TakeBack();
    for (Body* body : bodies) StopAtObstacles(*body, space);
}

void PhysicsWorld::BreakJoints() {
    // Held as `Ref`s because a handler called for one joint may destroy another, which then reads
    // as null and is skipped.
    std::vector<Ref<Joint>> broken;
    for (JointLink* link : joints)
        if (link->Overloaded()) broken.push_back(&link->joint);
    for (const Ref<Joint>& joint : broken) {
        if (!joint) continue;
        Object& owner = joint->Owner();
        joint->DestroyNow();
        owner.Send(&Component::OnJointBreak);
    }
}

}  // namespace platform::simulation
