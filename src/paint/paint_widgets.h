#pragma once

#include "platform/prelude.h"

namespace platform {
class Button;
class HsvPicker;
class InputField;
class Slider;
}  // namespace platform
class SimplePicker;

/// The garage's widgets that a car's paint and texts follow. The garage's hub provides them.
struct PaintWidgets {
    /// Empty outside the garage.
    static inline Ref<PaintWidgets> Current;

    int Id = 0;                                                                ///< the showroom's current car
    Ref<Object> textureLoading;                                                ///< shown while a skin downloads
    Ref<SimplePicker> bodyPaintPicker, jantPaintPicker, isikRenk_PaintPicker;  ///< body, rims, interior light
    Ref<HsvPicker> Campicker;                                                  ///< window tint
    Ref<Slider> smoot, metalic, jantSmoot, jantMetalic;                        ///< the body's finish, and the rims'
    Ref<InputField> plakaInput, oncamInput, arkacamInput;                      ///< plate, front and rear window
    Ref<Button> plakaSave, oncamSave, arkacamSave;
    Event<> SkinFailed;
};

/// One of the garage's widgets; empty outside the garage.
template <class T>
Ref<T> GarageWidget(Ref<T> PaintWidgets::*widget) {
    return PaintWidgets::Current ? (*PaintWidgets::Current).*widget : nullptr;
}
