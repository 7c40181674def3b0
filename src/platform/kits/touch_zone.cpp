/*
 * Gathers the pixels dragged since the last report and passes them on as a speed.
 */
#include "platform/kits/touch_zone.h"

#include "platform/scene/engine.h"
#include "platform/ui/ui_rect.h"

namespace platform {

void TouchZone::Update() {
    if (!held || Time().delta <= 0) return;
    const float height = Owner().Get<UiRect>()->ScreenRect().Size().y;
    output.SafeInvoke(std::exchange(travel, Vec2{0}) * scale / (height * Time().delta));
}

void TouchZone::Release() {
    travel = Vec2{0};
    // The exchange keeps OnDisable from reporting a second zero after the finger has lifted.
    if (std::exchange(held, false)) output.SafeInvoke(Vec2{0});
}

}  // namespace platform
