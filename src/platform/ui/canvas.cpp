/*
 * Sizes a screen canvas to the screen, and hooks a world canvas up to the panel that calls it back
 * to paint. Both are set up on being enabled.
 */
#include "platform/ui/canvas.h"

#include "platform/render/screen.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/ui_system.h"

namespace platform {

float Canvas::ScaleFactor() const {
    // A 1920 by 1200 screen with a 1280 by 720 reference gives min(1.5, 1.67) = 1.5, and so a
    // rectangle of 1280 by 800. The lower limit of 1 keeps the scale above zero, since FitToScreen
    // divides by it.
    const Vec2 fit = glm::max(The<Screen>().Size(), Vec2{1}) / referenceSize;
    return std::min(fit.x, fit.y);
}

void Canvas::FitToScreen() {
    const Vec2 screen = The<Screen>().Size();
    const float scale = ScaleFactor();
    if (Length(GetRect().Size() - screen / scale) > 0.01f) GetRect().SetSize(screen / scale);
    Owner().SetLocalScale(Vec3{scale} / (Owner().Parent() ? Owner().Parent()->Scale() : Vec3{1}));
    Owner().SetPose({Vec3{screen * 0.5f, 0}});
}

void Canvas::OnEnable() {
    The<UiSystem>().Add(*this);
    FitToScreen();
}

void WorldCanvas::OnEnable() {
    panel = Owner().GetOrAdd<WorldPanel>();
    panel->unitsPerPixel = 1 / pixelsPerUnit;
    panel->faceCamera = faceCamera;
    panel->alwaysOnTop = alwaysOnTop;
    panel->twoSided = twoSided;
    panel->drawDistance = drawDistance;
    panel->paint = [this](QuadList& quads) {
        DrawList list(quads, The<UiSystem>().WorldAtlas(), 0);
        DrawTree(Owner(), list, {Affine::Scaling(pixelsPerUnit, {}), pixelsPerUnit, false});
    };
}

void WorldCanvas::OnDisable() {
    if (!panel) return;
    // The callback holds `this`, so it must not outlast the enabled canvas.
    panel->paint = {};
    panel->quads.Clear();
}

}  // namespace platform
