/*
 * Corrects limbs toward goals after the Animator has posed the objects. Each Posed event resets
 * the goals to the animated pose, raises Pass for listeners to change them, then bends the limbs,
 * so a goal lasts for one pass only.
 */
#include "platform/anim/body_ik.h"

#include "platform/anim/animator.h"

namespace platform {
namespace {

/// Turns a bone so that its child comes to lie toward `point`.
void Swing(Object& bone, const Object& child, Vec3 point) {
    bone.SetRotation(FromToRotation(child.Position() - bone.Position(), point - bone.Position()) * bone.Rotation());
}

void Meet(Object& end, const IkGoal& goal) {
    // Kept from before the reach, because turning the bones above carries the end along.
    const Quat animated = end.Rotation();
    if (goal.positionWeight > 0) ReachFor(end, Lerp(end.Position(), goal.pose.position, goal.positionWeight));
    if (goal.rotationWeight > 0) end.SetRotation(Slerp(animated, goal.pose.rotation, goal.rotationWeight));
}

}  // namespace

void ReachFor(Object& end, Vec3 target) {
    Object& lower = *end.Parent();
    Object& upper = *lower.Parent();
    const Vec3 root = upper.Position();
    const float upperLength = Distance(root, lower.Position());
    const float lowerLength = Distance(lower.Position(), end.Position());
    // Bones of 0.4 and 0.4 allow a reach of 0.001 to 0.7996. Stopping short of straight leaves a
    // bend from which the hinge can be found next time.
    const float reach = Clamp(Distance(root, target), std::abs(upperLength - lowerLength) + 0.001f,
                              (upperLength + lowerLength) * 0.9995f);

    // First open or close the joint about its own hinge, then swing the whole limb: that way nothing twists.
    const Vec3 toRoot = root - lower.Position();
    const Vec3 toEnd = end.Position() - lower.Position();
    const Vec3 across = Normalized(Cross(toRoot, toEnd));
    // The law of cosines: bones of 3 and 4 with a reach of 5 give 0, a joint of 90 degrees. If it
    // stands at 120, the opening is -30.
    const float cosine = (Square(upperLength) + Square(lowerLength) - Square(reach)) / (2 * upperLength * lowerLength);
    const float opening = Degrees(std::acos(Clamp(cosine, -1, 1))) - Angle(toRoot, toEnd);
    // A straight limb has no hinge, so the bone's right axis serves.
    lower.SetRotation(AngleAxis(opening, across == Vec3{0} ? lower.Right() : across) * lower.Rotation());
    Swing(upper, end, target);
}

void BodyIk::Awake() {
    const Ref<Animator> animator = Owner().Get<Animator>();
    // A settled Animator would otherwise stop raising Posed, and the goals would no longer be met.
    animator->KeepPosing();
    animator->Posed.Subscribe(this, &BodyIk::Solve);
}

void BodyIk::LookAt(Vec3 point, float weight) {
    const Quat facing = FromToRotation(head->Forward(), point - head->Position()) * head->Rotation();
    // The limit applies before the weight: a point 90 degrees aside, with a limit of 70 and a
    // weight of 0.5, turns the head by 35.
    head->SetRotation(Slerp(head->Rotation(), RotateTowards(head->Rotation(), facing, maxHeadTurn), weight));
}

void BodyIk::Solve() {
    if (!IsLive()) return;
    for (Limb limb : kLimbs)
        if (End(limb)) Goal(limb) = {End(limb)->GetPose()};
    Pass.SafeInvoke();
    for (Limb limb : kLimbs)
        if (End(limb)) Meet(*End(limb), Goal(limb));
}

}  // namespace platform
