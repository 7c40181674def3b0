/*
 * Tunes the anti-roll, toe and caster figures of both axles, plus the front axle's Ackermann flag.
 * The six figures are rows in a table handed to the Tuner base, whose Load and Store are called
 * here; the flag is not a float, so this class loads, shows and stores it itself. Edits act on the
 * drivetrain directly, and SaveWheel is what keeps them.
 */
#include "tuning/axles.h"

#include "platform/kits/drive/drivetrain.h"
#include "platform/kits/solvar_prefs.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace {

constexpr std::string_view kAckermannKey = "ackerman{}";
// Its value is a key, not a setting; here only its presence is read, as a sign that some car was
// saved.
constexpr std::string_view kLastSavedKey = "ackermanString";  ///< holds the above, of the car that was saved last
constexpr std::string_view kOn = "AÇILDI", kOff = "KAPANDI";

// Group and figure are template arguments, so each use is a plain function that fits the constant
// table. It returns the address of the live figure inside the car's drivetrain.
template <int group, float WheelGroup::*figure>
TuningRow::Places OnAxle(Object& car) {
    return {&(car.Get<Drivetrain>()->wheelGroups[group].*figure)};
}

constexpr TuningRow kRows[] = {
    {"frontAnti{}", &TuningWidgets::frontAnti, OnAxle<Drivetrain::kFront, &WheelGroup::antiRollBarForce>},
    {"frontToe{}", &TuningWidgets::frontToe, OnAxle<Drivetrain::kFront, &WheelGroup::toeAngle>},
    {"frontCaster{}", &TuningWidgets::frontCaster, OnAxle<Drivetrain::kFront, &WheelGroup::casterAngle>},
    {"rearAnti{}", &TuningWidgets::rearAnti, OnAxle<Drivetrain::kRear, &WheelGroup::antiRollBarForce>},
    {"rearToe{}", &TuningWidgets::rearToe, OnAxle<Drivetrain::kRear, &WheelGroup::toeAngle>},
    {"rearCaster{}", &TuningWidgets::rearCaster, OnAxle<Drivetrain::kRear, &WheelGroup::casterAngle>},
};

std::string_view Spelt(bool flag) { return flag ? "True" : "False"; }

}  // namespace

Hexle_rear::Hexle_rear() : Tuner(kRows) {}

void Hexle_rear::Start() {
    LoadWheel();
    TakeSnapshot();
    // Copied after LoadWheel, so it holds the loaded flag and not the one the car came with.
    ackermanToggle_ = AckermannFlag();
    Listen();
    if (InGarage()) TuningWidgets::Current->ackerman->onValueChanged.Subscribe(this, &Hexle_rear::Ackerman);
}

// Changes the car at once but stores nothing.
void Hexle_rear::Ackerman(bool value) {
    AckermannFlag() = value;
    ShowAckermann(value ? kOn : kOff);
}

void Hexle_rear::LoadWheel() {
    // Once any car was saved, the garage shows one that never was with the flag off.
    const bool anySaved = Prefs().HasKey(kLastSavedKey);
    // Outside the garage, a car without a stored flag keeps the one its drivetrain already has.
    if (Prefs().HasKey(Key(kAckermannKey)) || (InGarage() && anySaved))
        AckermannFlag() = Solvar_PrefsX::GetBool(Key(kAckermannKey));
    ShowAckermann(anySaved ? Spelt(AckermannFlag()) : kOn);
    Load();
    ShowValues();
}

void Hexle_rear::SaveWheel() {
    Store();
    Solvar_PrefsX::SetBool(Key(kAckermannKey), AckermannFlag());
    Prefs().SetString(kLastSavedKey, Key(kAckermannKey));
    LogInfo("KAYDEDİLEN DEĞER :{}", Spelt(AckermannFlag()));
}

// A reference into the front wheel group, so callers read and assign the car's own flag and there
// is no second copy to keep in step.
bool& Hexle_rear::AckermannFlag() const { return Owner().Get<Drivetrain>()->wheelGroups[Drivetrain::kFront].ackermann; }

void Hexle_rear::ShowAckermann(std::string_view text) const {
    // The widgets are used only in the garage; elsewhere LoadWheel still sets the flag and this
    // does nothing.
    if (!InGarage()) return;
    // The toggle follows the flag itself, whatever text the caller passes.
    TuningWidgets::Current->ackerman->SetOnQuietly(AckermannFlag());
    TuningWidgets::Current->ackermanText->SetText(text);
}
