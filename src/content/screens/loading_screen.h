#pragma once

#include "content/screens/panels.h"

namespace content {

struct LoadingScreen {
    View<> root;  ///< over everything else; it starts hidden
    View<Image> bar;
};

LoadingScreen AddLoadingScreen();
/// What the game opens with: the loading screen, over the garage on its way.
void BuildOpeningScene();

}  // namespace content
