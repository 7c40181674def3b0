/*
 * Sends the look of a car to the room at intervals and shows what arrives on the other copies.
 * Awake finds the car's components and binds a receiver to each call name; Update watches the
 * clock and starts Send, which goes through the parts, stance, texts and paint. The calls also
 * return to the sender, where the receivers drop them by IsCopy, the rims excepted. Received
 * numbers are checked and clamped before they touch a material or the stance.
 */
#include "online/sync/legacy_sync.h"

#include "control/network/replica_pose.h"
#include "garage/parts/part_slots.h"
#include "online/sync/part_call.h"
#include "paint/body_paint.h"
#include "paint/car_texts.h"
#include "paint/trim_paint.h"
#include "platform/kits/solvar_car_controller.h"
#include "platform/net/network_view.h"
#include "tuning/stance.h"

namespace {

/// The part calls, in the order they are sent. The rims are fitted on every copy, the owner's too.
struct LegacyPart {
    const char* call;
    ItemType type;
};

// A row's place is also the template argument of its receiver: SyncSelectedSpoilerID stands at 2,
// so it is bound to SyncPart<2>, and FitPart reads ItemType::Spoiler back from row 2. Sender and
// receiver share the row, so a new part needs only a new row.
constexpr std::array kLegacyParts{
    LegacyPart{"SyncSelectedVitesID", ItemType::Vites},
    LegacyPart{"SyncSelectedRoofID", ItemType::Roof},
    LegacyPart{"SyncSelectedSpoilerID", ItemType::Spoiler},
    LegacyPart{"SyncSelectedSRingsID", ItemType::Ring},
    LegacyPart{"SyncSelectedFrontbumperID", ItemType::FrontBumper},
    LegacyPart{"SyncSelectedFrontPanjurID", ItemType::FrontPanjur},
    LegacyPart{"SyncSelectedRearBumperID", ItemType::RearBumper},
    LegacyPart{"SyncSelectedEgzozID", ItemType::Egzoz},
    LegacyPart{"SyncSelectedFrontKaputID", ItemType::FrontKaput},
    LegacyPart{"SyncSelectedt_SaatID", ItemType::Saat},
    LegacyPart{"SyncSelectedt_SaatID1", ItemType::Saat1},
    LegacyPart{"SyncSelectedt_SaatID2", ItemType::Saat2},
    LegacyPart{"SyncSelectedt_OnAnten", ItemType::önAnten},
    LegacyPart{"SyncSelectedt_ArkaAnten", ItemType::arkaAnten},
    LegacyPart{"SyncSelectedt_Koltuk", ItemType::Koltuk},
};

std::vector<std::int32_t> Indices(const PaintSlots& slots) {
    return {slots.materialIndices.begin(), slots.materialIndices.end()};
}

/// Paints the applier's renderers at the received indices; false for a colour or list that cannot be one.
bool PaintAt(const PaintSlots& applier, const std::vector<std::int32_t>& indices,
             const std::function<void(Material&)>& paint) {
    // The length is checked before the list is copied, so an overlong one costs no further memory.
    if (indices.size() > kMostSentIndices) return false;
    // A temporary set of slots joins this car's renderers to the sender's indices, and the
    // applier's own index list stays as it was.
    PaintSlots slots{applier.colorMaterials, {indices.begin(), indices.end()}};
    slots.ForEachSlot(paint);
    return true;
}

// Brings each channel into 0 to 1: (1.4, 0.5, -0.2) becomes (1, 0.5, 0) with alpha 1. The glass
// passes its own alpha, so its result may be see-through.
Color Opaque(Vec3 rgb, float alpha = 1) { return {Clamp01(rgb.x), Clamp01(rgb.y), Clamp01(rgb.z), Clamp01(alpha)}; }

}  // namespace

// Looked up anew at each use; the car must carry a NetworkView.
NetworkView& tempra_carmodification::View() const { return *Owner().Get<NetworkView>(); }
bool tempra_carmodification::IsCopy() const { return FromRemoteOwner(View()); }

