#pragma once

#include "content/screens/buttons.h"

class GrafikAyarlar;

namespace content {

/// The settings of picture, light and screen, in a hidden panel at the right that leaves the world in view. Add it
/// after the scene's sky and its on-screen controls.
View<> AddSettingsPanel(View<> canvas);

/// The rows that move, resize, fade and hide whichever on-screen controls the scene has.
void AddHudLayout(View<> page, Ref<GrafikAyarlar> settings);

}  // namespace content
