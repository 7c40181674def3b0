#pragma once

#include "content/screens/buttons.h"

class T_Money;

namespace content {

struct Play;

/// The daily and level rewards in a dialog, which `opener` shows, and the play-time counter.
void AddRewards(View<> canvas, View<Button> opener, Ref<T_Money> wallet);
/// A map's gift boxes, and their note.
void AddGiftBoxes(const Play& play);

}  // namespace content
