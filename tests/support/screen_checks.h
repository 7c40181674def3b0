#pragma once

#include "support/playtest.h"

/// What is wrong with a screen as a player sees it, one line a fault: a control or a text cut off by the screen's
/// edge, two controls that a pointer can reach over each other, and a control narrower or lower than a fingertip.
/// Only the parts that the scroll views show count, and a control behind a dialog is not reached, so it is left out.
std::vector<std::string> ScreenFaults(const Json& widgets, Vec2 screen, float fingertip = 44);

/// The faults of what `game` shows now, on a screen of that size.
inline std::vector<std::string> ScreenFaults(Playtest& game, Vec2 screen, float fingertip = 44) {
    return ScreenFaults(game("ui")["widgets"], screen, fingertip);
}
