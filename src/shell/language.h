#pragma once

#include <array>

#include "platform/prelude.h"

inline constexpr std::string_view kLanguageKey = "mevcut_Dil";

/// Applies the stored language, Turkish at the first start, and changes it on request.
class LocalizationManager : public Component {
public:
    /// In the order of the language tables.
    static constexpr std::array<std::string_view, 6> availableLanguages{"Arabic",    "Chinese", "Indonesian",
                                                                        "Portuguse", "Turkish", "en"};
    int currentLanguageIndex = 0;  ///< the last that was found in the list

    /// Stores the name as it is given, and selects that language, whatever its case; an unknown one selects English.
    void SetLanguage(std::string_view language);

private:
    void Start() override;
    void ChangeLocale(int index);

    bool isInitialized = false;
};
