#pragma once

#include "garage/shop/shop.h"

namespace platform {
class Solvar_ShowroomCamera;
}
class Arac_Denetleyici;
class Variants;
class Yeni_Modifiye;

/// On the shop's panel for one kind of part. It tries variants on the car on show: one that the car owns is fitted for
/// good, and any other is offered in the purchase window. However the panel is closed, by its back button or not, a
/// variant that was tried and not bought comes off again.
class PartSelector : public Component {
public:
    explicit PartSelector(ItemType type) : type(type) {}

    const ItemType type;
    Ref<T_Shop> tShop;
    int Id = 0;  ///< the variant on show

    void UpdateLocks();
    void Select(int id);
    /// Selects as the arrows do: a free variant needs no buying, and leaves the car stock.
    void StepTo(int id);
    void Next() { Step(1); }
    void Prev() { Step(-1); }
    /// Takes off a variant that was tried and not bought.
    void Revert();

private:
    void OnEnable() override;
    void OnDisable() override { Revert(); }
    void Start() override;
    void Step(int by);
    bool Owns(int id) const;

    Ref<Yeni_Modifiye> car;
};

/// A car's variants of a kind of part.
Variants& VariantsOf(Yeni_Modifiye& car, ItemType type);

template <ItemType Type>
struct SelectorOf : PartSelector {
    static constexpr ItemType kType = Type;
    SelectorOf() : PartSelector(Type) {}
};

// One for each kind of part, some with their own names for the operations.
using T_SteerSelection = SelectorOf<ItemType::Steer>;
using T_IcHoparlorSelection = SelectorOf<ItemType::IcHoparlor>;
using T_KoltukSelection = SelectorOf<ItemType::Koltuk>;
using T_ArkaHoparlorSelection = SelectorOf<ItemType::ArkaHoparlor>;
using T_RearBumperSelection = SelectorOf<ItemType::RearBumper>;
using T_SaatSelection = SelectorOf<ItemType::Saat>;
using T_SaatSelection_1 = SelectorOf<ItemType::Saat1>;
using T_SaatSelection_2 = SelectorOf<ItemType::Saat2>;
using T_EgzozSelection = SelectorOf<ItemType::Egzoz>;
using T_VitesSelection_1 = SelectorOf<ItemType::Vites>;

struct T_RingSelection : SelectorOf<ItemType::Ring> {
    void SelectRing(int id) { Select(id); }
};
struct T_RoofSelection : SelectorOf<ItemType::Roof> {
    void SelectRoof(int id) { Select(id); }
    void NexRoof() { Next(); }
    void PrevRoof() { Prev(); }
};
struct T_SpoilerSelection : SelectorOf<ItemType::Spoiler> {
    void SelectSpoiler(int id) { Select(id); }
};
struct T_FrontBumperSelection : SelectorOf<ItemType::FrontBumper> {
    void SelectFrontBumper(int id) { Select(id); }
};
struct T_FrontPanjurSelection : SelectorOf<ItemType::FrontPanjur> {
    void SelectFrontPanjur(int id) { Select(id); }
};
struct T_TeyipSelection : SelectorOf<ItemType::Teyip> {
    void SelectTeyip() { Select(Id); }
    void NexTeyip() { Next(); }
    void PrevTeyip() { Prev(); }
};
struct T_FrontKaputSelection : SelectorOf<ItemType::FrontKaput> {
    void SelectFrontKaput(int id) { Select(id); }
};
struct T_ArkaAntenSelection : SelectorOf<ItemType::arkaAnten> {
    void SelectRoof(int id) { Select(id); }
    void NextArkaAnten() { Next(); }
    void PrevArkaAnten() { Prev(); }
};
struct T_PaspasSelection : SelectorOf<ItemType::paspas> {
    void SelectRoof(int id) { Select(id); }
    void NextArkaAnten() { Next(); }
    void PrevArkaAnten() { Prev(); }
};
struct T_YanCamSelection : SelectorOf<ItemType::yanCam> {
    void SelectTeyip() { Select(Id); }
    void NexyanCam() { Next(); }
    void PrevyanCam() { Prev(); }
};
struct T_OnAntenSelection : SelectorOf<ItemType::önAnten> {
    void SelectRoof(int id) { Select(id); }
    void NextönAnten() { Next(); }
    void PrevRoof() { Prev(); }
};
struct T_SapkaSelection : SelectorOf<ItemType::şapka> {
    void SelectRoof(int id) { Select(id); }
    void Nextşapka() { Next(); }
    void PrevRoof() { Prev(); }
};
struct T_FarSelection : SelectorOf<ItemType::far> {
    void SelectFar(int id) { Select(id); }
};
struct T_KarlikSelection : SelectorOf<ItemType::Karlik> {
    void SelectKarlik(int id) { Select(id); }
};
struct T_AynaSelection : SelectorOf<ItemType::Ayna> {
    void SelectAyna(int id) { Select(id); }
};
struct T_GogusSelection : SelectorOf<ItemType::Gogus> {
    void SelectGogus(int id) { Select(id); }
};

/// The outfit's, which seats the driver beside the car to show it.
struct T_KarakterElbise_Selection : SelectorOf<ItemType::KarakterElbise> {
    Ref<Arac_Denetleyici> arac_Denetleyici;
    Ref<Yeni_Modifiye> KarakterElbise;
    Ref<Object> SandalyePos, camPos, arabaPos;  ///< the stool; what the camera looks at there, and at the car
    Ref<Solvar_ShowroomCamera> solvarCam;

    void SelectKarakterElbise(int id) { Select(id); }
    void FindYeniModifiye();
    /// "Character, chair": seats the driver, and looks there.
    void KarakterSandalye();
    /// "Back to the car".
    void ArabayDon();
};
