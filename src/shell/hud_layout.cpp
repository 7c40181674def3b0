/*
 * Four independent HUD components. Two change groups of images on request: each call starts from
 * an image's present position or scale, or flips a stored flag, so repeated calls build on one
 * another and no original layout is kept. The other two rewrite a label in every update, one from
 * a fresh memory measurement and one from a running average of the frame time.
 */
#include "shell/hud_layout.h"

#include "platform/core/number_format.h"
#include "platform/render/screen.h"
#include "platform/services/memory.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

void Colour(const std::vector<Ref<Image>>& images, Color color) {
    for (const Ref<Image>& image : images)
        if (image) image->color = color;
}

}  // namespace

void SteeringController::Start() {
    for (const auto& [button, direction] :
         {std::pair{upButton, Vec2{0, 1}}, {downButton, {0, -1}}, {leftButton, {-1, 0}}, {rightButton, {1, 0}}})
        button->onClick.Subscribe(this, [this, way = direction] { MoveSteeringWheel(way); });
}

void SteeringController::MoveSteeringWheel(Vec2 direction) {
    for (const Ref<Image>& image : steeringSlider)
        if (image) image->GetRect().SetAnchoredPosition(image->GetRect().AnchoredPosition() + direction * moveAmount);
}

void SteeringController::SteerSize(float step) {
    for (const Ref<Image>& image : steeringSlider) {
        // Groups may have unassigned slots, which are passed over here as in the other image
        // loops.
        if (!image) continue;
        const Vec3 scale = image->Owner().LocalScale();
        // Each axis is clamped by itself, so unequal scales can draw together at a limit: (1.4,
        // 1.0) with a step of 0.2 becomes (1.5, 1.2).
        image->Owner().SetLocalScale({Clamp(scale.x + step, 0.3f, 1.5f), Clamp(scale.y + step, 0.3f, 1.5f), scale.z});
    }
}

void ButonImage::CheckImage() {
    isOpened = !isOpened;
    Colour(bgImage, kBlack.WithAlpha(isOpened ? 0.01f : 0.8f));
    Colour(iconImage, isOpened ? kBlack.WithAlpha(0.01f) : kWhite.WithAlpha(0.8f));
}

void MemoryUsageDisplay::Update() {
    const MemoryUse use = MeasureMemory();
    // These sizes are unsigned. Without the minimum, an allocated figure above the reserved one
    // would wrap round to a huge number instead of giving 0.
    const std::size_t idle = use.reserved - std::min(use.allocated, use.reserved);
    memoryText->SetText(fmt::format("Kullanılan Bellek: {} MB\nRezerve Bellek: {} MB\nBoşta Bellek: {} MB",
                                    use.allocated >> 20, use.reserved >> 20, idle >> 20));
}

void FPS::Update() {
    // Moves a tenth of the way to the newest frame: an average of 0.020 s and a frame of 0.030 s
    // give 0.021 s. It starts from zero, so the first readings climb towards the real value.
    deltaTime += (Time().unscaledDelta - deltaTime) * 0.1f;
    // Guards the division by `deltaTime` below.
    if (deltaTime <= 0) return;
    Text& label = *Owner().Get<Text>();
    const Screen& screen = The<Screen>();
    // The height is in pixels, 72 on a screen 1080 high; dividing by the canvas's scale factor,
    // say 2, gives 36 canvas units.
    const Vec2 size = Vec2(screen.width, screen.height * 2 / 30) / Owner().GetInParent<Canvas>()->ScaleFactor();
    label.GetRect().SetSize(size);
    label.font.size = size.y;
    label.color = color;
    label.SetText(fmt::format("{} ms ({} fps)", FormatFixed(deltaTime * 1000, 1), FormatFixed(1 / deltaTime, 0)));
}
