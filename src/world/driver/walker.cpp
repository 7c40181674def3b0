/*
 * Drives an on-foot character from its input component. Update works in a fixed order: vertical
 * speed, ground check, horizontal speed, heading, and last a single Move that combines them.
 * LateUpdate then turns the camera target from the look input. The animator is optional, so its
 * parameters go through Animate, which does nothing without one.
 */
#include "world/driver/walker.h"

#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/queries.h"
#include "world/driver/walker_input.h"

namespace {

constexpr float kTerminalVelocity = 53;  ///< m/s
constexpr float kGroundGrip = -2;        ///< m/s downwards, which keeps the feet on a slope
constexpr float kSpeedTolerance = 0.1f;  ///< m/s
constexpr float kLeastSquaredLook = 0.01f;

// Takes off a single turn, 365 becoming 5, which is enough while an angle changes by less than a
// turn per frame.
float WrappedOnce(float degrees) { return degrees < -360 ? degrees + 360 : degrees > 360 ? degrees - 360 : degrees; }

float YawOf(const Object& object) { return EulerAngles(object.Rotation()).y; }

}  // namespace

void ThirdPersonController::Awake() {
    _animator = Owner().Get<Animator>();
    _controller = Owner().Get<CharacterController>();
    _input = Owner().Get<PrimsetInputs>();
    if (!_animator) return;
    _animator->EventPassed.Subscribe(this, [this](const AnimationEvent& event) {
        if (event.name == "Footstep") OnFootstep(event);
        if (event.name == "Land") OnLand(event);
    });
}

void ThirdPersonController::OnEnable() {
    // Hidden, it has leant with its vehicle, and the end of an emote never came.
    Owner().SetRotation(Euler(0, YawOf(Owner()), 0));
    for (const char* emote : {"alkis", "laugh", "sallanma"}) Animate(emote, false);
}

void ThirdPersonController::Start() {
    _lenzorTargetYaw = YawOf(*LenzorCameraTarget);
    _jumpTimeoutDelta = JumpTimeout;
    _fallTimeoutDelta = FallTimeout;
}

void ThirdPersonController::Update() {
    if (!_mainCamera) _mainCamera = FindWithTag("MainCamera");
    // Runs before GroundedCheck, so it acts on the ground state found in the previous frame.
    JumpAndGravity();
    GroundedCheck();
    Accelerate();
    TurnWithCamera();
    Move();
}

void ThirdPersonController::JumpAndGravity() {
    Grounded ? StayOnGround() : StayInAir();
    // Gravity must be negative; the limit holds for falling only.
    _verticalVelocity = std::max(_verticalVelocity + Gravity * Time().delta, -kTerminalVelocity);
}

void ThirdPersonController::StayOnGround() {
    _fallTimeoutDelta = FallTimeout;
    // Stops the fall speed from building up while standing, yet keeps a slight downward push.
    if (_verticalVelocity < 0) _verticalVelocity = kGroundGrip;
    const bool jumps = _input->jump && _jumpTimeoutDelta <= 0;
    // The take-off speed that just reaches JumpHeight: with a height of 1.2 and a Gravity of -15
    // it is the root of 36, 6 m/s.
    if (jumps) _verticalVelocity = std::sqrt(JumpHeight * -2 * Gravity);
    // Counts down on the ground only; StayInAir refills it, so each landing is followed by the
    // full wait before another jump.
    if (_jumpTimeoutDelta >= 0) _jumpTimeoutDelta -= Time().delta;
    Animate("Jumped", jumps);
    Animate("FreefAll", false);
}

void ThirdPersonController::StayInAir() {
    _jumpTimeoutDelta = JumpTimeout;
    // The falling animation waits for the timeout, so a short drop such as a kerb does not start
    // it.
    if (_fallTimeoutDelta >= 0)
        _fallTimeoutDelta -= Time().delta;
    else
        Animate("FreefAll", true);
    // A jump pressed in the air is dropped, not saved for the landing.
    _input->jump = false;
}

void ThirdPersonController::GroundedCheck() {
    Grounded = CheckSphere(Owner().Position() - kUp * GroundedOffset, GroundedRadius, {.layers = GroundLayers});
    Animate("Groundedd", Grounded);
}

void ThirdPersonController::Accelerate() {
    const float target = _input->move == Vec2{0} ? 0 : _input->sprint ? SprintSpeed : MoveSpeed;
    const float strength = _input->analogMovement ? Length(_input->move) : 1;
    const float current = Length(ProjectOnPlane(_controller->Velocity(), kUp));
    // Covers a share of the gap each frame: from 2 towards 6 with a rate of 10 and 0.02 s, a fifth
    // of it, giving 2.8.
    const float eased = Lerp(current, target * strength, Time().delta * SpeedChangeRate);
    _speed = std::abs(current - target) > kSpeedTolerance ? std::nearbyint(eased * 1000) / 1000 : target;
    Animate("Running", target > MoveSpeed);
}

// The direction of travel and the way the body faces differ: with the camera at 30 degrees, a push
// to the right travels towards 120 while the body turns to 30. Without a push _targetRotation
// stays, so the character slows down along its last course.
void ThirdPersonController::TurnWithCamera() {
    if (_input->move == Vec2{0} || !_mainCamera) return;
    const float heading = YawOf(*_mainCamera);
    _targetRotation = Degrees(std::atan2(_input->move.x, _input->move.y)) + heading;
    Owner().SetRotation(Slerp(Owner().Rotation(), Euler(0, heading, 0), Time().delta * RotationSmoothTime));
}

void ThirdPersonController::Move() {
    if (!_controller->IsLive()) return;
    _controller->Move((Euler(0, _targetRotation, 0) * kForward * _speed + kUp * _verticalVelocity) * Time().delta);
}

void ThirdPersonController::LateUpdate() {
    if (SquaredLength(_input->look) >= kLeastSquaredLook && !LockCameraPosition) {
        _lenzorTargetYaw += _input->look.x * Time().delta;
        _lenzorTargetPitch += _input->look.y * Time().delta;
    }
    _lenzorTargetYaw = WrappedOnce(_lenzorTargetYaw);
    _lenzorTargetPitch = Clamp(WrappedOnce(_lenzorTargetPitch), BottomClamp, TopClamp);
    // Sets the world rotation afresh, so the body's turning in Update does not swing the view.
    LenzorCameraTarget->SetRotation(Euler(_lenzorTargetPitch + CameraAngleOverride, _lenzorTargetYaw, 0));
}

void ThirdPersonController::Animate(std::string_view parameter, bool value) {
    if (_animator) _animator->SetBool(parameter, value);
}

void ThirdPersonController::OnFootstep(const AnimationEvent& event) {
    // While clips blend, several can send the event; the weight test lets only a dominant one
    // sound.
    if (event.weight > 0.5f && !FootstepAudioClips.empty()) PlayStep(stepChoice.Pick(FootstepAudioClips));
}

void ThirdPersonController::OnLand(const AnimationEvent& event) {
    if (event.weight > 0.5f) PlayStep(LandingAudioClip);
}

void ThirdPersonController::PlayStep(const AudioClipPtr& clip) const {
    PlayClipAtPoint(clip, Owner().TransformPoint(_controller->center), FootstepAudioVolume);
}

// Hiding the character can cut the wait short, so each parameter used here also belongs in
// OnEnable's list. The pointer is read again after the wait and must still be valid then, as a
// string literal is.
Routine ThirdPersonController::Emote(const char* parameter, float seconds) {
    Animate(parameter, true);
    co_await Seconds{seconds};
    Animate(parameter, false);
}
