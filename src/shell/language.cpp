/*
 * Turns a stored language name into an index, and selects the language table at that index. Start
 * must have run first, since it supplies the tables, and SetLanguage ignores calls until then.
 */
#include "shell/language.h"

#include "platform/store/preferences.h"
#include "platform/ui/translations.h"

namespace {

// The place of "en" in `availableLanguages`; it has to follow any reordering there.
constexpr int kEnglish = 5;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char each) { return each >= 'A' && each <= 'Z' ? each - 'A' + 'a' : each; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

void LocalizationManager::Start() {
    Translations& tables = The<Translations>();
    // These codes must keep the order of `availableLanguages`, because an index found in one
    // selects from the other. Tables that are already there are kept.
    if (tables.Locales().empty()) tables.SetLocales(LoadLocales({"ar", "zh", "id", "pt", "tr", "en"}));
    isInitialized = true;
    SetLanguage(Prefs().GetString(kLanguageKey, "Turkish"));
}

void LocalizationManager::SetLanguage(std::string_view language) {
    if (!isInitialized) return;
    // Stored before the search, so even an unknown name is kept and tried again at the next start.
    Prefs().SetString(kLanguageKey, std::string(language));
    for (int index = 0; index < std::ssize(availableLanguages); ++index)
        if (SameIgnoringCase(availableLanguages[index], language)) return ChangeLocale(currentLanguageIndex = index);
    LogWarning("Language '{}' not found. Defaulting to English.", language);
    ChangeLocale(kEnglish);
}

void LocalizationManager::ChangeLocale(int index) { The<Translations>().Select(index); }
