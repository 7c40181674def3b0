/*
 * Switches between the orbit view and the detail cameras. ShowOrbit closes the first few details
 * and enables cameraBakis, ShowDetail leaves a single detail on, and the orbit setters call
 * ShowOrbit before writing their value.
 */
#include "garage/hub/hub.h"
#include "garage/hub/shown_car.h"
#include "platform/kits/solvar_camera.h"
#include "platform/render/camera.h"

namespace {
constexpr std::size_t kClosedByOrbiting = 5;  ///< moving the orbit leaves the later detail views as they are
}

void Main::ToggleAutoRotation(bool state) { orbit->orbitingNow = state; }

// Passing the array's size closes every detail view, unlike the orbit setters.
void Main::diger() { ShowOrbit(cameras.size()); }

void Main::ShowOrbit(std::size_t detailsToClose) {
    for (std::size_t view = 0; view < detailsToClose; ++view) cameras[view]->SetEnabled(false);
    cameraBakis->SetEnabled(true);
}

void Main::ShowDetail(std::size_t view) {
    for (std::size_t each = 0; each < cameras.size(); ++each) cameras[each]->SetEnabled(each == view);
}

void Main::SetHorizontal(float degrees) {
    ShowOrbit(kClosedByOrbiting);
    orbit->orbitX = degrees;
}

void Main::SetVertical(float degrees) {
    ShowOrbit(kClosedByOrbiting);
    orbit->orbitY = degrees;
}

void Main::SetDistancee(float metres) {
    ShowOrbit(kClosedByOrbiting);
    orbit->distance = metres;
}

void Main::SetSteer() {
    const auto car = OnShownCar<Solvar_CarControllerV3>();
    const std::string name = car ? car->Owner().name : "";
    Ref<Object> place;
    if (name == "Delvo_131(Clone)0") place = delvo131_Pos;
    // Tested last so that it wins: a car with Id 5 gets kavor_Pos whatever its name.
    if (name == "Kavor_Suslu 2(Clone)0" || Id == 5) place = kavor_Pos;
    // With no match, the camera keeps the pose it has.
    if (place) cameras[0]->Owner().SetPose(place->GetPose());
    ShowDetail(0);
}