void tempra_carmodification::Awake() {
    FindOn(Owner());
    NetworkView& view = View();
    // A loop variable cannot be a template argument, so the index sequence unpacks 0 to 14 at
    // compile time and binds one SyncPart for each row of the table.
    [&]<std::size_t... entry>(std::index_sequence<entry...>) {
        (view.Bind(kLegacyParts[entry].call, this, &tempra_carmodification::SyncPart<entry>), ...);
    }
    (std::make_index_sequence<kLegacyParts.size()>{});
    view.Bind("SyncSus", this, &tempra_carmodification::SyncSus);
    view.Bind("SyncPlaka", this, &tempra_carmodification::SyncPlaka);
    view.Bind("SyncOn_Yazi", this, &tempra_carmodification::SyncOn_Yazi);
    view.Bind("SyncArka_Yazi", this, &tempra_carmodification::SyncArka_Yazi);
    view.Bind("SyncSelectedColorsRGB", this, &tempra_carmodification::SyncSelectedColorsRGB);
    view.Bind("SyncSelectedColorsRGB_jant", this, &tempra_carmodification::SyncSelectedColorsRGB_jant);
    view.Bind("SyncSelectedColorsRGB_cam", this, &tempra_carmodification::SyncSelectedColorsRGB_cam);
}

void tempra_carmodification::Update() {
    const Rooms& rooms = The<Rooms>();
    // The last send starts at 0, so a player who enters a room at 50 s sends on the first ready
    // frame, and again at 70 s. One who is in a room from the start waits until 20 s.
    const float now = static_cast<float>(Time().now);
    if (!rooms.IsConnectedAndReady() || !rooms.InRoom() || !View().IsMine() || now - lastRpcCallTime < rpcInterval)
        return;
    Send();
    // The time is noted even when Send gave up for want of a component, so the next try waits a
    // full interval too.
    lastRpcCallTime = now;
}

void tempra_carmodification::Send() {
    // All or nothing: a car without a plate, for example, sends not even its parts. The stance
    // alone is optional.
    if (!modifiye || !vehicle || !plaka || !oncamYazi || !arkacamYazi || !colorUy || !jant_boya || !picker) return;
    SendParts();
    const Ref<SolvarStance> stance = Owner().Get<SolvarStance>();
    // Values 0 to 5 travel in the order of SyncSus's parameters, which writes them back to the
    // same rows.
    if (stance)
        View().RPC("SyncSus", RpcTarget::All, stance->Value(0), stance->Value(1), stance->Value(2), stance->Value(3),
                   stance->Value(4), stance->Value(5));
    View().RPC("SyncPlaka", RpcTarget::All, plaka->text);
    View().RPC("SyncOn_Yazi", RpcTarget::All, oncamYazi->text);
    View().RPC("SyncArka_Yazi", RpcTarget::All, arkacamYazi->text);
    SendPaint();
}

void tempra_carmodification::SendParts() {
    for (const LegacyPart& part : kLegacyParts) View().RPC(part.call, RpcTarget::All, modifiye->ids[part.type]);
}

void tempra_carmodification::SendPaint() {
    // Vec3 has no room for alpha, so only the glass, where it matters, sends it as a separate
    // number.
    const Color body = colorUy->Selectedcolor, rims = jant_boya->Selectedcolor, glass = picker->Selectedcolor;
    View().RPC("SyncSelectedColorsRGB", RpcTarget::All, Vec3{body.r, body.g, body.b}, colorUy->smoothnessValue,
               colorUy->metallicValue, Indices(*colorUy));
    View().RPC("SyncSelectedColorsRGB_jant", RpcTarget::All, Vec3{rims.r, rims.g, rims.b}, Indices(*jant_boya));
    View().RPC("SyncSelectedColorsRGB_cam", RpcTarget::All, Vec3{glass.r, glass.g, glass.b}, glass.a, Indices(*picker));
}

