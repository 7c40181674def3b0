/*
 * Fits a car's stored variants to its slots, single ones first through SaveDiger and then grouped
 * ones, and refreshes ids twice a second while in a room.
 */
#include "garage/parts/part_slots.h"

#include "platform/net/rooms.h"

void Yeni_Modifiye::Start() {
    SaveDiger();
    ids[ItemType::RearBumper] = StoredVariant(carID, ItemType::RearBumper);
    InvokeRepeating([this] { Save(); }, 0.5f, 0.5f);
    for (const PartInfo& part : kParts)
        if (part.groups) Fit(part.type, StoredVariant(carID, part.type));
}

void Yeni_Modifiye::Set(ItemType type, int id, bool state) {
    if (InfoOf(type).groups)
        slots[type].Switch(id, state);
    else
        slots[type].ShowOnly(state ? id : -1);
}

void Yeni_Modifiye::SaveDiger() {
    // KarakterElbise has 3 groups, so without the second test this would skip it.
    for (const PartInfo& part : kParts)
        if (!part.groups || part.type == ItemType::KarakterElbise)
            Set(part.type, StoredVariant(carID, part.type), true);
}

void Yeni_Modifiye::Save() {
    // Outside a room, ids keep their last values.
    if (!The<Rooms>().InRoom()) return;
    for (const PartInfo& part : kParts) ids[part.type] = StoredVariant(carID, part.type);
}
