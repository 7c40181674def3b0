#pragma once

#include "platform/prelude.h"

namespace platform {
class Slider;
}

/// Scales a car's wheels by the garage's wheel-size slider.
class wheel_scla : public Component {
public:
    std::vector<Ref<Object>> wheelTransforms;
    Ref<Slider> sizeSlider;  ///< the slider on the object tagged "wheel_Scale", found at the start

    /// Bound to the slider once it is found: every wheel takes this uniform scale. It is a look for the showroom and is
    /// not kept.
    void OnSizeChanged(float newSize);

private:
    void Start() override;
};

/// Tells whether a car's bonnet is inside this trigger.
class PlayerColliderCheck : public Component {
public:
    bool IsInsideSpawnZone = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
