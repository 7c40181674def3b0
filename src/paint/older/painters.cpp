/*
 * Paints single materials straight from the preferences, without material slots. materyal_Boyat
 * copies the picker and sliders into the preferences each frame and paints from there, while the
 * Qelbo painters share a colour through a key built from the root object's name. Their manager
 * passes one colour to every painter below it, and each of them stores it.
 */
#include "paint/older/painters.h"

#include "paint/body_paint.h"
#include "paint/pickers/composite_picker.h"
#include "paint/stored_paint.h"
#include "paint/trim_paint.h"
#include "platform/ui/slider.h"

namespace {

std::string RootKey(const Component& painter) { return painter.Owner().Root()->name + "SelectedColor"; }

Color StoredForRoot(const Component& painter) { return Solvar_PrefsX::GetColor(RootKey(painter), {0.5f, 0.5f, 0.5f}); }

}  // namespace

void materyal_Boyat::Start() {
    Selectedcolor = RestoreColor(KeyOfCar("color_body_", carID), kWhite);
    UpdateColors();
    if (PaintWidgets::Current) zvq = FindComponent<Chromant>();
    if (!zvq) return;
    zvq->SetColor(Selectedcolor);
    // The finish has one key for all cars, while the colour has one for each.
    PaintWidgets::Current->smoot->SetValue(Prefs().GetFloat("smoot"));
    PaintWidgets::Current->metalic->SetValue(Prefs().GetFloat("metalic"));
}

void materyal_Boyat::Update() {
    if (!zvq) return;
    Selectedcolor = zvq->GetColor();
    Solvar_PrefsX::SetColor(KeyOfCar("color_body_", carID), Selectedcolor);
    // The sliders are stored before UpdateColors, which reads the finish back from the
    // preferences.
    Prefs().SetFloat("smoot", PaintWidgets::Current->smoot->Value());
    Prefs().SetFloat("metalic", PaintWidgets::Current->metalic->Value());
    UpdateColors();
}

void materyal_Boyat::UpdateColors() {
    colorMaterials->color = Selectedcolor;
    colorMaterials->metallic = Prefs().GetFloat("metalic");
    colorMaterials->smoothness = Prefs().GetFloat("smoot");
}

void Qelbo_UIModificationColor::Paint(Color newColor) {
    // The update passes in the current colour as the fallback.
    Selectedcolor = Solvar_PrefsX::GetColor(colorLedler::kKey, newColor);
    paints = Owner().GetAllInChildren<color_uygula>(Inactive::Include);
}

void Qelbo_VehicleUpgrade_Paint::OnEnable() {
    color = StoredForRoot(*this);
    if (bodyRenderer) bodyRenderer->OwnMaterial(index)->color = color * 0.7f;
}

void Qelbo_VehicleUpgrade_Paint::UpdatePaint(Color newColor) {
    if (bodyRenderer) bodyRenderer->OwnMaterial(index)->color = newColor * 0.75f;
    // The colour is stored undimmed, so loading and painting it again does not darken it step by
    // step.
    Solvar_PrefsX::SetColor(RootKey(*this), newColor);
    const auto [r, g, b, a] = newColor;
    // White on a root named Car sets the key CarSelectedColorRGBA(1.000, 1.000, 1.000, 1.000) to
    // 1.
    Prefs().SetInt(fmt::format("{}RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", RootKey(*this), r, g, b, a), 1);
}

void Qelbo_VehicleUpgrade_PaintManager::Initialize() { Paint(StoredForRoot(*this)); }

void Qelbo_VehicleUpgrade_PaintManager::Paint(Color newColor) {
    for (const auto& painter : Owner().GetAllInChildren<Qelbo_VehicleUpgrade_Paint>(Inactive::Include))
        painter->UpdatePaint(newColor);
}
