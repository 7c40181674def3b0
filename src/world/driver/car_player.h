#pragma once

#include "platform/prelude.h"
#include "vehicle/driver_hands.h"

namespace platform {
class RawImage;
class Rigidbody;
struct Sprite;
}  // namespace platform

/// On every vehicle: the parts of it that concern its player.
class Car_Player : public Component, public Torvik::IDriverHands {
public:
    /// The local player's vehicle. Each claims it on starting; the play scene then puts it right.
    static inline Ref<Car_Player> CarPlayer_Instance;

    Ref<Object> FPS_KARAKTER;                    ///< the on-foot character, hidden while driving
    Ref<Object> arabadakiKarakter;               ///< the figure in the seat
    Ref<Object> FPS_SPAWN_POS;                   ///< where the character gets out, and the drone starts
    Ref<RawImage> Youtube_RawImage;              ///< the cabin's video screen
    std::shared_ptr<const Sprite> arabaIconlar;  ///< the vehicle's picture in the race list
    Ref<Object> cam;                             ///< an extra camera for the best graphics level
    std::vector<Ref<Animator>> _ayakAnim;        ///< the foot on the pedals
    std::vector<Ref<Animator>> radyoAnimator;    ///< the hand on the horn, stalks and radio
    std::vector<Ref<Animator>> karakterAnim;     ///< the driver; the first takes "HandBlend"
    std::vector<Ref<Rigidbody>> rigid;           ///< held still during a road reset
    std::vector<Ref<Object>> Romork;             ///< trailers
    std::vector<Ref<Object>> romorkTransform;    ///< where each trailer goes in a road reset
    bool skinTexture = false;                    ///< the body takes a downloaded skin
    Ref<Object> taksiObjeler;                    ///< what a taxi shows during a job; only taxis have it

    /// After a road reset: holds the bodies still and brings the trailers back.
    void Res() { StartRoutine(BringTrailersBack()); }

    Ref<Animator> DriverAnimator() const override { return karakterAnim.empty() ? nullptr : karakterAnim.front(); }

private:
    void OnEnable() override;
    /// Another player's copy of a car never takes the place of this player's.
    void Start() override;
    void OnDisable() override;

    Routine BringTrailersBack();
    void HoldBodies(bool held);
};
