#pragma once

#include <cstdint>

#include "platform/ui/element.h"

namespace platform {

class MeshRenderer;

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
class WorldCanvas : public UiElement {
public:
    float pixelsPerUnit = 1;  ///< of the picture, which is painted anew only when it changes
    bool lit = true;          ///< shaded like the surface it lies on; otherwise it glows

private:
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Show(const DrawList& list, Vec2 pixels);

    Ref<MeshRenderer> sheet;
    std::uint64_t shownDigest = 0;
};

}  // namespace platform
