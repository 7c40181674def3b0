#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/prelude.h"

namespace platform {
class Animator;
class CharacterController;
struct AnimationEvent;
}  // namespace platform
class PrimsetInputs;

/// The on-foot character. It walks, runs and jumps as its input holder says, facing the way the camera looks.
class ThirdPersonController : public Component {
public:
    /// Standing, or seated.
    enum class oturEnum : std::int32_t { ayakta, oturdu };

    float MoveSpeed = 2;           ///< m/s
    float SprintSpeed = 5.335f;    ///< m/s
    float SpeedChangeRate = 10;    ///< per second
    float RotationSmoothTime = 3;  ///< the rate, per second, at which the body turns to the camera's heading
    float JumpHeight = 1.2f;       ///< m
    float Gravity = -15;           ///< m/s²
    float JumpTimeout = 0.5f;      ///< seconds on the ground before the next jump
    float FallTimeout = 0.15f;     ///< seconds in the air before it counts as a fall

    bool Grounded = true;
    float GroundedOffset = -0.14f;  ///< how far below the feet the ground is felt for
    float GroundedRadius = 0.28f;
    LayerMask GroundLayers{Layer::Default, Layer::Vehicle, Layer::Prop};

    Ref<Object> LenzorCameraTarget;  ///< turned by the look input
    Ref<Object> kameraPos1;          ///< the target of the third-person view
    Ref<Object> kameraPos2;          ///< the target of the first-person view
    Ref<Object> _mainCamera;         ///< movement follows its heading; the main camera when empty
    float TopClamp = 70;             ///< degrees of pitch
    float BottomClamp = -30;
    float CameraAngleOverride = 0;  ///< added to the pitch
    bool LockCameraPosition = false;

    AudioClipPtr LandingAudioClip;
    std::vector<AudioClipPtr> FootstepAudioClips;
    float FootstepAudioVolume = 0.5f;

    oturEnum _oturEnum = oturEnum::ayakta;

    /// Claps.
    void alkisIcin() { StartRoutine(Emote("alkis", 2)); }
    /// Laughs.
    void laughIcin() { StartRoutine(Emote("laugh", 4)); }
    /// Sways to a tune.
    void sallanmaIcin() { StartRoutine(Emote("sallanma", 4)); }

    // For the clips' "Footstep" and "Land" events.
    void OnFootstep(const AnimationEvent& event);
    void OnLand(const AnimationEvent& event);

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void JumpAndGravity();
    void StayOnGround();
    void StayInAir();
    void GroundedCheck();
    void Accelerate();
    void TurnWithCamera();
    void Move();
    void Animate(std::string_view parameter, bool value);
    void PlayStep(const AudioClipPtr& clip) const;
    Routine Emote(const char* parameter, float seconds);

    Ref<Animator> _animator;
    Ref<CharacterController> _controller;
    Ref<PrimsetInputs> _input;
    RandomStream stepChoice;
    float _lenzorTargetYaw = 0;
    float _lenzorTargetPitch = 0;
    float _speed = 0;
    float _targetRotation = 0;
    float _verticalVelocity = 0;
    float _jumpTimeoutDelta = 0;
    float _fallTimeoutDelta = 0;
};
