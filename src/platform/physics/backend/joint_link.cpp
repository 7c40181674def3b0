/*
 * Turns a joint's freedoms into solver rows, written anew for each step. Prepare adds a constraint
 * to the space once both bodies are live, then HoldAnchors writes the linear rows and HoldAngles
 * the angular ones, all through `constraint->rows`. Bullet reads the rows during the step and
 * writes the load it applied into `load`, from which Overloaded judges afterwards. Rows work on
 * speeds, so an error in position is turned into a speed that removes it.
 */
#include "platform/physics/backend/joint_link.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "platform/physics/backend/body.h"
#include "platform/physics/backend/physics_world.h"
#include "platform/scene/object.h"

namespace platform::simulation {
namespace {

// An error shrinks by 30% in a step, unless the speed for that is over `kFastestMend`. Mending it
// all at once would turn large errors into violent jerks.
constexpr float kMendRate = 0.3f / kPhysicsStep;  ///< share of an error removed per second
constexpr float kFastestMend = 3;                 ///< m/s, and radians per second
constexpr int kIterations = 30;
constexpr Vec3 kAxes[] = {kRight, kUp, kForward};

float MendSpeed(float error, float rate = kMendRate) { return Clamp(-error * rate, -kFastestMend, kFastestMend); }

/// The least speed away from a limit that is `room` away: it may be reached in this step, but not passed.
float LeastSpeed(float room, float rate = kMendRate) { return room > 0 ? -room / kPhysicsStep : MendSpeed(room, rate); }

/// The turn from the object's axes to the joint's.
Quat AxisFrame(Vec3 axis) {
    const Vec3 x = Normalized(axis) == Vec3{} ? kRight : Normalized(axis);
    // Up is no use as a reference for a nearly vertical x, since projecting it leaves almost
    // nothing to normalize. Forward takes its place there.
    const Vec3 y = Normalized(ProjectOnPlane(std::abs(x.y) > 0.99f ? kForward : kUp, x));
    return glm::quat_cast(glm::mat3(x, y, Cross(x, y)));
}

/// In radians: the twist about x, and the swing about y and z that follows it.
Vec3 TwistAndSwing(Quat turn) {
    // A quaternion and its negative are the same turn, and w >= 0 picks the shorter way. A turn of
    // 350 degrees about x has w = -0.996 and x = 0.087; negated, it gives a twist of -10 degrees.
    if (turn.w < 0) turn = -turn;
    const float twist = 2 * std::atan2(turn.x, turn.w);
    // The turn is the swing times the twist, so undoing the twist on the right leaves the swing.
    const Quat swing = turn * glm::angleAxis(-twist, kRight);
    return {twist, 2 * std::atan2(swing.y, swing.w), 2 * std::atan2(swing.z, swing.w)};
}

Vec3 WorldPoint(const Body& body, Vec3 local) {
    return body.GetPose().position + body.GetPose().rotation * (body.Owner().Scale() * local);
}

}  // namespace

/// Hands Bullet a list of rows. Each asks for a speed of the first body against the second, within an impulse.
class JointLink::Constraint : public btTypedConstraint {
public:
    struct Row {
        Vec3 linear, ownAngular, otherAngular;
        float speed, leastImpulse, mostImpulse;
    };

    Constraint(btRigidBody& a, btRigidBody& b) : btTypedConstraint(D6_CONSTRAINT_TYPE, a, b) {
        // The solver fills `load` only because it is registered here, and Overloaded depends on
        // it.
        setJointFeedback(&load);
        setOverrideNumSolverIterations(kIterations);
    }

    std::vector<Row> rows;
    btJointFeedback load{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};

private:
    // Bullet sets aside this many rows before it calls getInfo2, so the list must not change
    // between the two calls.
    void getInfo1(btConstraintInfo1* info) override { *info = {static_cast<int>(rows.size()), 0}; }
    void getInfo2(btConstraintInfo2* info) override {
        // The solver's rows lie `rowskip` floats apart, so the index moves on by that and not by
        // the three floats written.
        for (int at = 0; const Row& row : rows) {
            for (int i = 0; i < 3; ++i) {
                info->m_J1linearAxis[at + i] = row.linear[i];
                // The opposite signs make the row measure the first body's speed minus the
                // second's.
                info->m_J2linearAxis[at + i] = -row.linear[i];
                info->m_J1angularAxis[at + i] = row.ownAngular[i];
                info->m_J2angularAxis[at + i] = -row.otherAngular[i];
            }
            info->m_constraintError[at] = row.speed;
            info->m_lowerLimit[at] = row.leastImpulse;
            info->m_upperLimit[at] = row.mostImpulse;
            at += info->rowskip;
        }
    }
    // The base class demands both parameter methods. There is nothing to tune here, as the rows
    // hold all the settings.
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }
};

