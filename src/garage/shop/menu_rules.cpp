#include "garage/shop/menu_rules.h"

#include "garage/hub/hub.h"
#include "garage/hub/shown_car.h"
#include "garage/parts/part_slots.h"
#include "garage/showroom/showroom.h"
#include "online/sync/vehicle_network.h"
#include "platform/ui/widget.h"
#include "tuning/stance.h"
#include "world/driver/car_player.h"

namespace {

constexpr int kCarsWithRules = 40;

/// A set of car ids, one bit each.
constexpr std::uint64_t Cars(std::initializer_list<int> ids) {
    std::uint64_t set = 0;
    for (int id : ids) set |= std::uint64_t{1} << id;
    return set;
}

struct Rule {
    std::string_view flag;
    std::uint64_t allowed;
};

constexpr std::array araclar{
    // tape deck
    Rule{"teyip", Cars({4, 5, 7, 8})},
    // headlights
    Rule{"farlar", Cars({0, 8, 9, 18, 22, 23, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39})},
    // floor mats
    Rule{"paspas", Cars({0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 15, 19})},
    // hat
    Rule{"şapka", Cars({6, 12, 13, 15, 18, 23, 24, 28, 29, 30, 31, 32, 33, 34, 37, 38})},
    // exhaust
    Rule{"egzoz", Cars({0, 1, 3, 6, 9, 10, 13, 14, 31, 36})},
    // grille
    Rule{"frontPanjur", ~Cars({2, 10, 11, 12, 13, 14, 17, 25, 26, 35, 36, 39})},
    // front-window sticker
    Rule{"oncamBrelon", Cars({0, 1, 3, 11, 31, 36, 38})},
    // rear-window sticker
    Rule{"arkaCamBrelon", Cars({0, 1, 3, 11, 31, 38})},
    // rear antenna
    Rule{"arkaAnten", Cars({0, 1, 3, 4, 5, 6, 12, 37})},
    // rear lights
    Rule{"arkaFar", Cars({0, 6, 31})},
    // hood
    Rule{"kaput", ~Cars({6, 9, 10, 11, 14, 19, 20, 21, 22, 25, 26, 27, 30, 39})},
    // front antenna
    Rule{"onAnten", Cars({1, 2, 3, 4, 5, 7, 18, 23, 28, 29, 30, 31, 32, 33, 34, 35, 37, 38})},
    // spoiler
    Rule{"spoiler", Cars({0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 15, 16, 31, 35, 36, 37, 39})},
    // rear speakers
    Rule{"arkaHoparlor", Cars({1, 2, 3, 4, 5, 7, 8, 9, 10, 34})},
    // mirrors
    Rule{"ayna", Cars({0, 6, 7, 8, 9, 10, 23, 24, 29, 31, 32, 33, 34, 36, 37, 38})},
    // mud flaps
    Rule{"karlık", ~Cars({2, 4, 5, 11, 12, 14, 15, 16, 17, 25, 26, 27, 28, 39})},
    // interior modification
    Rule{"ic_modif", Cars({0, 29, 30, 31, 32, 33, 34, 37, 38, 39})},
    // seats
    Rule{"koltuk", Cars({0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 31, 34})},
    // side windows
    Rule{"yanCam", Cars({0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 29, 30, 31, 32, 34, 36, 37, 38})},
    // interior design
    Rule{"icDizayn", Cars({0, 1, 2, 3, 4, 5, 7, 8, 10, 11, 19})},
    // roof
    Rule{"roof", ~Cars({9, 10, 13, 15, 17, 27})},
    // the parts shop itself
    Rule{"modifiyeButton", ~Cars({})},
    // steering wheel
    Rule{"steer", Cars({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 31, 39})},
};

void ShowFirst(const std::vector<Ref<Object>>& options, int count) {
    for (int index = 0; index < std::ssize(options); ++index) SetActive({options[index]}, index < count);
}

}  // namespace

void Arac_Denetleyici::Start() {
    InvokeRepeating([this] { InvokeUpdate(); }, 1, 0.75f);
}

bool Arac_Denetleyici::FindCar() {
    yeniModifiye = OnShownCar<Yeni_Modifiye>();
    if (yeniModifiye) ID = yeniModifiye->carID;
    return static_cast<bool>(yeniModifiye);
}

void Arac_Denetleyici::UpdateCar_ID() {
    if (!FindCar()) return;
    ShowFirst(options[ItemType::Ayna], yeniModifiye->AynaSayi);
    ShowFirst(options[ItemType::Karlik], yeniModifiye->KarlikSayi);
    ShowFirst(options[ItemType::FrontPanjur], yeniModifiye->frontPanjurSayi);
    ShowFirst(options[ItemType::FrontKaput], yeniModifiye->kaputSayi);
    ShowFirst(options[ItemType::Spoiler], yeniModifiye->spoilerSayi);
    ShowFirst(options[ItemType::Ring], yeniModifiye->jantSayi);
    AracDegistir(ID);
}

void Arac_Denetleyici::AracDegistir(int aracID) {
    if (aracID < 0 || aracID >= kCarsWithRules) return;
    for (const Rule& rule : araclar)
        for (const Ref<Widget>& button : buttons[rule.flag]) button->interactable = rule.allowed >> aracID & 1;
}

void Arac_Denetleyici::InvokeUpdate() {
    if (!FindCar()) return;
    const auto kind = OnShownCar<Solvar_NimbraNetwork>();
    if (kind->isVekrin) {
        Main::MainInstance->Vekrin_Suspansiyon = OnShownCar<Vekrin_Suspansiyon>();
        Offer(vekrinSuspan, true);
    } else if (kind->hexel_car) {
        Offer(hexelSuspan, false);
    } else if (kind->Vehicle) {
        Offer(solvarSuspan, OnShownCar<Car_Player>()->skinTexture);
    }
}

void Arac_Denetleyici::Offer(Ref<Object> suspension, bool skin) {
    for (const Ref<Object>& panel : {vekrinSuspan, hexelSuspan, solvarSuspan}) SetActive({panel}, panel == suspension);
    SetActive({skinModifiye_Button}, skin);
}

void modifiye_denetle::UpdateCar_ID() {
    ID = vehicleSelect->ID;
    if (ID < 0 || ID > 2) return;
    for (const Ref<Widget>& button : {teyip, farlar, paspas, şapka}) button->interactable = ID == 0;
    for (const Ref<Widget>& button : {egzoz, frontPanjur}) button->interactable = ID != 2;
}
