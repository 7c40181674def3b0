#pragma once

#include <array>
#include <memory>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {

namespace simulation {
class JointLink;
}

class Rigidbody;

enum class JointMotion { Locked, Limited, Free };

struct JointSpring {
    float spring = 0;          ///< per metre, or per radian
    float damper = 0;          ///< the same, per second
    float targetPosition = 0;  ///< degrees; for a hinge
};

/// Degrees.
struct JointLimits {
    float min = 0;
    float max = 0;
    float bounciness = 0;
};

/// Ties the Rigidbody of its object to another body, from the call of `Connect` on. The fields may be written at
/// any time. When it breaks it is destroyed, and then its object's components get `OnJointBreak`.
class Joint : public Component {
public:
    Joint();
    ~Joint() override;

    Vec3 anchor;                    ///< in the object's space
    Vec3 axis = kRight;             ///< the joint's x, in the object's space
    Vec3 connectedAnchor;           ///< in the connected object's space
    float breakForce = kInfinity;   ///< newtons
    float breakTorque = kInfinity;  ///< newton metres, about the anchor

    /// The way that the two objects are turned at this moment is the joint's zero. They no longer collide.
    void Connect(Ref<Rigidbody> other);
    Ref<Rigidbody> ConnectedBody() const { return connectedBody; }

protected:
    /// What a joint allows along and about its three axes.
    struct Freedom {
        std::array<JointMotion, 3> linear{};
        std::array<JointMotion, 3> angular{};
        float linearLimit = 0;
        JointSpring linearLimitSpring;
        std::array<JointLimits, 3> angularLimits{};
        JointSpring twistSpring;
    };

private:
    friend class simulation::JointLink;

    virtual Freedom Allowed() const = 0;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody> connectedBody;
    Quat restRotation;  ///< of the object, in the connected object's axes
    std::unique_ptr<simulation::JointLink> link;
};

/// Turns about `axis` only. Its angle is that of AngleAxis.
class HingeJoint final : public Joint {
public:
    bool useLimits = false;
    JointLimits limits;
    bool useSpring = false;
    JointSpring spring;

private:
    Freedom Allowed() const override;
};

/// Each of the six motions is locked, limited or free. The joint's y is the object's up, or its forward when `axis`
/// is upright.
class ConfigurableJoint final : public Joint {
public:
    JointMotion xMotion{}, yMotion{}, zMotion{};
    JointMotion angularXMotion{}, angularYMotion{}, angularZMotion{};
    float linearLimit = 0;          ///< metres between the anchors, over the limited axes
    JointSpring linearLimitSpring;  ///< spring over damper is the rate at which an excess is drawn in
    float lowAngularXLimit = 0;     ///< degrees
    float highAngularXLimit = 0;
    float angularYLimit = 0;  ///< degrees to either side
    float angularZLimit = 0;

private:
    Freedom Allowed() const override;
};

}  // namespace platform
