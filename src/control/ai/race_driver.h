#pragma once

#include "control/ai/base_driver.h"
#include "platform/physics/queries.h"

namespace Torvik {

/// Follows a path as fast as its bends and limits allow, and follows or overtakes the cars ahead.
class RaceAIControl : public PositioningAIControl {
public:
    float CurrentHorizontalOffset = 0;  ///< metres to the right of the route

private:
    void Start() override;
    void Drive() override;
    float SpeedBehindTraffic(float speed) const;
    float WantedOffset() const;
    void MoveSideways();
    void CastFrontRays();
    void CastSideRays();
    RaycastHit Cast(Vec3 localOrigin, Vec3 localDirection, float length) const;

    enum Ray { kLeft, kRight, kCentre };

    Torvik::RaceAIConfig RaceAIConfig;
    Ref<Rigidbody> AheadRB;
    float DistanceToAheadCollider = kInfinity;
    std::array<RaycastHit, 3> MainHits;        ///< forward from the nose
    std::array<RaycastHit, 2> AdditionalHits;  ///< forward along the flanks
    std::array<Vec3, 3> MainHitPoints;
    std::array<Vec3, 2> AdditionalHitPoints;
    double LastMainHitsTime = 0;
    double LastAdditionalHitsTime = 0;
};

}  // namespace Torvik
