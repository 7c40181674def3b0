/*
 * Stores a table index per car and turns it into a colour, both when a car starts and when a
 * button is pressed. The pickers store the index first and then paint through the loader on the
 * car, if one is found. For a body, ColorLoader hands the colour to the body's applier and settles
 * at the start whether the index or the saved colour counts. RGB stands apart and blends through
 * its own list.
 */
#include "paint/indexed_colors.h"

#include "paint/body_paint.h"
#include "paint/stored_paint.h"

namespace {

constexpr int kIndexedColors = 8;

std::optional<Color> InTable(const std::vector<Color>& colors, int id) {
    // A short table narrows the range: five colours accept 0 to 4. kNoIndex is refused as
    // negative.
    if (id < 0 || id >= std::min<int>(kIndexedColors, colors.size())) return std::nullopt;
    return colors[id];
}

int StoredForSelectedCar(const char* keyPrefix) { return Prefs().GetInt(KeyOfCar(keyPrefix, Prefs().GetInt("CarID"))); }

void StoreForSelectedCar(const char* keyPrefix, int id) {
    Prefs().SetInt(KeyOfCar(keyPrefix, Prefs().GetInt("CarID")), id);
}

}  // namespace

int IndexedColorLoader::StoredIndex() const { return Prefs().GetInt(keyPrefix + CarID); }

void IndexedColorLoader::StoreIndex(int index) const { Prefs().SetInt(keyPrefix + CarID, index); }

std::optional<Color> IndexedColorLoader::ColorAt(int index) const { return InTable(Colors, index); }

void IndexedColorLoader::Start() {
    if (const std::optional<Color> color = ColorAt(StoredIndex())) mat->color = *color;
}

void ColorLoader::Start() {
    colorId = StoredIndex();
    const std::optional<Color> color = ColorAt(colorId);
    const Ref<color_uygula> body = Owner().Get<color_uygula>();
    // With no body applier, the base class paints the loader's own material instead.
    if (!color || !body) return IndexedColorLoader::Start();
    // A body with a colour of its own keeps it: that was saved after the index, or before indices were kept.
    const Color saved = Solvar_PrefsX::GetColor(KeyOfCar("color_body_", body->carID), kWhite);
    // White counts as unpainted, so the index applies. With red marked and blue saved, the body
    // stays blue.
    if (saved == kWhite || saved == *color) body->Wear(*color);
}

void ColorLoader::Update() {
    // An index outside the table, such as kNoIndex, leaves the last valid one in colorId.
    if (const int stored = StoredIndex(); ColorAt(stored)) colorId = stored;
}

void ColorLoader::Paint(Color color) {
    const Ref<color_uygula> body = Owner().Get<color_uygula>();
    if (!body) return void(mat->color = color);
    body->Wear(color);
    // Only the colour is stored here; the metallic and smoothness values wait for SaveColor.
    Solvar_PrefsX::SetColor(KeyOfCar("color_body_", body->carID), color);
}

void ColorPickers::Update() { colorId = StoredForSelectedCar(ColorLoader::kKey); }

void ColorPickers::SetColor(int id) {
    StoreForSelectedCar(ColorLoader::kKey, id);
    const Ref<Object> car = FindWithTag("FM");
    const Ref<ColorLoader> loader = car ? car->GetInChildren<ColorLoader>() : nullptr;
    // The index is already stored by now, so a car that is not found can still take the colour at
    // its next start.
    if (const std::optional<Color> color = InTable(Colors, id); loader && color) loader->Paint(*color);
}

void NeonColorPicker::SetColor(int id) {
    StoreForSelectedCar(NeonColorLoader::kKey, id);
    const Ref<Object> neon = FindWithTag("Neon");
    const Ref<NeonColorLoader> loader = neon ? neon->Get<NeonColorLoader>() : nullptr;
    if (const std::optional<Color> color = InTable(Colors, id); loader && color) loader->mat->color = *color;
}

RGB::RGB() : renkler{{1, 0, 0}, {0, 0, 1}, kSignalYellow, {0, 1, 0}, {0.5f, 0.5f, 0.5f}, kWhite, {0, 1, 1}} {}

void RGB::Start() {
    rend = Owner().Get<MeshRenderer>();
    startTime = Time().now;
    SetMaterialColor(renkler[0]);
}

void RGB::Update() {
    // PingPong folds 1.2 back to 0.8, so the share cannot tell whether the peak was passed; the
    // test below uses the elapsed time.
    const float share = PingPong((Time().now - startTime) * donmeHizi, 1);
    const std::size_t next = (renkIndex + 1) % renkler.size();
    SetMaterialColor(Lerp(renkler[renkIndex], renkler[next], share));
    // A slow frame may step over the peak, and the blend must not run back from there.
    if ((Time().now - startTime) * donmeHizi < 0.99f) return;
    // The colour just reached becomes the start of the next blend, and the clock restarts with it,
    // so the share begins again at 0 without a jump.
    renkIndex = next;
    startTime = Time().now;
}

void RGB::SetMaterialColor(Color color) {
    Material& material = *rend->OwnMaterial(index);
    material.color = color;
    material.emission = color * 20;
}
