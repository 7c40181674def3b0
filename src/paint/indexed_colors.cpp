#include "paint/indexed_colors.h"

#include "paint/stored_paint.h"

namespace {

constexpr int kIndexedColors = 8;

void PaintFromTable(Ref<IndexedColorLoader> loader, const std::vector<Color>& colors, int id) {
    if (loader && id >= 0 && id < std::min<int>(kIndexedColors, colors.size())) loader->mat->color = colors[id];
}

void StoreForSelectedCar(const char* keyPrefix, int id) {
    Prefs().SetInt(KeyOfCar(keyPrefix, Prefs().GetInt("CarID")), id);
}

}  // namespace

int IndexedColorLoader::StoredIndex() const { return Prefs().GetInt(keyPrefix + CarID); }

void IndexedColorLoader::Start() { PaintFromTable(this, Colors, StoredIndex()); }

void ColorPickers::SetColor(int id) {
    StoreForSelectedCar(ColorLoader::kKey, id);
    if (const Ref<Object> car = FindWithTag("FM")) PaintFromTable(car->GetInChildren<ColorLoader>(), Colors, id);
}

void NeonColorPicker::SetColor(int id) {
    StoreForSelectedCar(NeonColorLoader::kKey, id);
    if (const Ref<Object> neon = FindWithTag("Neon")) PaintFromTable(neon->Get<NeonColorLoader>(), Colors, id);
}

RGB::RGB() : renkler{{1, 0, 0}, {0, 0, 1}, kSignalYellow, {0, 1, 0}, {0.5f, 0.5f, 0.5f}, kWhite, {0, 1, 1}} {}

void RGB::Start() {
    rend = Owner().Get<MeshRenderer>();
    startTime = Time().now;
    SetMaterialColor(renkler[0]);
}

void RGB::Update() {
    const float share = PingPong((Time().now - startTime) * donmeHizi, 1);
    const std::size_t next = (renkIndex + 1) % renkler.size();
    SetMaterialColor(Lerp(renkler[renkIndex], renkler[next], share));
    // A slow frame may step over the peak, and the blend must not run back from there.
    if ((Time().now - startTime) * donmeHizi < 0.99f) return;
    renkIndex = next;
    startTime = Time().now;
}

void RGB::SetMaterialColor(Color color) {
    Material& material = *rend->OwnMaterial(index);
    material.color = color;
    material.emission = color * 20;
}
