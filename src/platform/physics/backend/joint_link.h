#pragma once

#include <memory>
#include <vector>

#include "platform/physics/joint.h"

namespace platform::simulation {

class Body;

/// A joint's side of the simulation: it tells the solver, for each step, how the two bodies may move.
class JointLink {
public:
    explicit JointLink(Joint& joint);
    ~JointLink();

    /// Before a step: takes hold of the two bodies once both are there, and writes the step's rows.
    void Prepare();
    /// After a step: whether it carried more than it can bear.
    bool Overloaded() const;
    bool Holds(const Body& body) const { return &body == own || &body == other; }
    void Release();

    Joint& joint;

private:
    class Constraint;

    bool TakeHold();
    void HoldAnchors(const Joint::Freedom& freedom, Quat frame);
    void HoldAngles(const Joint::Freedom& freedom, Quat ownFrame, Quat otherFrame);
    void LimitAngle(Vec3 axis, float room, float bounciness);
    void PullSpring(Vec3 axis, float angle, const JointSpring& spring);
    void AddLinearRow(Vec3 direction, float speed, float leastImpulse);
    void AddAngularRow(Vec3 axis, float speed, float leastImpulse, float mostImpulse = kInfinity);

    std::unique_ptr<Constraint> constraint;
    Body* own = nullptr;
    Body* other = nullptr;
    Vec3 ownArm;  ///< from each centre of mass to the anchor
    Vec3 otherArm;
};

}  // namespace platform::simulation
