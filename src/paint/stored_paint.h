#pragma once

#include "platform/kits/solvar_prefs.h"
#include "platform/prelude.h"
#include "platform/store/preferences.h"

/// The yellow of the pickers' hue circle and of the colour cycle.
inline constexpr Color kSignalYellow{1, 235 / 255.f, 4 / 255.f};

inline std::string KeyOfCar(std::string_view prefix, int carID) { return fmt::format("{}{}", prefix, carID); }

// What is stored under a key. An absent key is first given `initial`.

inline Color RestoreColor(std::string_view key, Color initial) {
    if (!Prefs().HasKey(key)) Solvar_PrefsX::SetColor(key, initial);
    return Solvar_PrefsX::GetColor(key);
}

inline float RestoreFloat(std::string_view key, float initial) {
    if (!Prefs().HasKey(key)) Prefs().SetFloat(key, initial);
    return Prefs().GetFloat(key, initial);
}
