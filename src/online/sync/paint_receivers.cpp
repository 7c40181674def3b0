/*
 * Sends the owner's body, rim and glass paint and his skin, and applies the received paint on the
 * other copies. Each receiver asks that its applier exists, that this is a copy and that the
 * numbers are sane, and then hands over to Paint or Finish. Those store the values in the applier
 * and let it do its own painting, so that a later repaint on this copy starts from the same
 * colour. The sender's own copy hears the calls as well and drops them by IsCopy.
 */
#include <cmath>

#include "online/sync/modification_sync.h"
#include "online/sync/part_call.h"
#include "paint/body_paint.h"
#include "paint/trim_paint.h"
#include "platform/net/network_view.h"
#include "platform/render/texture.h"
#include "platform/services/image_codec.h"

namespace {

constexpr int kSkinSide = 400;    ///< pixels of the skin that is sent
constexpr int kSkinQuality = 75;  ///< of its JPEG

/// The colour, when it is one, and the index list, when it is of a sane length.
bool Sane(Vec3 color, const std::vector<std::int32_t>& indices) {
    if (IsFinite(color) && indices.size() <= kMostSentIndices) return true;
    LogWarning("A paint call that is no colour was dropped");
    return false;
}

// Infinity and NaN fail; any finite number passes, so a range is left to the caller.
bool Sane(float a, float b) {
    if (std::isfinite(a) && std::isfinite(b)) return true;
    LogWarning("A finish that is not a number was dropped");
    return false;
}

/// Paints as the applier does, but the slots that the call names, as the owner's copy counts them; this copy's own
/// list may differ.
void Paint(PaintApplier* applier, Vec3 color, float alpha, const std::vector<std::int32_t>& sent) {
    // Alpha is stored as given, so callers pass 1 or a clamped value.
    applier->Selectedcolor = Color{Clamp01(color.x), Clamp01(color.y), Clamp01(color.z), alpha};
    // The sent list stands in only while UpdateColors runs. With own slots {0, 1} and sent {2},
    // slot 2 is painted and {0, 1} is put back afterwards; without that, this copy would lose its
    // own list.
    std::vector<int> own = std::exchange(applier->materialIndices, std::vector<int>(sent.begin(), sent.end()));
    applier->UpdateColors();
    applier->materialIndices = std::move(own);
}

// Metalic takes no arguments, so both values must be on the lacquer before it runs.
void Finish(Lacquer* lacquer, float smoothness, float metallic) {
    lacquer->smoothnessValue = smoothness;
    lacquer->metallicValue = metallic;
    lacquer->Metalic();
}

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

}  // namespace

void CarModificationSync::SyncSelectedColorsRGB(Vec3 colorRGB, std::vector<std::int32_t> materialIndices) {
    if (colorUy && IsCopy() && Sane(colorRGB, materialIndices)) Paint(colorUy.Get(), colorRGB, 1, materialIndices);
}

void CarModificationSync::SyncSelectedColorsRGB_jant(Vec3 colorRGB_jant, std::vector<std::int32_t> materialIndices) {
    if (jant_boya && IsCopy() && Sane(colorRGB_jant, materialIndices))
        Paint(jant_boya.Get(), colorRGB_jant, 1, materialIndices);
}

void CarModificationSync::SyncSelectedColorsRGB_cam(Vec3 colorRGBs, float alpha,
                                                    std::vector<std::int32_t> materialIndices) {
    // The pair check is used for one number here; the 0 only fills the second place and passes.
    if (picker && IsCopy() && Sane(colorRGBs, materialIndices) && Sane(alpha, 0))
        Paint(picker.Get(), colorRGBs, Clamp01(alpha), materialIndices);
}

void CarModificationSync::SyncSelectedColorsSmooth(float smoothnessValue, float metallicValue) {
    if (colorUy && IsCopy() && Sane(smoothnessValue, metallicValue))
        Finish(colorUy.Get(), smoothnessValue, metallicValue);
}

void CarModificationSync::SyncSelectedJantBoyaSmooth(float smoothnessValue, float metallicValue) {
    if (jant_boya && IsCopy() && Sane(smoothnessValue, metallicValue))
        Finish(jant_boya.Get(), smoothnessValue, metallicValue);
}

void CarModificationSync::SendPaint() {
    // One missing applier stops all five calls, so the paint goes out whole or not at all.
    if (!colorUy || !jant_boya || !picker) return;
    const auto indices = [](const PaintSlots& slots) {
        return std::vector<std::int32_t>(slots.materialIndices.begin(), slots.materialIndices.end());
    };
    NetworkView& view = View();
    view.RPC("SyncSelectedColorsRGB", RpcTarget::All, Rgb(colorUy->Selectedcolor), indices(*colorUy));
    // Colour and finish travel as separate calls, and each receiver works without the other having
    // come.
    view.RPC("SyncSelectedColorsSmooth", RpcTarget::All, colorUy->smoothnessValue, colorUy->metallicValue);
    view.RPC("SyncSelectedColorsRGB_jant", RpcTarget::All, Rgb(jant_boya->Selectedcolor), indices(*jant_boya));
    view.RPC("SyncSelectedJantBoyaSmooth", RpcTarget::All, jant_boya->smoothnessValue, jant_boya->metallicValue);
    view.RPC("SyncSelectedColorsRGB_cam", RpcTarget::All, Rgb(picker->Selectedcolor), picker->Selectedcolor.a,
             indices(*picker));
}

void CarModificationSync::SendSkin() {
    if (!colorUy || !colorUy->savedTexture) return;
    // ResizeTexture takes a bitmap, so the conversion comes first. The result is square whatever
    // the source: 1024 by 512 is squeezed to 400 by 400.
    const Bitmap small = ResizeTexture(ConvertToRGBA32(*colorUy->savedTexture), kSkinSide, kSkinSide);
    // Uncompressed, the picture would be 400 x 400 x 4 = 640,000 bytes for each player in the
    // room. JPEG has no alpha channel, so transparency is not sent.
    const std::string jpeg = EncodeJpeg(small, kSkinQuality);
    // The encoder returns a string; the receiver takes a list of bytes, so it is copied into one.
    View().RPC("TextureYansit", RpcTarget::All, Bytes(jpeg.begin(), jpeg.end()));
}
