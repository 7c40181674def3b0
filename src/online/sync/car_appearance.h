#pragma once

#include "platform/prelude.h"

namespace platform {
class Solvar_CarControllerV3;
}
class Arka_Cam_Yazi;
class On_Cam_Yazi;
class Plaka;
class Yeni_Modifiye;
class cam_boya;
class color_uygula;
class jant_boya;

/// What a car shows that the sync components send: its parts, paint and texts, and its car controller. Each is the
/// car's own, found on it as it starts; a car may lack any.
struct CarAppearance {
    Ref<Yeni_Modifiye> modifiye;
    Ref<color_uygula> colorUy;
    Ref<::jant_boya> jant_boya;
    Ref<cam_boya> picker;
    Ref<Plaka> plaka;
    Ref<On_Cam_Yazi> oncamYazi;
    Ref<Arka_Cam_Yazi> arkacamYazi;
    Ref<Solvar_CarControllerV3> vehicle;

    void FindOn(Object& car);
};
