/*
 * Enables, shows and hides entries of the customise menu to suit the car on show. In
 * Arac_Denetleyici, UpdateCar_ID sets the option buttons and applies the flag table when it is
 * called, while a timer set up in Start repeats InvokeUpdate, which picks the tuning panel. Both
 * begin with FindCar, which refreshes the yeniModifiye and ID that they go on to use.
 * modifiye_denetle works apart from them, straight from the showroom's ID.
 */
#include "garage/shop/menu_rules.h"

#include "garage/hub/hub.h"
#include "garage/hub/shown_car.h"
#include "garage/parts/part_slots.h"
#include "garage/showroom/showroom.h"
#include "online/sync/vehicle_network.h"
#include "platform/ui/button.h"
#include "tuning/stance.h"
#include "world/driver/car_player.h"

namespace {

// A name's position here is the position of its digit in each row below, so a flag added or moved
// needs the same change in every row. Car 0's row begins 0110: teyip and şapka are off, farlar and
// paspas are on.
constexpr std::string_view kFlags[] = {
    "teyip",     "farlar",  "paspas", "şapka",    "egzoz",   "frontPanjur",    "oncamBrelon", "arkaCamBrelon",
    "arkaAnten", "arkaFar", "kaput",  "onAnten",  "spoiler", "arkaHoparlor",   "ayna",        "karlık",
    "ic_modif",  "koltuk",  "yanCam", "icDizayn", "roof",    "modifiyeButton", "steer"};

/// By car id, a digit for each flag: 1 where its button can be pressed.
constexpr std::string_view araclar[] = {
    "01101111111010111111111", "00101111101111010111111", "00100000001111000111111", "00101111101111010111111",  // 0
    "10100100101111000111111", "10100100101111000111111", "00111100110010110110111", "10100100001111110111111",  // 4
    "11100100001011110111111", "01001100000001110000011", "00001000000001110001011", "00100011000010000011111",  // 8
    "00110000101010000100111", "00111000001010010000011", "00001000000000000000110", "00110100001010000000010",  // 12
    "00000100001010000000110", "00000000001000000000010", "01010100001100010000110", "00100100000000010001110",  // 16
    "00000100000000010000110", "00000100000000010000110", "01000100000000010000110", "01010100001100110000110",  // 20
    "00010100001000110000110", "00000000000000000000110", "00000000000000000000110", "00000100000000000000010",  // 24
    "01010100001100000000110", "01010100001100111010110", "01010100000100011010110", "01011111011110111110111",  // 28
    "01010100001100111010110", "01010100001100111000110", "01010100001101111110110", "01000000001110010000110",  // 32
    "01001010001010110010110", "01010100101110111010110", "01010111001100111010110", "01000000000010001000111",  // 36
};

// With five options and a count of 3, options 0 to 2 show and 3 and 4 are hidden. A count above
// the number of options shows them all.
void ShowFirst(const std::vector<Ref<Object>>& options, int count) {
    for (int index = 0; index < std::ssize(options); ++index) SetActive({options[index]}, index < count);
}

}  // namespace

void Arac_Denetleyici::Start() {
    InvokeRepeating([this] { InvokeUpdate(); }, 1, 0.75f);
}

// Without a car it returns false and ID keeps its last value, so callers stop there.
bool Arac_Denetleyici::FindCar() {
    yeniModifiye = OnShownCar<Yeni_Modifiye>();
    if (yeniModifiye) ID = yeniModifiye->carID;
    return bool(yeniModifiye);
}

void Arac_Denetleyici::UpdateCar_ID() {
    if (!FindCar()) return;
    ShowFirst(AynaKSayi, yeniModifiye->AynaSayi);
    ShowFirst(KarlikSayi, yeniModifiye->KarlikSayi);
    ShowFirst(panjurSayisi, yeniModifiye->frontPanjurSayi);
    ShowFirst(kaputSayisi, yeniModifiye->kaputSayi);
    ShowFirst(spoilerSayisi, yeniModifiye->spoilerSayi);
    ShowFirst(ringSayisi, yeniModifiye->jantSayi);
    AracDegistir(ID);
}

void Arac_Denetleyici::AracDegistir(int aracID) {
    // The table ends at car 39; for an id outside it the buttons stay as the last car left them.
    if (aracID < 0 || aracID >= std::ssize(araclar)) return;
    // Looking up a name that has no button adds an empty reference to the map, which is then
    // skipped.
    for (std::size_t flag = 0; flag < std::size(kFlags); ++flag)
        if (const Ref<Button> button = buttons[kFlags[flag]]) button->interactable = araclar[aracID][flag] == '1';
}

void Arac_Denetleyici::InvokeUpdate() {
    if (!FindCar()) return;
    const Solvar_NimbraNetwork& kind = *OnShownCar<Solvar_NimbraNetwork>();
    // The order decides when several flags are set: isVekrin wins over hexel_car, and hexel_car
    // over Vehicle. With none set, the panels and the skin button stay as they were.
    const Ref<Object> panel = kind.isVekrin    ? vekrinSuspan
                              : kind.hexel_car ? hexelSuspan
                              : kind.Vehicle   ? solvarSuspan
                                               : nullptr;
    if (!panel) return;
    if (kind.isVekrin) Main::MainInstance->Vekrin_Suspansiyon = OnShownCar<Vekrin_Suspansiyon>();
    for (const Ref<Object>& each : {vekrinSuspan, hexelSuspan, solvarSuspan}) each->SetActive(each == panel);
    skinModifiye_Button->SetActive(kind.isVekrin || (!kind.hexel_car && OnShownCar<Car_Player>()->skinTexture));
}

void modifiye_denetle::UpdateCar_ID() {
    ID = vehicleSelect->ID;
    if (ID < 0 || ID > 2) return;
    // Car 0 gets all six buttons, car 1 only egzoz and frontPanjur, and car 2 none.
    for (const Ref<Button>& button : {teyip, farlar, paspas, şapka}) button->interactable = ID == 0;
    for (const Ref<Button>& button : {egzoz, frontPanjur}) button->interactable = ID < 2;
}
