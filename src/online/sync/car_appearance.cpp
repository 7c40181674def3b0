/*
 * Fills the references of CarAppearance from one car. The part list and the car controller are
 * sought on the car itself, the rest in its children too, inactive ones included, so that a
 * switched-off label is still found.
 */
#include "online/sync/car_appearance.h"

#include "garage/parts/part_slots.h"
#include "paint/body_paint.h"
#include "paint/car_texts.h"
#include "paint/trim_paint.h"
#include "platform/kits/solvar_car_controller.h"

void CarAppearance::FindOn(Object& car) {
    modifiye = car.Get<Yeni_Modifiye>();
    colorUy = car.GetInChildren<color_uygula>(Inactive::Include);
    // The leading colons name the class, which the member of the same name hides here.
    jant_boya = car.GetInChildren<::jant_boya>(Inactive::Include);
    picker = car.GetInChildren<cam_boya>(Inactive::Include);
    plaka = car.GetInChildren<Plaka>(Inactive::Include);
    oncamYazi = car.GetInChildren<On_Cam_Yazi>(Inactive::Include);
    arkacamYazi = car.GetInChildren<Arka_Cam_Yazi>(Inactive::Include);
    vehicle = car.Get<Solvar_CarControllerV3>();
}
