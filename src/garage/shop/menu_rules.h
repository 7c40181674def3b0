#pragma once

#include <map>

#include "platform/prelude.h"

namespace platform {
class Button;
}
class VehicleSelect;
class Yeni_Modifiye;

/// "Vehicle inspector": decides what the customise menu offers for the car on show.
class Arac_Denetleyici : public Component {
public:
    std::map<std::string_view, Ref<Button>> buttons;  ///< by the name of their flag in the rule table
    /// The option buttons of rims, spoilers, hoods, grilles, mud flaps and mirrors.
    std::vector<Ref<Object>> ringSayisi, spoilerSayisi, kaputSayisi, panjurSayisi, KarlikSayi, AynaKSayi;
    Ref<Object> vekrinSuspan, hexelSuspan, solvarSuspan;  ///< each kind's tuning panel
    Ref<Object> skinModifiye_Button;

    Ref<Yeni_Modifiye> yeniModifiye;  ///< of the car on show
    int ID = 0;

    /// Shows as many options as the car has, and applies its row of the table.
    void UpdateCar_ID();
    /// "Change vehicle": applies that row, if there is one.
    void AracDegistir(int aracID);
    /// Shows the tuning panel and the skin button that suit the car's kind.
    void InvokeUpdate();

private:
    void Start() override;
    bool FindCar();
};

/// The older rule, which knows three cars.
class modifiye_denetle : public Component {
public:
    Ref<VehicleSelect> vehicleSelect;
    int ID = 0;
    Ref<Button> teyip, farlar, paspas, şapka, egzoz, frontPanjur;

    void UpdateCar_ID();
};
