/*
 * Applies a received part call to the vehicle and builds the same call from the owner's state.
 * SyncSelectedRoofID clears the grouped parts first, then either fits the received ids and texts
 * on a copy or refits the vehicle's own ids. SendParts must list its arguments in exactly the
 * order of SyncSelectedRoofID's parameters, since the ids are plain integers and a swap would go
 * unnoticed.
 */
#include "garage/parts/part_slots.h"
#include "online/sync/modification_sync.h"
#include "online/sync/part_call.h"
#include "paint/car_texts.h"
#include "platform/net/network_view.h"

namespace {

/// The text, when it is short enough to be a plate or a sticker.
bool Sane(const std::string& text) {
    // The limit counts bytes and is inclusive: 256 bytes pass, 257 are dropped.
    if (text.size() <= kLongestSentText) return true;
    LogWarning("A sent text of {} bytes was dropped", text.size());
    return false;
}

// A missing label, one with an empty labels list or an overlong text leaves the old text standing.
void Write(CarText* label, const std::string& text) {
    if (label && !label->labels.empty() && Sane(text)) label->text = text;
}

}  // namespace

void CarModificationSync::SyncSelectedRoofID(int id, int yanCam, int arkaHopar, int stopId, int ringId, int gogusId,
                                             int aynaId, int karlikId, std::string OnYazi_, std::string ArkaYazi_,
                                             int saat1Id, int saat2Id, int onAntenId, int arkaAntenId, int koltukId,
                                             std::string PlakaYazi, int saatId, int frontKaputId, int farId,
                                             int frontBumperId, int frontPanjurId, int rearBumperId, int spoilerId,
                                             int egzozId, int elbiseId) {
    if (!modifiye || !FromOwner()) return;
    // Switching off comes before fitting, so that no part of the former choice stays on beside the
    // new one. Types without slots on this vehicle are passed over.
    for (const PartInfo& part : kParts)
        if (part.groups && modifiye->slots[part.type].Count()) modifiye->SwitchOff(part.type);
    if (IsCopy())
        FitParts(
            {id,           yanCam,    arkaHopar,   stopId,   ringId, gogusId,      aynaId, karlikId,      saat1Id,
             saat2Id,      onAntenId, arkaAntenId, koltukId, saatId, frontKaputId, farId,  frontBumperId, frontPanjurId,
             rearBumperId, spoilerId, egzozId,     elbiseId},
            OnYazi_, ArkaYazi_, PlakaYazi);
    else
        RefitOwnGroups();
}

void CarModificationSync::FitParts(const std::vector<int>& ids, const std::string& front, const std::string& rear,
                                   const std::string& plate) {
    // Position i pairs an id with its type, so the caller's list must keep the order of
    // kSentParts. Saat1 is the eleventh argument of the call, after two texts, yet stands at index
    // 8 here.
    for (std::size_t i = 0; i < kSentParts.size(); ++i)
        if (modifiye->slots[kSentParts[i]].Count()) modifiye->Set(kSentParts[i], ids[i], true);
    Write(oncamYazi.Get(), front);
    Write(arkacamYazi.Get(), rear);
    Write(plaka.Get(), plate);
}

// The received ids are ignored here: the vehicle's own ids are the truth, and setting them again
// restores what SyncSelectedRoofID has just switched off.
void CarModificationSync::RefitOwnGroups() {
    for (const PartInfo& part : kParts)
        if (part.groups && modifiye->slots[part.type].Count()) modifiye->Set(part.type, modifiye->ids[part.type], true);
}

void CarModificationSync::SendParts() {
    if (!modifiye) return;
    const auto id = [this](ItemType type) { return modifiye->ids[type]; };
    // A vehicle without the label sends an empty text, which keeps the argument count fixed.
    const auto text = [](const auto& label) { return label ? label->text : std::string(); };
    using enum ItemType;
    View().RPC("SyncSelectedRoofID", RpcTarget::All, id(Roof), id(yanCam), id(ArkaHoparlor), id(Vites), id(Ring),
               id(Gogus), id(Ayna), id(Karlik), text(oncamYazi), text(arkacamYazi), id(Saat1), id(Saat2), id(önAnten),
               id(arkaAnten), id(Koltuk), text(plaka), id(Saat), id(FrontKaput), id(far), id(FrontBumper),
               id(FrontPanjur), id(RearBumper), id(Spoiler), id(Egzoz), id(KarakterElbise));
}
