#pragma once

#include <array>

#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace platform {

enum class Limb { LeftFoot, RightFoot, LeftHand, RightHand };
inline constexpr std::array kLimbs{Limb::LeftFoot, Limb::RightFoot, Limb::LeftHand, Limb::RightHand};

/// Where a hand or a foot should be in the world, and how far (0..1) that overrules the animation.
struct IkGoal {
    Pose pose;
    float positionWeight = 0;
    float rotationWeight = 0;
};

/// Bends the two bones above `end` so that it reaches `target`, or points at it when that is too far. The middle
/// joint keeps to the side that it is bent to.
void ReachFor(Object& end, Vec3 target);

/// Inverse kinematics over the pose of the Animator on the same object, whose clips must turn the bones concerned.
class BodyIk : public Component {
public:
    std::array<Ref<Object>, kLimbs.size()> ends;  ///< ankles and wrists, by Limb
    Ref<Object> head;                             ///< looks along its forward axis
    float maxHeadTurn = 70;                       ///< degrees

    /// Raised in each animation pass, with every goal at its animated pose and every weight 0: set them here.
    Event<> Pass;
    IkGoal& Goal(Limb limb) { return goals[static_cast<int>(limb)]; }
    Ref<Object> End(Limb limb) const { return ends[static_cast<int>(limb)]; }
    /// Turns the head toward a point of the world, for this pass.
    void LookAt(Vec3 point, float weight);

private:
    void Awake() override;
    void Solve();

    std::array<IkGoal, kLimbs.size()> goals;
};

}  // namespace platform
