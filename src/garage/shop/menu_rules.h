#pragma once

#include <map>

#include "garage/parts/item_type.h"
#include "platform/prelude.h"

namespace platform {
class Widget;
}
class VehicleSelect;
class Yeni_Modifiye;

/// The "vehicle checker": it decides what the customise screen offers for the car on show.
class Arac_Denetleyici : public Component {
public:
    std::map<std::string_view, std::vector<Ref<Widget>>> buttons;  ///< by the flag of the rule that governs them
    PerPart<std::vector<Ref<Object>>> options;                     ///< the variants' buttons
    Ref<Object> vekrinSuspan, hexelSuspan, solvarSuspan;           ///< each kind of car's suspension panel; optional
    Ref<Object> skinModifiye_Button;

    Ref<Yeni_Modifiye> yeniModifiye;  ///< of the car on show
    int ID = 0;

    /// Shows as many options as the car has, and applies its rules.
    void UpdateCar_ID();
    /// "Change vehicle": makes the buttons pressable or not. An id that has no rules changes nothing.
    void AracDegistir(int aracID);
    /// Shows the suspension panel and the skin button that suit the kind of car. It also runs by itself.
    void InvokeUpdate();

private:
    void Start() override;
    bool FindCar();
    void Offer(Ref<Object> suspension, bool skin);
};

/// "Check the modifications": the older rule, which knows the first three cars only.
class modifiye_denetle : public Component {
public:
    Ref<VehicleSelect> vehicleSelect;
    Ref<Widget> teyip, farlar, paspas, şapka, egzoz, frontPanjur;
    int ID = 0;

    void UpdateCar_ID();
};
