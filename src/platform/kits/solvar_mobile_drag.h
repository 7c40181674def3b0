#pragma once

#include <optional>

#include "platform/ui/pointer_events.h"

namespace platform {

/// The free part of the screen, behind the controls, where a drag looks around. It follows one finger at a time.
class Solvar_MobileUIDrag : public Component, public DragHandler {
public:
    float degreesPerScreenHeight = 200;

    static bool IsDragging() { return dragged && dragged->pointer; }
    /// This frame's drag in degrees, right and up; zero without one.
    static Vec2 DragDelta();

private:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDisable() override { pointer.reset(); }

    static inline Ref<Solvar_MobileUIDrag> dragged;
    std::optional<int> pointer;
    Vec2 delta;
    std::int64_t deltaFrame = -1;
};

}  // namespace platform
