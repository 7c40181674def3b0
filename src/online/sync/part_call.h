#pragma once

#include <array>

#include "garage/parts/item_type.h"

/// The parts that the part call carries, in the order of its ids; its three texts travel between them.
inline constexpr std::array kSentParts{
    ItemType::Roof,    ItemType::yanCam,         ItemType::ArkaHoparlor, ItemType::Vites,      ItemType::Ring,
    ItemType::Gogus,   ItemType::Ayna,           ItemType::Karlik,       ItemType::Saat1,      ItemType::Saat2,
    ItemType::önAnten, ItemType::arkaAnten,      ItemType::Koltuk,       ItemType::Saat,       ItemType::FrontKaput,
    ItemType::far,     ItemType::FrontBumper,    ItemType::FrontPanjur,  ItemType::RearBumper, ItemType::Spoiler,
    ItemType::Egzoz,   ItemType::KarakterElbise,
};

/// The longest text that a received call may carry; anything longer is dropped.
inline constexpr std::size_t kLongestSentText = 256;
/// The most entries of a received list of material indices.
inline constexpr std::size_t kMostSentIndices = 64;