JointLink::JointLink(Joint& joint) : joint(joint) {}
// Defined here because `unique_ptr` needs the complete Constraint to delete it. It does not take
// the constraint out of the space, so Release has to come first.
JointLink::~JointLink() = default;

// While a body is missing or not live this returns false and changes nothing, and the next Prepare
// tries again.
bool JointLink::TakeHold() {
    if (constraint) return true;
    if (!joint.connectedBody || !joint.connectedBody->IsLive()) return false;
    const Ref<Rigidbody> rigidbody = joint.Owner().Get<Rigidbody>();
    if (!rigidbody || !rigidbody->IsLive() || rigidbody == joint.connectedBody) return false;
    own = &Body::Of(*rigidbody);
    other = &Body::Of(*joint.connectedBody);
    constraint = std::make_unique<Constraint>(own->rigid, other->rigid);
    // `true` stops the two linked bodies from colliding with each other.
    The<PhysicsWorld>().space.dynamics.addConstraint(constraint.get(), true);
    The<PhysicsWorld>().space.ForgetContacts(own->rigid);
    own->rigid.activate();
    return true;
}

void JointLink::Release() {
    if (!constraint) return;
    // The space holds a plain pointer, so the constraint is removed there before it is destroyed.
    // Both bodies are woken, or a sleeping one would stay hanging where the joint had held it.
    The<PhysicsWorld>().space.dynamics.removeConstraint(constraint.get());
    own->rigid.activate();
    other->rigid.activate();
    constraint.reset();
    own = other = nullptr;
}

void JointLink::Prepare() {
    if (!TakeHold()) return;
    constraint->rows.clear();
    // Two kinematic bodies cannot give way, so their joint is switched off and Overloaded reports
    // false for it.
    constraint->setEnabled(!own->settings.isKinematic || !other->settings.isKinematic);
    // A sleeping body would not follow a kinematic one that starts to move.
    if (other->settings.isKinematic && other->settings.velocity != Vec3{}) own->rigid.activate();

    const Joint::Freedom freedom = joint.Allowed();
    const Quat frame = AxisFrame(joint.axis);
    // This is where the joint's axes on the own body would point at rest, so the angles between
    // the two frames are zero there.
    const Quat otherFrame = other->GetPose().rotation * joint.restRotation * frame;
    // Goes first, because it works out `ownArm`, which PullSpring uses in HoldAngles.
    HoldAnchors(freedom, otherFrame);
    HoldAngles(freedom, own->GetPose().rotation * frame, otherFrame);
}

bool JointLink::Overloaded() const {
    if (!constraint || !constraint->isEnabled()) return false;
    const Vec3 force = FromBullet(constraint->load.m_appliedForceBodyA);
    // The linear rows act at the anchor and so also turn the body about its centre of mass. That
    // share is taken off: 10 N across an arm of 0.5 m adds 5 Nm that the joint does not bear as
    // torque.
    const Vec3 torque = FromBullet(constraint->load.m_appliedTorqueBodyA) - Cross(ownArm, force);
    return Length(force) > joint.breakForce || Length(torque) > joint.breakTorque;
}

void JointLink::HoldAnchors(const Joint::Freedom& freedom, Quat frame) {
    const Vec3 anchor = WorldPoint(*own, joint.anchor);
    const Vec3 gap = anchor - WorldPoint(*other, joint.connectedAnchor);
    ownArm = anchor - own->WorldCenterOfMass();
    otherArm = anchor - other->WorldCenterOfMass();

    // Limited axes share one distance, not one each. Gaps of 0.3 and 0.4 on two axes make 0.5,
    // which is 0.05 too far for a limit of 0.45.
    Vec3 limitedGap;
    for (int i = 0; i < 3; ++i) {
        const Vec3 axis = frame * kAxes[i];
        const bool limited = freedom.linear[i] == JointMotion::Limited;
        // A limit of zero leaves no room, so such an axis is held like a locked one, by a row that
        // pushes both ways.
        if (limited && freedom.linearLimit > 0)
            limitedGap += axis * Dot(gap, axis);
        else if (freedom.linear[i] != JointMotion::Free)
            AddLinearRow(axis, MendSpeed(Dot(gap, axis)), -kInfinity);
    }
    if (Normalized(limitedGap) == Vec3{}) return;
    const JointSpring& pull = freedom.linearLimitSpring;
    // A spring and damper taken at the end of the step. With no damper the rate is one over the
    // step, which asks for the whole error at once, up to the cap in MendSpeed.
    const float rate = pull.spring > 0 ? pull.spring / (pull.spring * kPhysicsStep + pull.damper) : kMendRate;
    // The direction points back inside and the least impulse is zero, so the row can pull the body
    // in but not hold it at the limit.
    AddLinearRow(-Normalized(limitedGap), LeastSpeed(freedom.linearLimit - Length(limitedGap), rate), 0);
}

