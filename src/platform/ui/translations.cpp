/*
 * Gathers the forms from the language files into one table per locale, and has the labels look
 * their texts up again when the selection changes.
 */
#include "platform/ui/translations.h"

#include <filesystem>

#include "platform/core/data_file.h"
#include "platform/ui/text.h"

namespace platform {

// The result keeps the order of `codes`, so a position there is also the index for Select.
std::vector<Locale> LoadLocales(const std::vector<std::string>& codes) {
    std::vector<Locale> locales;
    for (const std::string& code : codes) locales.push_back({code});
    for (const auto& file : std::filesystem::directory_iterator(DataPath("languages")))
        if (file.path().extension() == ".toml")
            for (const DataNode& entry : DataNode::LoadFile(file.path()).Items())
                for (Locale& locale : locales)
                    if (const DataNode form = entry[locale.code]) locale.texts[entry.Key()] = form.String();
    return locales;
}

void Translations::SetLocales(std::vector<Locale> available) {
    locales = std::move(available);
    // Checks the old index against the new list: 3 becomes -1 when only two locales remain.
    Select(selected);
}

void Translations::Select(int index) {
    selected = index >= 0 && index < std::ssize(locales) ? index : -1;
    // Inactive labels are included, or they would still show the former language when they are
    // activated.
    for (const Ref<Text>& label : FindComponents<Text>(Inactive::Include)) label->Retranslate();
}

std::string Translations::Translate(std::string_view english) const {
    if (selected < 0) return std::string(english);
    const auto& texts = locales[selected].texts;
    const auto found = texts.find(english);
    return found == texts.end() ? std::string(english) : found->second;
}

}  // namespace platform
