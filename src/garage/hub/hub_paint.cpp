/*
 * Passes the garage's paint buttons to components of the car on show through TellShownCar, so a
 * press does nothing when the car lacks that component.
 */
#include "garage/hub/hub.h"
#include "garage/hub/shown_car.h"
#include "paint/body_paint.h"
#include "paint/trim_paint.h"
#include "platform/services/web_request.h"
#include "platform/ui/input_field.h"

void Main::textureUygula() {
    if (!skinAddress.empty())
        TellShownCar(&color_uygula::LoadSkin, AddressUnder(skinAddress, textureInputField->GetText()));
}

void Main::textureSil() { TellShownCar(&color_uygula::DeleteTexture); }

// Two separate components, so either is saved without the other.
void Main::SaveColor() {
    TellShownCar(&color_uygula::SaveColor);
    TellShownCar(&ic_boya::SaveColor);
}

void Main::SaveJant() { TellShownCar(&jant_boya::SaveJant); }

void Main::SaveCam() { TellShownCar(&cam_boya::SaveColor); }