void JointLink::HoldAngles(const Joint::Freedom& freedom, Quat ownFrame, Quat otherFrame) {
    const Vec3 angles = TwistAndSwing(Inverse(otherFrame) * ownFrame);
    for (int i = 0; i < 3; ++i) {
        // The twist turns about the own body's x axis, which has already swung, and the swings
        // about the other body's axes.
        const Vec3 axis = (i == 0 ? ownFrame : otherFrame) * kAxes[i];
        const JointLimits& limits = freedom.angularLimits[i];
        if (i == 0 && (freedom.twistSpring.spring > 0 || freedom.twistSpring.damper > 0))
            PullSpring(axis, angles.x, freedom.twistSpring);
        if (freedom.angular[i] == JointMotion::Locked) AddAngularRow(axis, MendSpeed(angles[i]), -kInfinity);
        if (freedom.angular[i] != JointMotion::Limited) continue;
        // Each limit gets a row that only pushes away from it, the upper one with the axis
        // reversed. At 50 degrees within -20 to 45, the rooms are 70 and -5 degrees, so just the
        // upper limit pushes back.
        LimitAngle(axis, angles[i] - Radians(limits.min), limits.bounciness);
        LimitAngle(-axis, Radians(limits.max) - angles[i], limits.bounciness);
    }
}

void JointLink::LimitAngle(Vec3 axis, float room, float bounciness) {
    constexpr float kSlowestBounce = 1;  // radians per second
    const float approach = Dot(other->settings.angularVelocity - own->settings.angularVelocity, axis);
    // Bounces only if the limit would be reached within this step and the approach is over 1
    // rad/s, so that a part resting on its limit does not jitter. An approach of 4 with bounciness
    // 0.5 asks for 2 rad/s away.
    const bool bounces = bounciness > 0 && approach > std::max(kSlowestBounce, room / kPhysicsStep);
    AddAngularRow(axis, bounces ? approach * bounciness : LeastSpeed(room), 0);
}

/// The spring is taken at the end of the step, so that it is stable however light the part.
void JointLink::PullSpring(Vec3 axis, float angle, const JointSpring& spring) {
    const Vec3 localAxis = Inverse(own->GetPose().rotation) * axis;
    const float ownInertia = Dot(localAxis * localAxis, own->Inertia());
    const Vec3 lever = Cross(ownArm, axis);
    // Inertia about the hinge, not about the centre of mass: the lever's length is the distance
    // between the two.
    const float inertia = ownInertia + own->Mass() * SquaredLength(lever);
    // The speed that it will turn at once the anchor has caught it: its momentum about the hinge is kept.
    const Vec3 drift = own->settings.velocity - other->PointVelocity(own->WorldCenterOfMass());
    const float spin = Dot(own->settings.angularVelocity - other->settings.angularVelocity, axis);
    const float speed = (ownInertia * spin + own->Mass() * Dot(lever, drift)) / inertia;
    const float damping = (spring.spring * kPhysicsStep + spring.damper) * kPhysicsStep;
    const float pull = spring.spring * (Radians(spring.targetPosition) - angle) * kPhysicsStep;
    // Solves for the impulse with the angle and speed it leads to, not the present ones. The
    // divisor grows as the inertia shrinks: if damping equals the inertia, the impulse is halved.
    const float impulse = (pull - damping * speed) / (1 + damping / inertia);
    // Equal bounds make the solver apply exactly this impulse, whatever speed the row asks for.
    AddAngularRow(axis, 0, impulse, impulse);
}

void JointLink::AddLinearRow(Vec3 direction, float speed, float leastImpulse) {
    // The arm crossed with the direction gives each body's turning its share in the speed at the
    // anchor.
    constraint->rows.push_back(
        {direction, Cross(ownArm, direction), Cross(otherArm, direction), speed, leastImpulse, kInfinity});
}

void JointLink::AddAngularRow(Vec3 axis, float speed, float leastImpulse, float mostImpulse) {
    constraint->rows.push_back({{}, axis, axis, speed, leastImpulse, mostImpulse});
}

}  // namespace platform::simulation
