/*
 * Applies the choices of the settings panel. Each tab method shows its own panel, hides the other
 * and turns the other tab's toggle off; the toggle passed in is only tested for null.
 */
#include "platform/render/graphics.h"
#include "platform/ui/toggle.h"
#include "world/play/play_scene.h"

void Solvar_Demo::SetBehavior(int index) {
    selectedBehaviorIndex = index;
    InitBehavior();
}

void Solvar_Demo::SetTexture(int index) { The<Graphics>().mipLimit = index; }

void Solvar_Demo::SetGRafik(Ref<Toggle> toggle) {
    if (!toggle) return;
    Grafik_Panel->SetActive(true);
    Oynanış_Panel->SetActive(false);
    oynanış_Toggle->SetOnQuietly(false);
}

void Solvar_Demo::SetOynanis(Ref<Toggle> toggle) {
    if (!toggle) return;
    Grafik_Panel->SetActive(false);
    Oynanış_Panel->SetActive(true);
    grafic_Toggle->SetOnQuietly(false);
}