/// A grouped slot shows only the sent variant, as a single slot does.
void tempra_carmodification::FitPart(std::size_t entry, int id) {
    const ItemType type = kLegacyParts[entry].type;
    // The rims pass on the owner's copy too, but still only when the owner sent them; any other
    // part needs a copy that is not his.
    if (!modifiye || !FromOwner(View()) || (type != ItemType::Ring && !IsCopy())) return;
    // Switching off must come first, or it would also hide the variant that Set has just shown.
    if (InfoOf(type).groups) modifiye->SwitchOff(type);
    modifiye->Set(type, id, true);
}

void tempra_carmodification::SyncSus(float frontSuspensionDistance, float rearSuspensionDistance, float frontcamber,
                                     float rearcamber, float frontoffset, float rearoffset) {
    const Ref<SolvarStance> stance = Owner().Get<SolvarStance>();
    const float rows[] = {
        frontSuspensionDistance, rearSuspensionDistance, frontcamber, rearcamber, frontoffset, rearoffset};
    if (!stance || !vehicle || !IsCopy()) return;
    // All six are checked before the first is set, so one bad number leaves the old stance whole
    // instead of half replaced.
    for (float each : rows)
        if (!std::isfinite(each)) return LogWarning("A stance that is not a number was dropped");
    for (int row = 0; row < 6; ++row) stance->Set(row, rows[row]);
}

namespace {

// The limit counts bytes, not letters. A longer text is dropped whole and the old one stays; an
// empty text is written and so clears the label.
void Write(CarText* label, const std::string& text) {
    if (!label) return;
    if (text.size() > kLongestSentText) return LogWarning("A sent text of {} bytes was dropped", text.size());
    label->text = text;
}

}  // namespace

void tempra_carmodification::SyncPlaka(std::string Plaka_) {
    if (IsCopy()) Write(plaka.Get(), Plaka_);
}
void tempra_carmodification::SyncOn_Yazi(std::string OnYazi_) {
    if (IsCopy()) Write(oncamYazi.Get(), OnYazi_);
}
void tempra_carmodification::SyncArka_Yazi(std::string ArkaYazi_) {
    if (IsCopy()) Write(arkacamYazi.Get(), ArkaYazi_);
}

void tempra_carmodification::SyncSelectedColorsRGB(Vec3 colorRGB, float smoot, float metallic,
                                                   std::vector<std::int32_t> materialIndices) {
    // Clamping mends a number that is out of range, but NaN has no place in a range, so it is
    // turned away first.
    if (!colorUy || !IsCopy() || !IsFinite(colorRGB) || !AllFinite(smoot, metallic)) return;
    // The materials are painted directly; the colour and finish stored in colorUy are left alone.
    PaintAt(*colorUy, materialIndices, [&](Material& material) {
        material.color = Opaque(colorRGB);
        material.smoothness = Clamp01(smoot);
        material.metallic = Clamp01(metallic);
    });
}

void tempra_carmodification::SyncSelectedColorsRGB_jant(Vec3 colorRGB_jant, std::vector<std::int32_t> materialIndices) {
    if (jant_boya && IsCopy() && IsFinite(colorRGB_jant))
        PaintAt(*jant_boya, materialIndices, [&](Material& material) { material.color = Opaque(colorRGB_jant); });
}

void tempra_carmodification::SyncSelectedColorsRGB_cam(Vec3 colorRGBs, float alpha,
                                                       std::vector<std::int32_t> materialIndices) {
    // Alpha is checked apart from the colour, then clamped by Opaque: 0.3 stays, 1.7 becomes 1.
    if (picker && IsCopy() && IsFinite(colorRGBs) && std::isfinite(alpha))
        PaintAt(*picker, materialIndices, [&](Material& material) { material.color = Opaque(colorRGBs, alpha); });
}
