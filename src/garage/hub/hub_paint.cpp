#include "garage/hub/hub.h"
#include "paint/body_paint.h"
#include "paint/trim_paint.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/services/web_request.h"
#include "platform/ui/input_field.h"

namespace {

/// Does nothing while no car is on show.
template <class Applier, class... Args>
void TellShownCar(void (Applier::*operation)(Args...), Args... args) {
    if (const auto applier = Solvar_SceneManager::Instance()->OnPlayerVehicle<Applier>())
        (*applier.*operation)(args...);
}

}  // namespace

void Main::textureUygula() {
    if (!skinAddress.empty())
        TellShownCar(&color_uygula::LoadSkin, AddressUnder(skinAddress, textureInputField->GetText()));
}

void Main::textureSil() { TellShownCar(&color_uygula::DeleteTexture); }

void Main::SaveColor() {
    TellShownCar(&color_uygula::SaveColor);
    TellShownCar(&ic_boya::SaveColor);
}

void Main::SaveJant() { TellShownCar(&jant_boya::SaveJant); }

void Main::SaveCam() { TellShownCar(&cam_boya::SaveColor); }
