#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/engine.h"

namespace platform {

struct Locale {
    std::string code;                                       ///< "tr"
    std::map<std::string, std::string, std::less<>> texts;  ///< by their English source
};

/// Reads the files of data/languages. Each entry there is an English source with its forms under these codes.
std::vector<Locale> LoadLocales(const std::vector<std::string>& codes);

/// The language tables. Until a locale is selected, and wherever it lacks a text, English shows.
class Translations : public Service {
public:
    void SetLocales(std::vector<Locale> available);
    const std::vector<Locale>& Locales() const { return locales; }
    /// Changes every label that holds a source text. An index without a locale selects none.
    void Select(int index);
    /// -1 for none.
    int Selected() const { return selected; }
    std::string Translate(std::string_view english) const;

private:
    std::vector<Locale> locales;
    int selected = -1;
};

}  // namespace platform
