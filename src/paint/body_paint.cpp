/*
 * Adds a skin and a clear coat to the body's lacquer. A download is written to the skin file and
 * loaded back from it, so the body wears what the next start will show. wornSkin decides which
 * texture UpdateColors lays under the colour, and the picker has to agree with each colour set
 * here, because the preview and Save both read it.
 */
#include "paint/body_paint.h"

#include <filesystem>

#include "paint/indexed_colors.h"
#include "paint/pickers/simple_picker.h"
#include "platform/core/data_file.h"
#include "platform/services/image_codec.h"
#include "platform/services/web_request.h"
#include "platform/store/files.h"

namespace {

constexpr int kLargestSkinSide = 4096;  ///< pixels

// A file that cannot be read or decoded gives an empty result, so the caller needs no handler of
// its own.
std::optional<Bitmap> ReadSkin(const std::string& path) try {
    return DecodeImage(ReadTextFile(path), kLargestSkinSide);
} catch (const std::runtime_error&) {
    return std::nullopt;
}

void ReportFailure(std::string_view what, std::string_view why) {
    LogError("{}{}", what, why);
    if (PaintWidgets::Current) PaintWidgets::Current->SkinFailed.SafeInvoke();
}

}  // namespace

color_uygula::color_uygula()
    : Lacquer({"color_body_", "metalic", "smoot", 0.7f, 0.3f, &PaintWidgets::bodyPaintPicker, &PaintWidgets::metalic,
               &PaintWidgets::smoot}) {}

void color_uygula::Start() {
    Lacquer::Start();
    LoadSavedTextureAutomatically();
    // Without a skin file savedTexture is the default skin, and this call is what lays it on the
    // body.
    ApplySkin(savedTexture);
}

void color_uygula::OnDisable() {
    StopAllRoutines();
    // Stopped routines never reach their own decrement, so their share is given back here: with
    // two running the change is -2, and the loading sign goes out.
    if (downloads > 0) CountDownloads(-downloads);
}

void color_uygula::UpdateColors() {
    Lacquer::UpdateColors();
    // Without a skin, a white body gets the factory coat and a coloured one gets no texture.
    const TexturePtr& coat = !wornSkin && Selectedcolor == kWhite ? factoryCoat : wornSkin;
    ForEachSlot([&](Material& material) { material.texture = coat; });
}

void color_uygula::SaveColor() {
    Save();
    const Ref<ColorLoader> classic = Owner().Get<ColorLoader>();
    // An index left behind would win over a saved white, which ColorLoader::Start takes for
    // unpainted.
    if (classic && !classic->Marks(Selectedcolor)) classic->StoreIndex(kNoIndex);
}

void color_uygula::Wear(Color color) {
    Selectedcolor = color;
    // The next preview tick copies the picker's colour, and would undo this one if the picker kept
    // its old value.
    if (zvq) zvq->resultColor = color;
    UpdateColors();
}

void color_uygula::Metalic() {
    Lacquer::Metalic();
    // Cubing keeps the coat high until the body is quite rough: smoothness 0.3 gives roughness
    // 0.7, and a clear coat of 1 - 0.343 = 0.657.
    const float roughness = 1 - Clamp01(smoothnessValue);
    ForEachSlot([&](Material& material) { material.clearCoat = 1 - roughness * roughness * roughness; });
}

Routine color_uygula::DownloadAndSaveTexture(std::string url) {
    CountDownloads(1);
    WebRequest request(url);
    while (!request.Done()) co_await NextFrame{};
    if (const std::optional<Bitmap> picture = request.Picture(kLargestSkinSide))
        KeepSkin(*picture);
    else
        ReportFailure("Resim yüklenemedi! Hata: ", request.Error());
    CountDownloads(-1);
}

void color_uygula::KeepSkin(const Bitmap& picture) try {
    // The file is written first, so a failure here leaves the worn skin and the colour untouched.
    WriteFileWhole(SkinPath(), EncodeJpeg(picture, 75));
    LogInfo("Texture saved to: {}", SkinPath());
    LoadSavedTextureAutomatically();
    // This comes before SaveColor, which takes the colour from the picker.
    if (zvq) zvq->resultColor = kWhite;
    SaveColor();
} catch (const std::runtime_error& failure) {
    ReportFailure("Failed to save texture: ", failure.what());
}

void color_uygula::CountDownloads(int change) {
    downloads += change;
    SetActive({GarageWidget(&PaintWidgets::textureLoading)}, downloads > 0);
}

void color_uygula::LoadSavedTextureAutomatically() {
    // The default is set first, so a missing or unreadable file leaves savedTexture on it.
    savedTexture = ilkTexture;
    if (std::error_code ignored; !std::filesystem::exists(SkinPath(), ignored))
        return LogInfo("No saved texture found at: {}", SkinPath());
    std::optional<Bitmap> picture = ReadSkin(SkinPath());
    if (!picture) return LogError("Error loading texture!");
    ApplySkin(MakeTexture(std::move(*picture), {.readable = true}));  // sent to the other players in a room
    LogInfo("Texture successfully loaded from: {}", SkinPath());
}

void color_uygula::ApplySkin(TexturePtr texture) {
    if (texture) ForEachSlot([&](Material& material) { material.texture = savedTexture = wornSkin = texture; });
}

void color_uygula::DeleteTexture() {
    if (RemoveSkinFile())
        LogInfo("Texture successfully deleted: {}", SkinPath());
    else
        LogWarning("Texture not found for deletion: {}", SkinPath());
    // UpdateColors chooses the coat by wornSkin, so it is cleared before the repaint.
    wornSkin = nullptr;
    savedTexture = ilkTexture;
    UpdateColors();
    LogInfo("In-game texture reset to default!");
}

void color_uygula::ClearOldTextures() {
    if (RemoveSkinFile()) LogInfo("Deleted old texture: {}", SkinPath());
}

std::string color_uygula::SkinPath() const { return PlayerFile(fmt::format("{}skin.jpg", carID)); }

bool color_uygula::RemoveSkinFile() const { return std::filesystem::remove(SkinPath()); }
