#include "platform/kits/solvar_mobile_buttons.h"
#include "platform/render/graphics.h"
#include "platform/ui/toggle.h"
#include "world/play/play_scene.h"

void Solvar_Demo::GradualToggle(bool on) {
    mobileButtons->useGradualThrottle = on;
    gradualgas->SetActive(on);
    normalgas->SetActive(!on);
}

void Solvar_Demo::SetBehavior(int index) {
    selectedBehaviorIndex = index;
    InitBehavior();
}

void Solvar_Demo::InitBehavior() { The<Solvar_Settings>().SetBehavior(selectedBehaviorIndex); }

void Solvar_Demo::SetMobileController(int index) {
    if (index >= 0 && index <= 3) The<Solvar_Settings>().mobileController = static_cast<MobileController>(index);
}

void Solvar_Demo::SetQuality(int index) { The<Graphics>().SetQualityLevel(index); }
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
