#pragma once

#include "platform/ui/element.h"

namespace platform {

class WorldPanel;

/// The root of an interface over the whole screen. It takes the screen's shape, at the largest scale at which
/// `referenceSize` still fits. World positions below it are screen pixels, as long as its parent stands still.
class Canvas : public UiElement {
public:
    Vec2 referenceSize{1280, 720};
    int sortOrder = 0;  ///< higher is in front; among equals, the one enabled last

    /// Screen pixels a unit.
    float ScaleFactor() const;
    void FitToScreen();

private:
    void OnEnable() override;
};

/// The root of an interface that stands in the world: a plate, a sticker, a name tag. Size its rectangle in units and
/// scale its object to metres. It reads correctly when seen along its forward axis, and takes no pointer events.
/// The fields are read when it is enabled.
class WorldCanvas : public UiElement {
public:
    float pixelsPerUnit = 2;  ///< how finely round corners are painted
    bool faceCamera = false;
    bool alwaysOnTop = false;
    bool twoSided = false;
    float drawDistance = 80;  ///< metres

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<WorldPanel> panel;
};

}  // namespace platform
