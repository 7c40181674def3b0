/*
 * Small components, independent of one another, that place, turn, scale, fill or hide texts,
 * labels and panels. Those that follow a camera do so anew each frame, after it may have moved.
 */
#include "world/hud/screen_helpers.h"

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/services/memory.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

void MemoryDisplay::Update() {
    const MemoryUse use = MeasureMemory();
    // Shifting by 20 bits divides bytes by 1,048,576 and drops the remainder.
    memoryText->SetText(fmt::format("Kullanılan Bellek: {} MB / {} MB", use.reserved >> 20, use.system >> 20));
}

void CanvasYaziCevir::Update() { Owner().LookAt(Camera->Owner().Position()); }

void YaziyiCevir::Update() {
    if (const Ref<Camera> camera = Camera::Main()) Owner().LookAt(camera->Owner().Position());
}

void NameTag::Awake() {
    // LateUpdate works from these starting values, so growth does not build up from frame to
    // frame.
    ownScale = Owner().LocalScale();
    ownPosition = Owner().LocalPosition();
}

void NameTag::LateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // With the defaults, 35 m gives 3.5, under 10 m stays at 1, and 70 m or more stays at 7.
    const float growth = Clamp(Distance(camera->Owner().Position(), Owner().Position()) / fullSizeDistance, 1, largest);
    Owner().SetLocalScale(ownScale * growth);
    // Raised by half the added height: growth 3.5 lifts it 0.32 * 2.5 / 2 = 0.4 m.
    Owner().SetLocalPosition(ownPosition + kUp * (height * (growth - 1) / 2));
}

void YaziCvris::Update() {
    if (!mainCamera) mainCamera = Camera::Main();
    if (!mainCamera) return;
    Owner().SetPosition(mainCamera->Owner().TransformPoint(kForward * 2.f));
    Owner().LookAt(mainCamera->Owner().Position());
}

void WallButtonPlacer::PlaceButtonOnWall() {
    const Vec3 fromTop = Camera::Main()->WorldToScreenPoint(wallTarget->Position());
    // Flips the vertical axis: on a screen 1080 high, 200 from the top becomes 880.
    const Vec2 point{fromTop.x, The<Screen>().Size().y - fromTop.y};
    myButton->Owner().SetLocalPosition({myButton->Owner().Parent()->Get<UiRect>()->ScreenToLocal(point), 0});
}

void SliderPanelColorChanger::Start() {
    // Kept because Show(false) overwrites the panel's colour and Show(true) has to restore it.
    if (panel) originalColor = panel->color;
}

void SliderPanelColorChanger::Show(bool shown) {
    if (panel) panel->color = shown ? originalColor : originalColor.WithAlpha(0.05f);
    SetActive(objeler, shown);
}

// Copies from input_fi to input_fis, not the other way.
void radyo_esitle::esitle() { input_fis->SetText(input_fi->GetText()); }
