/*
 * Computes a walking or running cycle from a few numbers and bakes it into a looping clip. At
 * gives the whole stance for a phase from 0 to 1. It starts from the standing stance, sways the
 * trunk, then places each leg by its own phase and swings each arm against the leg on its side.
 */
#include "content/figures/gait.h"

#include "content/figures/skeleton.h"

namespace content {
namespace {

constexpr float kHipsIntoTravel = 0.7f;  ///< how far the hips turn toward a sideways walk
constexpr float kHipSwing = 7;           ///< degrees
constexpr float kToeUp = 16;             ///< degrees, as the heel lands
constexpr float kFootLength = 0.17f;     ///< from the ankle to the ball
constexpr float kHalfTrack = 0.085f;

class Gait {
public:
    // A heading beyond 90 degrees walks backwards: at 135 the hips turn 0.7 of the -45 degrees
    // from straight back, so -31.5. `step` is the ground covered while one foot is down. The
    // bounds on `contact` leave both the planted and the airborne span longer than nothing.
    Gait(const DataNode& data, const Stance& standing, float heading)
        : standing(standing),
          travel(Euler(0, heading, 0) * kForward),
          forwards(std::abs(heading) <= 90 ? 1 : -1),
          hipsYaw(kHipsIntoTravel * DeltaAngle(forwards > 0 ? 0 : 180, heading)),
          contact(data["contact"].Float(0.05f, 0.95f)),
          step(data["speed"].Float() * data["seconds"].Float() * contact),
          lift(data["lift"].Float()),
          kick(data["kick"].Float()),
          hips(data["hips"].Float()),
          bounce(data["bounce"].Float()),
          lean(data["lean"].Float()),
          heel(data["heel"].Float()),
          swing(data["swing"].Float()),
          grip(data["grip"].Float()),
          hand(data["hand"].Vector3()) {}

    /// The right foot lands at phase 0, the left at a half.
    Stance At(float phase) const {
        const float stride = std::cos(2 * kPi * phase) * forwards;
        Stance stance = standing;
        // Two rises in a cycle, each highest when a foot is halfway through its time on the
        // ground.
        stance.hips = kUp * (hips + bounce * std::cos(4 * kPi * (phase - contact / 2)));
        stance.pelvis = {lean * forwards / 2, hipsYaw - kHipSwing * stride, 0};
        stance.spine = {lean / 2, -hipsYaw * 0.7f + 2 * kHipSwing * stride, 0};
        // Undoes the yaw of pelvis and spine, so the face keeps looking ahead while the body
        // twists.
        stance.head = {-stance.pelvis.x - lean / 4, -stance.pelvis.y - stance.spine.y, 0};
        MoveLeg(stance.right, phase, Vec3{1});
        MoveLeg(stance.left, Wrap(phase + 0.5f, 1), kOtherSide);
        MoveArm(stance.right, -stride);
        MoveArm(stance.left, stride);
        return stance;
    }

private:
    void MoveLeg(Stance::Limbs& limbs, float phase, Vec3 mirror) const {
        const float planted = InverseLerp(0, contact, phase), airborne = InverseLerp(contact, 1, phase);
        const float arc = std::sin(kPi * airborne);
        // On the ground the foot slides evenly from 0.42 to -0.58 of a step, which is exactly the
        // speed of travel backwards. In the air it eases back to 0.42. Any other easing while
        // planted would make the feet skate.
        const float ahead = step * (0.42f - planted + SmoothStep(0, 1, airborne)) - kick * std::sin(2 * kPi * airborne);
        const float pushing = Square(InverseLerp(0.5f, 1, planted)) * (1 - SmoothStep(0, 1, airborne));
        // Reaches 1 at the end of the flight and starts at 1 on the ground, so the toes don't jump
        // when the phase wraps.
        const float landing = InverseLerp(0.7f, 1, airborne) + InverseLerp(0.25f, 0, planted);
        const float pitch = forwards > 0 ? heel * pushing - kToeUp * landing : heel * landing / 2;
        // With the heel up the foot stands on its ball, so the ankle must rise too: at a pitch of
        // 30 degrees by 0.17 * 0.5 = 0.085.
        const float height = lift * arc * (1.2f - airborne) + kFootLength * std::sin(Radians(std::max(pitch, 0.f)));
        const Vec3 beside = Euler(0, hipsYaw, 0) * (kRight * mirror * kHalfTrack);
        // Limbs are stored as if on the right side. The left foot is worked out in its real place,
        // then mirrored back.
        limbs.foot = (beside + travel * ahead + kUp * (limbs.foot.y + height)) * mirror;
        limbs.ankle = {pitch, hipsYaw * mirror.x + limbs.ankle.y / 2, 0};
        limbs.knee = kForward;
    }

    void MoveArm(Stance::Limbs& limbs, float forward) const {
        // The square lifts the hand in front but not behind: by 0.4 of the swing at 1, by 0 at -1.
        limbs.hand = hand + swing * Vec3{-0.15f * forward, 0.2f * forward + 0.2f * Square(forward), forward};
        limbs.grip.x = grip;
    }

    Stance standing;
    Vec3 travel;
    float forwards, hipsYaw, contact, step, lift, kick, hips, bounce, lean, heel, swing, grip;
    Vec3 hand;
};

}  // namespace

AnimationClip GaitClip(const DataNode& data, const Stance& standing, float heading) {
    const Gait gait(data, standing, heading);
    const float seconds = data["seconds"].Float(0.1f);
    // Wrapping brings the end of the clip back to phase 0, so the loop closes.
    AnimationClip clip = BakeClip(seconds, [&](float time) { return gait.At(Wrap(time / seconds, 1)); });
    clip.loops = true;
    clip.events = {{0, "Footstep"}, {seconds / 2, "Footstep"}};
    return clip;
}

}  // namespace content
