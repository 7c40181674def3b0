/*
 * Moves figures between the car, the preferences, the garage's sliders and the snapshot, with the
 * row number as the common index. Awake has to run before anything tunes the car, because it sizes
 * both vectors and records the stock values that the later steps fall back on.
 */
#include "tuning/tuner.h"

#include "garage/parts/part_slots.h"
#include "platform/core/number_format.h"
#include "platform/store/preferences.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

/// The range always holds the car's value, so that showing a value never alters it.
void Offer(const TuningControl& control, float stock, float value) {
    // Without a fixed range the shares alone set the span: stock 10 with shares 0.5 and 2 gives 5
    // to 20, and a car already at 25 widens that to 25.
    const Vec2 scaled = control.shares * stock, fixed = control.range.value_or(scaled);
    control.slider->minValue = std::min({scaled.x, fixed.x, value});
    control.slider->maxValue = std::max({scaled.y, fixed.y, value});
    control.slider->SetValueQuietly(value);
}

}  // namespace

void Tuner::Awake() {
    for (int row = 0; row < Rows(); ++row) stock.push_back(Value(row));
    snapshot = stock;
}

void Tuner::Set(int row, float value) {
    if (!std::isfinite(value)) return;
    for (float* place : PlacesOf(row)) *place = value;
    Label(row, FormatFixed(value, 2));
}

void Tuner::ResetTo(int row, float value) {
    Prefs().SetFloat(KeyOf(row), value);
    // A listening slider passes the change on to Set, which labels it with two decimals, so the
    // plain label has to come last. This needs the garage's widgets.
    ControlOf(row).slider->SetValue(value);
    Label(row, FormatGeneral(value));
}

void Tuner::RestoreStock() {
    // Qualified so that an override that filters rows, such as Hexel_Awd's, can't hold back a
    // restored value.
    for (int row = 0; row < Rows(); ++row) Tuner::Set(row, stock[row]);
    ShowValues();
}

int Tuner::CarId() const { return Owner().Get<Yeni_Modifiye>()->carID; }

std::string Tuner::Key(std::string_view pattern) const { return fmt::format(fmt::runtime(pattern), CarId()); }

bool Tuner::IsStored(int row) const { return Prefs().HasKey(KeyOf(row)); }

void Tuner::Load() {
    for (int row = 0; row < Rows(); ++row) Tuner::Set(row, Prefs().GetFloat(KeyOf(row), Value(row)));
}

void Tuner::Store() const {
    for (int row = 0; row < Rows(); ++row) Prefs().SetFloat(KeyOf(row), Value(row));
}

void Tuner::TakeSnapshot() {
    // Falls back on stock, where Load falls back on what the car has now.
    for (int row = 0; row < Rows(); ++row) snapshot[row] = Prefs().GetFloat(KeyOf(row), stock[row]);
}

void Tuner::ShowValues() const {
    if (!InGarage()) return;
    for (int row = 0; row < Rows(); ++row) {
        Offer(ControlOf(row), stock[row], Value(row));
        Label(row, FormatFixed(Value(row), 2));
    }
}

void Tuner::Listen() {
    if (!InGarage()) return;
    for (int row = 0; row < Rows(); ++row)
        ControlOf(row).slider->onValueChanged.Subscribe(this, [this, row](float value) { Set(row, value); });
}

void Tuner::Label(int row, std::string_view text) const {
    if (InGarage() && ControlOf(row).text) ControlOf(row).text->SetText(text);
}
