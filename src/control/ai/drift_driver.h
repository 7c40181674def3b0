#pragma once

#include "control/ai/base_driver.h"

namespace platform {
class Rigidbody;
}

namespace Torvik {

/// Follows a path sideways: it takes sharp turns on the hand brake.
class DriftAIControl : public PositioningAIControl {
public:
    Vec3 TargetPointResult;  ///< where it steers: between the two points ahead

private:
    void Start() override;
    void Drive() override;
    float SpeedBehindTraffic(float speed) const;
    void CastRay();

    Torvik::DriftAIConfig DriftAIConfig;
    Ref<Rigidbody> AheadRB;
    float DistanceToAheadRB = 0;
    double LastMainHitTime = 0;
};

}  // namespace Torvik
