/*
 * Keeps one text per car model and writes it on that car's labels. Loading and the save button
 * both end in Store, which updates the field, the preferences and the labels together; the update
 * in each frame then repeats the field's text.
 */
#include "paint/car_texts.h"

#include "garage/parts/part_slots.h"
#include "paint/stored_paint.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

void ShowTyped(Ref<Text> label, std::string_view typed) {
    // A UTF-8 character takes at most four bytes, so 128 bytes are enough for 32 characters of any
    // kind.
    constexpr int kLongestInBytes = 4 * CarText::kLongest;
    if (!label || label->GetText() == typed) return;
    std::string line = ValidUtf8(typed.substr(0, kLongestInBytes));
    // As a signed char, the bytes of a non-ASCII letter would be negative and be erased as control
    // characters.
    std::erase_if(line, [](unsigned char byte) { return byte < ' '; });
    label->rich = false;
    label->SetText(line.substr(0, ByteOffset(line, CarText::kLongest)));
}

void CarText::Start() {
    Invoke([this] { LoadText(); }, 2);
    if (const Ref<Button> save = GarageWidget(kind.save))
        save->onClick.Subscribe(this, [this] { Store(GarageWidget(kind.input)->GetText()); });
}

std::string CarText::StoredFor(int carID) const { return Prefs().GetString(KeyOfCar(kind.key, carID), kind.initial); }

void CarText::LoadText() {
    // Storing what was just loaded also writes the default for a car that had no text.
    Store(StoredFor(PlayerCarId()));
    if (kind.announcement) LogInfo("{}{}", kind.announcement, text);
}

void CarText::Store(std::string value) {
    text = std::move(value);
    Prefs().SetString(KeyOfCar(kind.key, PlayerCarId()), text);
    Show(text);
}

void CarText::Show(std::string_view value) {
    for (const Ref<Text>& label : labels) ShowTyped(label, value);
}

int CarText::PlayerCarId() const {
    const Ref<Yeni_Modifiye> players = Solvar_SceneManager::Instance()->OnPlayerVehicle<Yeni_Modifiye>();
    return (players ? players : Owner().Get<Yeni_Modifiye>())->carID;
}
