#pragma once

// A component takes pointer events by also deriving from these interfaces. An event goes to the object under the
// pointer or, failing that, to its nearest ancestor with a live handler; there, every such handler gets it.
// Each finger is followed on its own.

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace platform {

inline constexpr int kMousePointer = -1;

struct PointerEvent {
    int id = kMousePointer;  ///< a finger's id, or the mouse
    Vec2 position{0};        ///< screen pixels from the bottom left
    Vec2 delta{0};           ///< since this pointer's last event
    Vec2 pressPosition{0};
};

/// Told for the object under the pointer and all its ancestors. A finger enters as it lands and leaves as it lifts.
struct HoverHandler {
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// Whoever got the press gets the release, wherever that happens.
struct PressHandler {
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After a release over the pressed object, unless a drag of something else took the pointer.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// A drag begins once a pressed pointer has moved a little way.
struct DragHandler {
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

struct WheelHandler {
    /// Positive is away from the player.
    virtual void OnWheel(float notches) = 0;
};

/// Raises an object's pointer events, so that a scene can bind operations to them.
class PointerRelay : public Component, public HoverHandler, public PressHandler {
public:
    Event<> onEnter, onExit, onDown, onUp;

private:
    void OnPointerEnter(const PointerEvent&) override { onEnter.SafeInvoke(); }
    void OnPointerExit(const PointerEvent&) override { onExit.SafeInvoke(); }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }
    void OnDisable() override { Release(); }
    void Release();

    bool held = false;
};

/// The frontmost object of any screen canvas that catches a pointer there.
Ref<Object> UiObjectAt(Vec2 screenPoint);
/// Every such object, front to back.
std::vector<Ref<Object>> UiObjectsAt(Vec2 screenPoint);
bool IsOverUi(Vec2 screenPoint);
/// Whether that finger, or the mouse, is over the interface now.
bool IsPointerOverUi(int pointerId = kMousePointer);

}  // namespace platform
