/*
 * Keeps the figure on the motorbike and its limbs on their targets. BikeAnimation counts a timer
 * down, reseats the figure while it stands at 0, and passes the bike's speed, steering and ground
 * contact to the animator. PlayerIK eases a foot target between two poses. Both write limb goals
 * during the BodyIk pass, and both write the left foot's, so the later writer decides.
 */
#include "world/motorbike/rider.h"

#include "platform/anim/animator.h"
#include "platform/anim/body_ik.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "world/motorbike/bike_control.h"

void BikeAnimation::Awake() {
    BikeScript = myBike->Get<BikeControl>();
    bikeRigidbody = myBike->Get<Rigidbody>();
    animator = player->Get<Animator>();
    ik = player->Get<BodyIk>();
    ik->Pass.Subscribe(this, &BikeAnimation::PlaceLimbs);
    // Read before the limbs are handed to the simulation on the next line; Reseat puts the figure
    // back into exactly this local pose.
    seated = {player->LocalPosition(), player->LocalRotation()};
    DisableRagdoll(true);
}

void BikeAnimation::DisableRagdoll(bool active) {
    for (const Ref<Rigidbody>& limb : player->GetAllInChildren<Rigidbody>()) limb->isKinematic = !active;
    for (const Ref<Collider>& limb : player->GetAllInChildren<Collider>()) limb->SetEnabled(active);
}

// Reseating happens on every frame with the timer at 0, not just once. Setting the timer above 0
// leaves the figure alone for that many seconds.
void BikeAnimation::Update() {
    timer = MoveTowards(timer, 0, Time().delta);
    if (timer == 0) Reseat();
    if (animator->Enabled()) FeedAnimator();
}

void BikeAnimation::Reseat() {
    animator->SetEnabled(true);
    DisableRagdoll(false);
    // The parent comes before the pose, since the pose is local to it.
    if (player->Parent() != BikeScript->bikeSetting.MainBody) player->SetParent(BikeScript->bikeSetting.MainBody);
    player->SetLocalPose(seated);
    // Clearing the flag below makes the push and the righting happen once per crash. Only the turn
    // about the vertical survives; pitch and roll become 0.
    if (!BikeScript->crash) return;
    bikeRigidbody->AddForce(kUp * 10000.f);
    myBike->SetRotation(Euler(0, EulerAngles(Owner().Rotation()).y, 0));
    BikeScript->crash = false;
}

void BikeAnimation::FeedAnimator() {
    const BikeControl& bike = *BikeScript;
    // Here `grounded` is still the previous frame's value. Ground contact refills groundedTime to
    // 2 and it drains by 10 a second, so hops shorter than 0.2 s still count as grounded.
    steer = bike.speed > 50 && grounded ? bike.steer : MoveTowards(steer, 0, 10 * Time().delta);
    groundedTime = bike.grounded ? 2 : MoveTowards(groundedTime, 0, 10 * Time().delta);
    grounded = groundedTime > 0;
    speed = bike.currentGear <= 0 && bike.Backward ? -bike.speed : bike.speed;
    animator->SetFloat("speeds", speed);
    animator->SetFloat("rights", steer);
    animator->SetBool("groundeds", grounded);
}

void BikeAnimation::PlaceLimbs() {
    const auto hold = [&](Limb limb, Ref<Object> target, bool held) {
        IkGoal& goal = ik->Goal(limb);
        goal.positionWeight = goal.rotationWeight = ikActive;
        // A limb that is not held keeps its goal's pose and gets only the weights. That leaves
        // PlayerIK's pose for the left foot standing at speeds up to 30.
        if (target && held) goal.pose = target->GetPose();
    };
    // Speed is the signed value from FeedAnimator, negative when rolling backwards in neutral or
    // reverse.
    const bool forwards = speed > -1;
    hold(Limb::LeftHand, IKPoints.leftHand, true);
    hold(Limb::RightHand, IKPoints.rightHand, forwards);
    hold(Limb::RightFoot, IKPoints.rightFoot, forwards);
    hold(Limb::LeftFoot, IKPoints.leftFoot, forwards && BikeScript->speed > 30);
}

void PlayerIK::Awake() {
    const Ref<BodyIk> ik = Owner().Get<BodyIk>();
    ik->Pass.Subscribe(this, [this, ik] { ik->Goal(Limb::LeftFoot).pose = leftFootTarget->GetPose(); });
}

void PlayerIK::Update() {
    const Pose from = leftFootTarget->GetPose();
    const Pose to = (bikeControl->speed < 1 ? gelecekleftFootTarget : oncekileftFootTarget)->GetPose();
    // A share of the remaining way, so the foot slows as it arrives: at 60 frames a second and a
    // transitionSpeed of 2, a thirtieth each frame.
    const float share = transitionSpeed * Time().delta;
    leftFootTarget->SetPose({Lerp(from.position, to.position, share), Lerp(from.rotation, to.rotation, share)});
}
