#pragma once

#include "garage/parts/item_type.h"
#include "garage/parts/variants.h"

/// One kind of part on one car, apart from its part slots. At its start it fits the stored variant.
class PartItem : public Component {
public:
    explicit PartItem(ItemType type) : type(type) {}

    const ItemType type;
    int carID = 0;
    Variants variants;

    /// Switches every variant off, and then that one on when `state` is true.
    void Set(int id, bool state) { variants.ShowOnly(state ? id : -1); }

private:
    void Start() override { Set(StoredVariant(carID, type), true); }
};

template <ItemType Type>
struct PartItemOf : PartItem {
    PartItemOf() : PartItem(Type) {}
};

/// The front bumper.
struct T_FrontBumper : PartItemOf<ItemType::FrontBumper> {
    void SetFrontBumper(int id, bool state) { Set(id, state); }
};
/// The rear bumper.
struct T_RearBumper : PartItemOf<ItemType::RearBumper> {
    void SetRearBumper(int id, bool state) { Set(id, state); }
};
/// The hood.
struct T_FrontKaput : PartItemOf<ItemType::FrontKaput> {
    void SetFrontKaput(int id, bool state) { Set(id, state); }
};
/// The grille.
struct T_FrontPanjur : PartItemOf<ItemType::FrontPanjur> {
    void SetFrontPanjur(int id, bool state) { Set(id, state); }
};
/// The roof.
struct T_Roof : PartItemOf<ItemType::Roof> {
    void SetRoof(int id, bool state) { Set(id, state); }
};
/// The spoiler.
struct T_Spoiler : PartItemOf<ItemType::Spoiler> {
    void SetSpoiler(int id, bool state) { Set(id, state); }
};
/// The exhaust.
struct T_Egzoz : PartItemOf<ItemType::Egzoz> {
    void SetEgzoz(int id, bool state) { Set(id, state); }
};
/// The seats.
struct T_Koltuk : PartItemOf<ItemType::Koltuk> {
    void SetKoltuk(int id, bool state) { Set(id, state); }
};
/// The steering wheel.
struct T_Steer : PartItemOf<ItemType::Steer> {
    void SetSteer(int id, bool state) { Set(id, state); }
};
/// The first gauge set.
struct T_Saat : PartItemOf<ItemType::Saat> {
    void SetSaat(int id, bool state) { Set(id, state); }
};
/// The tape deck.
struct T_Teyip : PartItemOf<ItemType::Teyip> {
    void SetTeyip(int id, bool state) { Set(id, state); }
};
/// The interior speakers.
struct T_IcHoparlor : PartItemOf<ItemType::IcHoparlor> {
    void SetIcHoparlor(int id, bool state) { Set(id, state); }
};
/// The rear speakers.
struct T_ArkaHoparlor : PartItemOf<ItemType::ArkaHoparlor> {
    void SetArkaHoparlor(int id, bool state) { Set(id, state); }
};
/// The rims, whose groups switch independently.
struct T_Rings : PartItemOf<ItemType::Ring> {
    void SetRing(int id, bool state) { variants.Switch(id, state); }
};
