#include "platform/ui/translations.h"

#include "platform/ui/text.h"

namespace platform {

void Translations::SetLocales(std::vector<Locale> available) {
    locales = std::move(available);
    Select(selected);
}

void Translations::Select(int index) {
    selected = index >= 0 && index < std::ssize(locales) ? index : -1;
    for (const Ref<Text>& label : FindComponents<Text>(Inactive::Include)) label->Retranslate();
}

std::string Translations::Translate(std::string_view english) const {
    if (selected < 0) return std::string(english);
    const auto& texts = locales[selected].texts;
    const auto found = texts.find(english);
    return found == texts.end() ? std::string(english) : found->second;
}

}  // namespace platform
