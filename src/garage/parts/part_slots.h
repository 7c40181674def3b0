#pragma once

#include "garage/parts/item_type.h"
#include "garage/parts/variants.h"

/// A car's part slots ("new modification"): its variants of each kind of part, and which of them it shows.
/// At its start it fits what is stored for the car. The interior speakers alone are left to T_IcHoparlor.
class Yeni_Modifiye : public Component {
public:
    int carID = 0;  ///< the car's index in the showroom
    PerPart<Variants> slots;
    PerPart<int> ids;  ///< the stored variants as Save last read them; a preview leaves them alone

    /// How many options the menu offers of rims, spoilers, hoods, grilles, mud flaps and mirrors.
    int jantSayi = 0, spoilerSayi = 0, kaputSayi = 0, frontPanjurSayi = 0, KarlikSayi = 0, AynaSayi = 0;
    Ref<Object> SanrufParent;  ///< hidden while a delivery job runs

    /// Shows or hides a variant. In a single slot all others go off; in a grouped slot they stay as they are.
    void Set(ItemType type, int id, bool state);
    void SwitchOff(ItemType type) { slots[type].HideAll(); }
    /// Leaves that variant alone on show, in either kind of slot.
    void Fit(ItemType type, int id) { slots[type].ShowOnly(id); }

    /// Fits the stored variant of each single slot, and the stored outfit ("save the others").
    void SaveDiger();
    /// In a room, reads the stored variants into `ids`. It stores nothing.
    void Save();

    // Set, slot by slot.
    void SetRing(int id, bool state) { Set(ItemType::Ring, id, state); }
    void SetRoof(int id, bool state) { Set(ItemType::Roof, id, state); }
    void SetSpoiler(int id, bool state) { Set(ItemType::Spoiler, id, state); }
    void SetFrontBumper(int id, bool state) { Set(ItemType::FrontBumper, id, state); }
    void SetFrontPanjur(int id, bool state) { Set(ItemType::FrontPanjur, id, state); }
    void SetSteer(int id, bool state) { Set(ItemType::Steer, id, state); }
    void SetTeyip(int id, bool state) { Set(ItemType::Teyip, id, state); }
    void SetKoltuk(int id, bool state) { Set(ItemType::Koltuk, id, state); }
    void SetArkaHoparlor(int id, bool state) { Set(ItemType::ArkaHoparlor, id, state); }
    void SetFrontKaput(int id, bool state) { Set(ItemType::FrontKaput, id, state); }
    void SetRearBumper(int id, bool state) { Set(ItemType::RearBumper, id, state); }
    void SetSaat(int id, bool state) { Set(ItemType::Saat, id, state); }
    void SetSaat1(int id, bool state) { Set(ItemType::Saat1, id, state); }
    void SetSaat2(int id, bool state) { Set(ItemType::Saat2, id, state); }
    void SetEgzoz(int id, bool state) { Set(ItemType::Egzoz, id, state); }
    void SetArka_Anten(int id, bool state) { Set(ItemType::arkaAnten, id, state); }
    void SetPasPas(int id, bool state) { Set(ItemType::paspas, id, state); }
    void SetYanCam(int id, bool state) { Set(ItemType::yanCam, id, state); }
    void SetOnAnten(int id, bool state) { Set(ItemType::önAnten, id, state); }
    void SetSapka(int id, bool state) { Set(ItemType::şapka, id, state); }
    void SetFar(int id, bool state) { Set(ItemType::far, id, state); }
    void SetVites(int id, bool state) { Set(ItemType::Vites, id, state); }
    void SetKarlik(int id, bool state) { Set(ItemType::Karlik, id, state); }
    void SetAyna(int id, bool state) { Set(ItemType::Ayna, id, state); }
    void SetGogus(int id, bool state) { Set(ItemType::Gogus, id, state); }
    void SetKarakterElbise(int id, bool state) { Set(ItemType::KarakterElbise, id, state); }

    // SwitchOff, for each grouped slot.
    void SetRings() { SwitchOff(ItemType::Ring); }
    void SetSpoilers() { SwitchOff(ItemType::Spoiler); }
    void SetFrontPanjurs() { SwitchOff(ItemType::FrontPanjur); }
    void SetFrontKaputs() { SwitchOff(ItemType::FrontKaput); }
    void SetFars() { SwitchOff(ItemType::far); }
    void SetKarliks() { SwitchOff(ItemType::Karlik); }
    void SetAynas() { SwitchOff(ItemType::Ayna); }
    void SetGoguss() { SwitchOff(ItemType::Gogus); }
    void SetKarakterElbises() { SwitchOff(ItemType::KarakterElbise); }

private:
    void Start() override;
};
