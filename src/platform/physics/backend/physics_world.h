#pragma once

#include "platform/physics/backend/contact_reporter.h"
#include "platform/physics/backend/space.h"
#include "platform/scene/engine.h"

namespace platform::simulation {

class JointLink;
class Tyre;

/// Runs the physics step. Changes to the scene are only noted as they happen, and taken up together by `Sync`.
class PhysicsWorld final : public Service {
public:
    void Add(Body& body);
    void Remove(Body& body);
    void Queue(Ref<Collider> collider) { queue.push_back(collider); }
    /// Some body has been moved or has a new shape.
    void NoteChangedBody() { bodyChanged = true; }
    /// Bodies or wheels have come, gone or found new parents.
    void NoteChangedTree() { treeChanged = true; }

    /// Costs next to nothing when nothing has changed.
    void Sync();
    /// Writes the bodies' poses to their objects.
    void ShowBodies(float fraction);
    /// How far from the step before to the last the objects stand now.
    static float ShownFraction() { return Time().inPhysicsStep ? 1 : Time().stepFraction; }

    Space space;
    std::vector<Tyre*> tyres;
    std::vector<JointLink*> joints;
    std::vector<Collider*> characters;

private:
    void BeforeStep() override;
    void Step() override;
    void AfterSteps() override;

    void Regroup();
    void Simulate();
    void BreakJoints();

    std::vector<Body*> bodies;  ///< each after those above it
    std::vector<Ref<Collider>> queue;
    ContactReporter contacts;
    bool bodyChanged = false;
    bool treeChanged = false;
};

}  // namespace platform::simulation
