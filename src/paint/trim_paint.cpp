/*
 * Brings the picked colours of the interior light, the window tint and the LED strips to their
 * paint and into the preferences. The first two give their colour to a picker, then read it back
 * through Follow and store it on SaveColor; the LEDs read their picker's text in Update and store
 * it at once.
 */
#include "paint/trim_paint.h"

#include "paint/pickers/composite_picker.h"
#include "paint/pickers/simple_picker.h"
#include "paint/stored_paint.h"
#include "platform/kits/hsv_picker.h"
#include "platform/ui/input_field.h"

std::string ic_boya::Key() const { return KeyOfCar("color_ic_", carID); }

void ic_boya::Start() {
    Selectedcolor = RestoreColor(Key(), Selectedcolor);
    UpdateColors();
    const Ref<SimplePicker> picker = GarageWidget(&PaintWidgets::isikRenk_PaintPicker);
    if (!picker) return;
    // The picker must hold this car's colour before InvokeUpdate reads it back, or whatever it
    // held would replace the restored one.
    picker->resultColor = Selectedcolor;
    Follow([this] { InvokeUpdate(); }, 1);
}

void ic_boya::InvokeUpdate() {
    if (const auto picker = GarageWidget(&PaintWidgets::isikRenk_PaintPicker)) Selectedcolor = picker->resultColor;
    UpdateColors();
}

void ic_boya::SaveColor() {
    // Reads the picker once more, so that a pick made since the last update is saved too.
    InvokeUpdate();
    Solvar_PrefsX::SetColor(Key(), Selectedcolor);
}

std::string cam_boya::Key() const { return KeyOfCar("Selectedcolorr", ID); }

void cam_boya::Restore() {
    Selectedcolor = Solvar_PrefsX::GetColor(Key(), kDefaultTint);
    UpdateColors();
}

void cam_boya::Start() {
    // This key is shared by all cars: until some car has saved a tint, the default replaces what
    // Restore loaded.
    if (!Prefs().HasKey("boyaSave")) Selectedcolor = kDefaultTint;
    UpdateColors();
    const Ref<HsvPicker> picker = GarageWidget(&PaintWidgets::Campicker);
    if (!picker) return;
    picker->SetCurrentColor(Selectedcolor);
    Follow([this] { UpdateColor(); }, 0.5f);
}

void cam_boya::UpdateColor() {
    const Ref<HsvPicker> picker = GarageWidget(&PaintWidgets::Campicker);
    // After OnDisable has restored the saved tint, the picker's colour must not be taken again.
    if (picker && IsLive()) Selectedcolor = picker->CurrentColor();
    UpdateColors();
}

void cam_boya::SaveColor() {
    UpdateColor();
    Solvar_PrefsX::SetColor(Key(), Selectedcolor);
    Prefs().SetString("boyaSave", "boya");
}

void colorLedler::OnEnable() {
    LogInfo("gönder");
    Restore();
}

void colorLedler::Restore() {
    Selectedcolor = Solvar_PrefsX::GetColor(kKey);
    UpdateColors();
}

void colorLedler::Start() {
    if (PaintWidgets::Current) zvq = FindComponent<Chromant>(Inactive::Include);
    // The picker's own stored text, if it parses, overrides the colour that Restore read from
    // kKey.
    Take(Prefs().GetString(Chromant::kKey));
}

void colorLedler::Update() {
    // Text that does not parse, such as a half-typed one, is neither shown nor stored.
    if (zvq && Take(zvq->hexInput->GetText())) Solvar_PrefsX::SetColor(kKey, Selectedcolor);
}

bool colorLedler::Take(std::string_view hex_Text) {
    const std::optional<Color> color = Color::Parse(hex_Text);
    Selectedcolor = color.value_or(Selectedcolor);
    UpdateColors();
    return color.has_value();
}
