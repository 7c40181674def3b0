/*
 * Seats a person in the cabin and keeps hands and feet on its controls. DriverLimbs sets goals for
 * the limbs whenever BodyIk raises its Pass, and smooths the wheel angle, the reach and the foot
 * over time. Update stops the animator's posing for drivers far from the camera. The body, its
 * BodyIk and then DriverLimbs must be added in that order, as Awake looks up the other two.
 */
#include "content/figures/seated_driver.h"

#include "content/figures/moves.h"
#include "platform/anim/animator.h"
#include "platform/anim/body_ik.h"
#include "platform/render/camera.h"

namespace content {
namespace {

constexpr float kFarthestGrip = 45;  ///< degrees; beyond it the wheel slides through the hands
constexpr float kStillBeyond = 40;   ///< metres from the camera, where nobody can see a driver move
constexpr float kSeatedScale = 0.94f;
constexpr Vec3 kPedalToAnkle{0, 0.03f, -0.13f};

class DriverLimbs : public Component {
public:
    explicit DriverLimbs(const BodyCabin& cabin) : cabin(cabin) {}

private:
    void Awake() override {
        animator = Owner().Get<Animator>();
        ik = Owner().Get<BodyIk>();
        ik->Pass.Subscribe(this, &DriverLimbs::Place);
    }

    void Update() override {
        const Ref<Camera> camera = Camera::Main();
        // Posing goes on until the first Place, so that a driver who starts far away is still
        // seated properly.
        animator->poses = !seated || !camera || Distance(camera->Owner().Position(), Owner().Position()) < kStillBeyond;
    }

    void Place() {
        seated = true;
        // DeltaAngle reads a wheel at 350 degrees as -10. Turned to 90, the hands stop at 45,
        // which at 400 degrees a second takes about 0.11 seconds.
        turn = MoveTowards(
            turn,
            Clamp(DeltaAngle(0, EulerAngles(cabin.steeringWheel->LocalRotation()).z), -kFarthestGrip, kFarthestGrip),
            400 * Time().delta);
        HoldWheel(Limb::LeftHand, -1);
        HoldWheel(Limb::RightHand, 1);
        // Must follow HoldWheel, since it shifts the right hand's goal from the wheel just set
        // there.
        ReachForSwitch();
        WorkPedals();
    }

    void HoldWheel(Limb hand, float side) {
        // Starts from the wheel's parent, not the wheel, whose own rotation would bring back the
        // turn beyond the limit.
        const Quat grip = cabin.steeringWheel->Parent()->Rotation() * Euler(0, 0, turn + side * 12);
        const Vec3 wrist =
            cabin.steeringWheel->Position() + grip * Vec3{side * (cabin.steeringRadius + 0.025f), -0.02f, -0.08f};
        ik->Goal(hand) = {{wrist, grip * Euler(-105, 0, 0)}, 1, 1};
    }

    void ReachForSwitch() {
        const auto any = [&](auto... flags) { return (animator->GetBool(flags) || ...); };
        const bool dash = any("radyo", "Dortlu"), column = any("Korna", "SagSinyal", "far");
        // Kept after the flags go off, so the hand returns from where it was. The dash wins if
        // both are asked for.
        if (dash || column) control = dash ? cabin.screen.object : cabin.steeringWheel;
        reach = MoveTowards(reach, dash || column, 5 * Time().delta);
        // Also keeps `control` from being used before it was ever set.
        if (reach == 0) return;
        Vec3& wrist = ik->Goal(Limb::RightHand).pose.position;
        wrist = Lerp(wrist, control->Position() - Owner().Forward() * 0.15f, SmoothStep(0, 1, reach));
    }

    void WorkPedals() {
        foot = MoveTowards(foot, animator->GetFloat("Ayak"), 6 * Time().delta);
        // At 0 the foot is over the accelerator, at -0.25 halfway, and at -0.5 over the brake. The
        // next line pushes it forward by up to 0.04 at full press.
        const Vec3 pedal = Lerp(cabin.throttlePedal->Position(), cabin.brakePedal->Position(), -2 * foot);
        PlaceFoot(Limb::RightFoot, pedal + Owner().Forward() * std::abs(foot) * 0.04f);
        PlaceFoot(Limb::LeftFoot, cabin.brakePedal->Position() - Owner().Right() * 0.16f);
    }

    void PlaceFoot(Limb limb, Vec3 pedal) {
        ik->Goal(limb).pose.position = pedal + Owner().TransformDirection(kPedalToAnkle);
        ik->Goal(limb).positionWeight = ik->Goal(limb).rotationWeight = 1;
    }

    // A copy, so the caller's cabin need not outlive the driver.
    const BodyCabin cabin;
    Ref<Animator> animator;
    Ref<BodyIk> ik;
    Ref<Object> control;  ///< what the right hand last left the wheel for
    float turn = 0, reach = 0, foot = 0;
    bool seated = false;
};

}  // namespace

Figure AddSeatedDriver(const BodyCabin& cabin) {
    const Figure driver = BuildFigure(*cabin.seat->AddChild("Driver", {0, 0.02f, 0.09f}), The<Moves>().driver);
    // In a low car a smaller person keeps their head under the roof.
    const float eyeHeight = cabin.eye->Position().y - cabin.seat->Position().y;
    // An eye 0.5 above the seat gives a scale of 0.69. From about 0.68 up, the usual 0.94 applies.
    driver.root->SetLocalScale(Vec3{std::min(kSeatedScale, eyeHeight / 0.72f)});
    driver.AddIk();
    driver.root->Add<DriverLimbs>(cabin);
    return driver;
}

}  // namespace content
