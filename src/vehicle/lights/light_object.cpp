/*
 * Keeps a lamp's glass, real light and animator in line with whether it is lit and whole. Switch
 * records the request, then either starts a fade or shows the result at once; a fade that runs to
 * its end also finishes in ShowState. Breaking puts the real light out, and mending replays the
 * last request.
 */
#include "vehicle/lights/light_object.h"

#include "platform/anim/animator.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"

namespace Torvik {

void LightObject::InitDamageObject() {
    GlassDO::InitDamageObject();
    LightsAnimator = Owner().Get<Animator>();
}

void LightObject::Start() {
    // Switch returns early when nothing changes, so the flag starts as the opposite of the wanted
    // state.
    LightIsOn = !EnableOnStart;
    Switch(EnableOnStart, true);
}

void LightObject::TryInitSoftSwitch() {
    if (!IsSoftSwitch) return;
    InitDamageObject();
    UseLitGlass();
}

void LightObject::Switch(bool on, bool force) {
    // Stored before the damage check, so that a broken lamp remembers the request it can't carry
    // out.
    asked = on;
    on = on && !IsDead();
    if (std::exchange(LightIsOn, on) == on) return;
    fade.Stop();
    if (on) UseLitGlass();
    const bool fades = IsSoftSwitch && !force && Owner().IsActive();
    if (fades)
        fade = StartRoutine(Fade());
    else
        ShowState();
    if (LightsAnimator && !IsDead()) LightsAnimator->SetBool("LightIsOn", on);
}

Routine LightObject::Fade() {
    // Going out, the real light is cut at once and only the glass fades. Coming on, it waits for
    // ShowState at the end.
    if (!LightIsOn) SwitchRealLight(false);
    // The time taken is one over the speed: about 0.1 seconds at a speed of 10, and half a second
    // at 2.
    for (float t = 0; t < 1; t += (LightIsOn ? OnSwitchSpeed : OffSwitchSpeed) * Time().delta) {
        SetEmission(Lerp(kBlack, Glow(), LightIsOn ? t : 1 - t));
        co_await NextFrame{};
    }
    // The loop ends without drawing t = 1, so the exact final glow is set here.
    ShowState();
}

void LightObject::ShowState() {
    SetEmission(LightIsOn ? Glow() : kBlack);
    SwitchRealLight(LightIsOn && !IsDead());
}

void LightObject::SetLightColor(Color color) {
    SelectedColor = color;
    if (LightIsOn) SetEmission(Glow());
}

void LightObject::SetIntensity(float value) {
    Intensity = value;
    if (LightIsOn) SetEmission(Glow());
}

void LightObject::UseLitGlass() {
    if (!OnLightMaterial || !Renderer || !Renderer->HasSlot(GlassMaterialIndex)) return;
    if (std::exchange(hasLitGlass, true)) return;
    Renderer->materials[GlassMaterialIndex] = OnLightMaterial;
    // A soft lamp gets its lit glass dark, leaving the glow to the fade.
    SetEmission(LightIsOn && !IsSoftSwitch ? Glow() : kBlack);
}

void LightObject::SetEmission(Color color) {
    if (Renderer && Renderer->HasSlot(GlassMaterialIndex)) Renderer->OwnMaterial(GlassMaterialIndex)->emission = color;
}

void LightObject::SwitchRealLight(bool on) {
    if (LightGO) LightGO->Owner().SetActive(on);
}

void LightObject::DoDeath() {
    GlassDO::DoDeath();
    if (LightsAnimator) LightsAnimator->SetBool("IsBroken", true);
    SwitchRealLight(false);
}

void LightObject::RestoreObject() {
    GlassDO::RestoreObject();
    if (LightsAnimator) LightsAnimator->SetBool("IsBroken", false);
    // While it was broken it may have been asked to light, and the rest of its group did.
    Switch(asked, true);
    // A lamp that was lit when it broke may still have LightIsOn set, and then Switch returns
    // early. DoDeath has put the real light out, so it is set again here.
    SwitchRealLight(LightIsOn);
}

}  // namespace Torvik
