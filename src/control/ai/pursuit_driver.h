#pragma once

#include "control/ai/base_driver.h"

namespace platform {
class Rigidbody;
}

namespace Torvik {

/// Waits until it has seen its target, and then chases it for good.
class PursuitAIControl : public BaseAIControl {
public:
    Ref<Rigidbody> TargetRB;  ///< without one it stays parked
    bool InPursuit = false;

private:
    void Start() override;
    void FixedUpdate() override;
    void Chase();
    bool NoticesTarget();

    Torvik::PursuitAIConfig PursuitAIConfig;
    double LastHitTime = 0;
};

}  // namespace Torvik
