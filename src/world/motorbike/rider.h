#pragma once

#include "platform/prelude.h"

namespace platform {
class Animator;
class BodyIk;
class Rigidbody;
}  // namespace platform
class BikeControl;

/// The motorbike's rider: keeps them in the saddle, feeds their animator, and holds hands and feet in place.
class BikeAnimation : public Component {
public:
    struct IKPointsClass {
        Ref<Object> rightHand, leftHand, rightFoot, leftFoot;
    };

    Ref<Object> player;  ///< the figure, with its Animator and BodyIk
    Ref<Object> myBike;
    bool ikActive = false;
    IKPointsClass IKPoints;
    float timer = 0;  ///< seconds until the rider is seated again

    /// Despite its name, true hands the rider's bodies and colliders to the simulation.
    void DisableRagdoll(bool active);

private:
    void Awake() override;
    void Update() override;
    void Reseat();
    void FeedAnimator();
    void PlaceLimbs();

    Ref<BikeControl> BikeScript;
    Ref<Rigidbody> bikeRigidbody;
    Ref<Animator> animator;
    Ref<BodyIk> ik;
    Pose seated;
    float steer = 0, speed = 0, groundedTime = 0;
    bool grounded = true;
};

/// Puts the rider's left foot down at a stop, and back on its peg. Add it to the figure before BikeAnimation, which
/// overrules it at speed.
class PlayerIK : public Component {
public:
    Ref<BikeControl> bikeControl;
    float transitionSpeed = 2;
    Ref<Object> leftFootTarget;         ///< what the foot follows
    Ref<Object> gelecekleftFootTarget;  ///< "coming": on the ground
    Ref<Object> oncekileftFootTarget;   ///< "former": on the peg

private:
    void Awake() override;
    void Update() override;
};
