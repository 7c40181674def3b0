/*
 * Builds the loading screen and the opening scene that uses it. BuildOpeningScene gives the loader
 * the address of the garage, the hidden canvas and the bar, so it can show progress through them.
 */
#include "content/screens/loading_screen.h"

#include "content/garage/garage.h"
#include "world/loading/scene_loading.h"

namespace content {

using namespace theme;

LoadingScreen AddLoadingScreen() {
    // A sort order of 100 puts it above canvases that keep the default of 0.
    const View<> canvas = AddCanvas("loadingCanvas", 100).Hidden();
    const View<Image> backdrop = AddBox(canvas, Color::Hex(0x232D44), 0).Cover();
    backdrop->bottomTint = Color::Hex(0x60667A);
    backdrop->catchesPointer = true;
    AddLabel(canvas, "BRELON", {96, FontWeight::Black, true}, kAccent).Size(600, 120).At(kCenter, {0, 60})->alignment =
        kCenter;
    AddLabel(canvas, "Loading…", kBody, kMuted).Size(600, 32).At(kCenter, {0, -80})->alignment = kCenter;

    const View<Image> track = AddBox(canvas, kSunken, kFullyRound).Size(520, 14).At(kCenter, {0, -36});
    const View<Image> bar = AddBox(track, kAccent, kFullyRound).Cover().Named("loadingBar");
    bar->fill = Fill::Rightward;
    bar->fillAmount = 0;
    return {canvas, bar};
}

void BuildOpeningScene() {
    const LoadingScreen screen = AddLoadingScreen();
    // The loader has an object of its own, so hiding the canvas does not deactivate it.
    const Ref<Bgala> loader = Object::Create("Opening")->Add<Bgala>();
    loader->sceneAddress = std::string(kGarageAddress);
    loader->loadingCanvas = screen.root;
    loader->loadingBar = screen.bar;
}

}  // namespace content
