/*
 * Keeps a joint's link listed with the physics world while the joint is enabled, and describes
 * each kind of joint as a set of locked, limited or free motions. Connecting drops the old tie and
 * records the new body with its rest rotation.
 */
#include "platform/physics/joint.h"

#include "platform/physics/backend/joint_link.h"
#include "platform/physics/backend/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"

namespace platform {

using namespace simulation;

Joint::Joint() : link(std::make_unique<JointLink>(*this)) {}
Joint::~Joint() = default;

void Joint::Connect(Ref<Rigidbody> other) {
    link->Release();
    connectedBody = other;
    if (other) restRotation = Inverse(other->Owner().Rotation()) * Owner().Rotation();
}

void Joint::OnEnable() { The<PhysicsWorld>().joints.push_back(link.get()); }

void Joint::OnDisable() {
    link->Release();
    // The list holds a bare pointer to a link that the joint owns, so it must not outlast the
    // joint.
    std::erase(The<PhysicsWorld>().joints, link.get());
}

Joint::Freedom HingeJoint::Allowed() const {
    // Whatever is not named stays Locked, the enum's zero: all three linear motions and the two
    // other angles.
    return {.angular = {useLimits ? JointMotion::Limited : JointMotion::Free},
            .angularLimits = {limits},
            .twistSpring = useSpring ? spring : JointSpring{}};
}

Joint::Freedom ConfigurableJoint::Allowed() const {
    return {.linear = {xMotion, yMotion, zMotion},
            .angular = {angularXMotion, angularYMotion, angularZMotion},
            .linearLimit = linearLimit,
            .linearLimitSpring = linearLimitSpring,
            .angularLimits = {JointLimits{lowAngularXLimit, highAngularXLimit},
                              {-angularYLimit, angularYLimit},
                              {-angularZLimit, angularZLimit}}};
}

}  // namespace platform
