/*
 * Adds two things to the garage's main menu: the choice of language and the warning about a new
 * version. The strip of languages opens by itself only while no language is stored, and its button
 * opens and closes it after that. The warning's panel starts hidden and is handed to the component
 * that checks the version.
 */
#include "content/shell/start_screens.h"

#include "content/garage/garage.h"
#include "content/screens/buttons.h"
#include "platform/store/preferences.h"
#include "platform/ui/translations.h"
#include "shell/language.h"
#include "shell/outside_services.h"

namespace content {
namespace {

using namespace theme;

/// Each language in its own words, in the manager's order.
constexpr std::string_view kOwnNames[] = {"العربية", "中文", "Indonesia", "Português", "Türkçe", "English"};

// Lights the highlight whose position equals the selected language's index. It compares them each
// frame, so a change made elsewhere shows as well.
class MarksLanguage : public Component {
public:
    std::vector<Ref<Object>> highlights;

private:
    void LateUpdate() override {
        for (int index = 0; index < std::ssize(highlights); ++index)
            highlights[index]->SetActive(index == The<Translations>().Selected());
    }
};

}  // namespace

void AddLanguageChoice(const Garage& garage) {
    const Ref<LocalizationManager> manager = Object::Create("Language")->Add<LocalizationManager>();
    const View<StackLayout> strip = AddRow(garage.mainMenu, 76).Named("dilPanel").Width(840).At(kTopLeft, {336, -96});
    strip->padding = Edges::All(10);
    strip->spacing = 8;
    AddFace(strip, kPanel, kPanelRadius);
    const Ref<Object> panel = strip;
    const Ref<MarksLanguage> marks = panel->Add<MarksLanguage>();
    // The index advances along with the manager's list and picks the name from kOwnNames. A
    // language added to the manager needs its name at the same position there, or the buttons show
    // the wrong names or read past the end.
    for (int index = 0; std::string_view language : LocalizationManager::availableLanguages) {
        // One click does two things: it closes the strip and, through the call connected next,
        // sets the language.
        const auto button = AddButton(strip, "").Flex().OnClick([panel] { panel->SetActive(false); });
        button.Calls("SetLanguage", manager, &LocalizationManager::SetLanguage, language);
        button.Owner().GetInChildren<Text>(Inactive::Include)->SetText(kOwnNames[index++]);
        // Added in the order of the languages, because MarksLanguage goes by position.
        marks->highlights.push_back(AddHighlight(button));
    }
    panel->SetActive(!Prefs().HasKey(kLanguageKey));
    AddIconButton(garage.mainMenu, "language").At(kTopLeft, {336, -kMargin - 2}).Named("Language").OnClick([panel] {
        panel->SetActive(!panel->ActiveSelf());
    });
}

void AddOutsideServices(const Garage& garage) {
    Object& office = *Object::Create("Outside services");
    office.Add<NotificationManager>();
    const Ref<remoteConfigScript> check = office.Add<remoteConfigScript>();
    const View<> panel =
        AddPanel(garage.mainMenu, "versionUyari_Panel", 300).At(kBottomRight, {-kMargin, 156}).Hidden();
    AddParagraph(panel, "A new version of the game is out.")->color = kInk;
    AddButton(panel, "Update", "system_update", Look::Primary)
        .Calls("Consolo_Yonlendir", check, &remoteConfigScript::Consolo_Yonlendir);
    // The check can only get its panel now, since the Update button inside the panel needed the
    // check first.
    check->allConfigData.versionUyari_Panel = panel;
}

}  // namespace content
