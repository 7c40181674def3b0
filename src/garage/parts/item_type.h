#pragma once

#include <array>
#include <string>
#include <string_view>

/// The kinds of part that the shop sells.
enum class ItemType {
    Ring,            ///< rims
    Roof,            ///< roof
    Spoiler,         ///< spoiler
    FrontBumper,     ///< front bumper
    FrontPanjur,     ///< grille
    Steer,           ///< steering wheel
    IcHoparlor,      ///< interior speakers
    Teyip,           ///< tape deck
    Koltuk,          ///< seats
    ArkaHoparlor,    ///< rear speakers
    FrontKaput,      ///< hood
    RearBumper,      ///< rear bumper
    Saat,            ///< first gauge set
    Saat1,           ///< second gauge set
    Saat2,           ///< third gauge set
    Egzoz,           ///< exhaust
    arkaAnten,       ///< rear antenna
    paspas,          ///< floor mats
    yanCam,          ///< side windows
    önAnten,         ///< front antenna
    şapka,           ///< driver's hat
    far,             ///< headlights
    Vites,           ///< gear knob
    Karlik,          ///< mud flaps
    Ayna,            ///< mirrors
    Gogus,           ///< dashboard trim
    KarakterElbise,  ///< driver's outfit
};

/// How a kind of part is stored and fitted. The literals are in players' saves, so they never change.
struct PartInfo {
    ItemType type;
    std::string_view name;
    std::string_view lockLiteral;
    std::string_view idLiteral;
    int groups = 0;  ///< of a grouped slot, whose variants switch independently; 0 for a single slot
};

inline constexpr std::array kParts{
    PartInfo{ItemType::Ring, "Ring", "Ring", "RingID", 10},
    PartInfo{ItemType::Roof, "Roof", "Roof", "RoofID"},
    PartInfo{ItemType::Spoiler, "Spoiler", "Spoiler", "SpoilerID", 9},
    PartInfo{ItemType::FrontBumper, "FrontBumper", "FrontBumper", "FrontBumperID"},
    PartInfo{ItemType::FrontPanjur, "FrontPanjur", "FrontPanjur", "FrontPanjurID", 14},
    PartInfo{ItemType::Steer, "Steer", "Steer", "SteerID"},
    PartInfo{ItemType::IcHoparlor, "IcHoparlor", "IcHoparlor", "IcHoparlorID"},
    PartInfo{ItemType::Teyip, "Teyip", "Teyip", "TeyipID"},
    PartInfo{ItemType::Koltuk, "Koltuk", "Koltuk", "KoltukID"},
    PartInfo{ItemType::ArkaHoparlor, "ArkaHoparlor", "ArkaHoparlor", "ArkaHoparlorID"},
    PartInfo{ItemType::FrontKaput, "FrontKaput", "FrontKaput", "FrontKaputID", 10},
    PartInfo{ItemType::RearBumper, "RearBumper", "RearBumper", "RearBumperID"},
    PartInfo{ItemType::Saat, "Saat", "Saat", "SaatID"},
    PartInfo{ItemType::Saat1, "Saat1", "Saat1", "SaatID1"},
    PartInfo{ItemType::Saat2, "Saat2", "Saat2", "SaatID2"},
    PartInfo{ItemType::Egzoz, "Egzoz", "Egzoz", "EgzozID"},
    PartInfo{ItemType::arkaAnten, "arkaAnten", "ArkaAnten", "ArkaAntenID"},
    PartInfo{ItemType::paspas, "paspas", "paspas", "paspasID"},
    PartInfo{ItemType::yanCam, "yanCam", "yanCam", "yanCamID"},
    PartInfo{ItemType::önAnten, "önAnten", "OnAnten", "OnAntenID"},
    PartInfo{ItemType::şapka, "şapka", "Sapka", "SapkaID"},
    PartInfo{ItemType::far, "far", "far", "farID", 4},
    PartInfo{ItemType::Vites, "Vites", "Vites", "VitesID"},
    PartInfo{ItemType::Karlik, "Karlik", "Karlik", "KarlikID", 9},
    PartInfo{ItemType::Ayna, "Ayna", "Ayna", "AynaID", 7},
    PartInfo{ItemType::Gogus, "Gogus", "Gogus", "GogusID", 3},
    PartInfo{ItemType::KarakterElbise, "KarakterElbise", "KarakterElbise", "KarakterElbiseID", 3},
};

constexpr const PartInfo& InfoOf(ItemType type) { return kParts[static_cast<std::size_t>(type)]; }

/// One `T` for each kind of part.
template <class T>
struct PerPart {
    std::array<T, kParts.size()> values{};

    T& operator[](ItemType type) { return values[static_cast<std::size_t>(type)]; }
    const T& operator[](ItemType type) const { return values[static_cast<std::size_t>(type)]; }
};

/// The stored value that marks a car or a variant as bought.
inline constexpr int kOwned = 3;

/// The key that holds kOwned once a car owns that variant: "4FrontBumper2".
std::string LockKey(int carID, ItemType type, int variant);
/// The key of the variant that a car wears: "4FrontBumperID".
std::string IdKey(int carID, ItemType type);
/// The variant stored for a car; 0 when there is none.
int StoredVariant(int carID, ItemType type);
