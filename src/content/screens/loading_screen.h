#pragma once

#include "content/screens/panels.h"

namespace content {

struct LoadingScreen {
    View<> root;  ///< over everything else; it starts hidden
    View<Image> bar;
};

LoadingScreen AddLoadingScreen();

}  // namespace content
