/*
 * Restores a car's stored colour and finish, writes them into its material slots, and in the
 * garage keeps them in step with the picker and sliders. Start seeds the widgets, then a repeating
 * UpdateColor reads them back and repaints through the virtual UpdateColors and Metalic, where a
 * subclass adds its own painting.
 */
#include "paint/applier.h"

#include "paint/pickers/simple_picker.h"
#include "paint/stored_paint.h"
#include "platform/ui/slider.h"

void PaintSlots::ForEachSlot(const std::function<void(Material&)>& paint) const {
    // The shorter list sets the limit: three renderers with two indices give two visits.
    for (std::size_t i = 0; i < std::min(colorMaterials.size(), materialIndices.size()); ++i)
        if (colorMaterials[i] && colorMaterials[i]->HasSlot(materialIndices[i]))
            paint(*colorMaterials[i]->materials[materialIndices[i]]);
}

void PaintApplier::UpdateColors() {
    ForEachSlot([this](Material& material) { material.color = Selectedcolor; });
}

void Lacquer::Start() {
    Selectedcolor = RestoreColor(KeyOfCar(kind.colorKey, carID), kWhite);
    metallicValue = RestoreFloat(KeyOfCar(kind.metallicKey, carID), kind.firstMetallic);
    smoothnessValue = RestoreFloat(KeyOfCar(kind.smoothnessKey, carID), kind.firstSmoothness);
    UpdateColors();

    zvq = GarageWidget(kind.picker);
    if (!zvq) return;
    // The widgets must hold the restored values before the first tick, or UpdateColor would read
    // other values back over them.
    zvq->resultColor = Selectedcolor;
    GarageWidget(kind.metallic)->SetValue(metallicValue);
    GarageWidget(kind.smoothness)->SetValue(smoothnessValue);
    Follow([this] { UpdateColor(); }, 0.5f);
}

void Lacquer::UpdateColors() {
    PaintApplier::UpdateColors();
    Metalic();
}

void Lacquer::Metalic() {
    ForEachSlot([this](Material& material) {
        material.metallic = metallicValue;
        material.smoothness = smoothnessValue;
    });
}

void Lacquer::UpdateColor() {
    // Without a picker the fields stay as they are, and Save stores those.
    if (!zvq) return;
    Selectedcolor = zvq->resultColor;
    metallicValue = GarageWidget(kind.metallic)->Value();
    smoothnessValue = GarageWidget(kind.smoothness)->Value();
    UpdateColors();
}

void Lacquer::Save() {
    UpdateColor();  // a pick may be newer than the last tick
    Solvar_PrefsX::SetColor(KeyOfCar(kind.colorKey, carID), Selectedcolor);
    Prefs().SetFloat(KeyOfCar(kind.smoothnessKey, carID), smoothnessValue);
    Prefs().SetFloat(KeyOfCar(kind.metallicKey, carID), metallicValue);
}
