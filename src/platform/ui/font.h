#pragma once

namespace platform {

enum class FontWeight { Regular = 400, Medium = 500, SemiBold = 600, Bold = 700, Black = 900 };

/// A cut of the game's one typeface. Arabic and Chinese come from companion fonts.
struct Font {
    float size = 22;  ///< the height of the em
    FontWeight weight = FontWeight::Medium;
    bool italic = false;
    float tracking = 0;  ///< extra room between letters, in ems

    bool operator==(const Font&) const = default;
};

}  // namespace platform
