/*
 * Binds an input field and a save button, found by tag at the start, to one stored text. plakcs
 * mirrors the field as it is typed, while tempra_plaka reads the preferences each frame and so
 * changes only after a save.
 */
#include "paint/older/plate_editors.h"

#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace {

constexpr std::string_view kKey = "plaka_";

template <class T>
Ref<T> Tagged(std::string_view tag) {
    const Ref<Object> object = FindWithTag(tag);
    return object ? object->Get<T>() : nullptr;
}

}  // namespace

std::string PlateEditor::Stored() { return Prefs().GetString(kKey); }

void PlateEditor::Start() {
    inputField = Tagged<InputField>("plakaon");
    // The button's handler reads the field, so without a field it is not bound.
    if (!inputField) return;
    inputField->SetText(Stored());
    if (const Ref<Button> saveButton = Tagged<Button>("plakaarka"))
        saveButton->onClick.Subscribe(this, [this] { Prefs().SetString(kKey, inputField->GetText()); });
}

void plakcs::Start() {
    PlateEditor::Start();
    // Without a field Update shows nothing, so the saved text has to be shown here.
    Show(Stored());
}

void plakcs::Update() {
    if (inputField) Show(inputField->GetText());
}

void plakcs::Show(std::string_view text) {
    for (const Ref<Text>& plate : plakalar)
        if (plate && !plate->GetText().empty()) ShowTyped(plate, text);
}

void tempra_plaka::Update() {
    for (const Ref<Text>& plate : {plakaOn, plakaArka}) ShowTyped(plate, Stored());
}
