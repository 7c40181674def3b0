#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/prelude.h"

namespace platform {
class Slider;
class Text;
class Toggle;
}  // namespace platform
class CenterPointDrag;

/// A slider of the garage with its value's label. It serves every model, so its range follows the car on show.
struct TuningControl {
    Ref<Slider> slider;
    Ref<Text> text;             ///< optional
    std::optional<Vec2> range;  ///< what it spans on any car
    Vec2 shares{1, 1};          ///< what it spans besides, as shares of the value that the model comes with
};

/// The garage's widgets that a car's tuning follows. The garage's hub provides them.
struct TuningWidgets {
    /// Empty outside the garage.
    static inline Ref<TuningWidgets> Current;

    // Cars of the vehicle-physics kit.
    TuningControl biasAb, slipTork, coastStiff;
    TuningControl final, _3ratio, _4ratio, _5ratio, _6ratio, _7ratio, _8ratio;
    TuningControl frontAnti, frontToe, frontCaster, rearAnti, rearToe, rearCaster;
    TuningControl distanceS, camberS, massS, lonStiffS, lonGripS, laterStiffS, laterGripS;
    TuningControl reardistance, reardcamber, reardmass, reardlonStiff, reardlonGrip, reardlaterStiff, reardlaterGrip;
    Ref<Toggle> ackerman;
    Ref<Text> ackermanText;
    Ref<CenterPointDrag> centerPoint;

    // Cars of the car-controller kit.
    TuningControl frontCamber_Slider, rearSCamber_Slider, frontOffset_Slider, rearOffset_Slider;
    TuningControl frontSuspansion_Slider, rearSuspansion_Slider;

    // Kit cars.
    TuningControl kitFrontCamber, kitRearCamber, kitFrontOffset, kitRearOffset;
    TuningControl kitFrontDistance, kitRearDistance, kitFrontScale, kitRearScale;
};
