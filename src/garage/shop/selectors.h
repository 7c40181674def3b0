#pragma once

// The selector of each kind of part, with the names that its operations go by.

#include "garage/shop/part_selector.h"

namespace platform {
class Solvar_ShowroomCamera;
}

template <ItemType Type>
struct SelectorOf : PartSelector {
    SelectorOf() : PartSelector(Type) {}
};

/// Rims.
struct T_RingSelection : SelectorOf<ItemType::Ring> {
    void SelectRing(int id) { Select(id); }
};
/// The roof.
struct T_RoofSelection : SelectorOf<ItemType::Roof> {
    void SelectRoof(int id) { Select(id); }
    void NexRoof() { Next(); }
    void PrevRoof() { Prev(); }
};
/// The spoiler.
struct T_SpoilerSelection : SelectorOf<ItemType::Spoiler> {
    void SelectSpoiler(int id) { Select(id); }
};
/// The front bumper.
struct T_FrontBumperSelection : SelectorOf<ItemType::FrontBumper> {
    void SelectFrontBumper(int id) { Select(id); }
};
/// The grille.
struct T_FrontPanjurSelection : SelectorOf<ItemType::FrontPanjur> {
    void SelectFrontPanjur(int id) { Select(id); }
};
/// The steering wheel.
using T_SteerSelection = SelectorOf<ItemType::Steer>;
/// The interior speakers.
using T_IcHoparlorSelection = SelectorOf<ItemType::IcHoparlor>;
/// The tape deck.
struct T_TeyipSelection : SelectorOf<ItemType::Teyip> {
    void SelectTeyip() { Select(Id); }
    void NexTeyip() { Next(); }
    void PrevTeyip() { Prev(); }
};
/// The seats.
using T_KoltukSelection = SelectorOf<ItemType::Koltuk>;
/// The rear speakers.
using T_ArkaHoparlorSelection = SelectorOf<ItemType::ArkaHoparlor>;
/// The hood.
struct T_FrontKaputSelection : SelectorOf<ItemType::FrontKaput> {
    void SelectFrontKaput(int id) { Select(id); }
};
/// The rear bumper.
using T_RearBumperSelection = SelectorOf<ItemType::RearBumper>;
/// The first gauge set.
using T_SaatSelection = SelectorOf<ItemType::Saat>;
/// The second gauge set.
using T_SaatSelection_1 = SelectorOf<ItemType::Saat1>;
/// The third gauge set.
using T_SaatSelection_2 = SelectorOf<ItemType::Saat2>;
/// The exhaust.
using T_EgzozSelection = SelectorOf<ItemType::Egzoz>;
/// The rear antenna.
struct T_ArkaAntenSelection : SelectorOf<ItemType::arkaAnten> {
    void SelectRoof(int id) { Select(id); }
    void NextArkaAnten() { Next(); }
    void PrevArkaAnten() { Prev(); }
};
/// The floor mats.
struct T_PaspasSelection : SelectorOf<ItemType::paspas> {
    void SelectRoof(int id) { Select(id); }
    void NextArkaAnten() { Next(); }
    void PrevArkaAnten() { Prev(); }
};
/// The side windows.
struct T_YanCamSelection : SelectorOf<ItemType::yanCam> {
    void SelectTeyip() { Select(Id); }
    void NexyanCam() { Next(); }
    void PrevyanCam() { Prev(); }
};
/// The front antenna.
struct T_OnAntenSelection : SelectorOf<ItemType::önAnten> {
    void SelectRoof(int id) { Select(id); }
    void NextönAnten() { Next(); }
    void PrevRoof() { Prev(); }
};
/// The driver's hat.
struct T_SapkaSelection : SelectorOf<ItemType::şapka> {
    void SelectRoof(int id) { Select(id); }
    void Nextşapka() { Next(); }
    void PrevRoof() { Prev(); }
};
/// The headlights.
struct T_FarSelection : SelectorOf<ItemType::far> {
    void SelectFar(int id) { Select(id); }
};
/// The gear knob.
using T_VitesSelection_1 = SelectorOf<ItemType::Vites>;
/// The mud flaps.
struct T_KarlikSelection : SelectorOf<ItemType::Karlik> {
    void SelectKarlik(int id) { Select(id); }
};
/// The mirrors.
struct T_AynaSelection : SelectorOf<ItemType::Ayna> {
    void SelectAyna(int id) { Select(id); }
};
/// The dashboard trim.
struct T_GogusSelection : SelectorOf<ItemType::Gogus> {
    void SelectGogus(int id) { Select(id); }
};

/// The driver's outfit, which is tried on beside the car.
struct T_KarakterElbise_Selection : SelectorOf<ItemType::KarakterElbise> {
    Ref<Solvar_ShowroomCamera> solvarCam;
    Ref<Object> SandalyePos;       ///< where the stool stands
    Ref<Object> camPos, arabaPos;  ///< what the camera looks at: the driver, and the car

    void SelectKarakterElbise(int id) { Select(id); }
    /// "Character, stool": seats the driver there, and brings the camera close.
    void KarakterSandalye();
    /// "Return to the car": hides the driver again.
    void ArabayDon();
};

/// Gives a panel the selector of that kind of part.
Ref<PartSelector> AddSelector(Object& panel, ItemType type);
