#pragma once

#include <map>

#include "platform/ui/pointer_events.h"

namespace platform {

class Input;

/// Turns the mouse and the fingers into pointer events.
class PointerTracker {
public:
    void Follow(const Input& input);
    bool IsOverUi(int id) const;

private:
    struct Pointer {
        PointerEvent event;
        std::vector<Ref<Object>> hovered;  ///< the object under it, then its ancestors
        Ref<Object> pressed;
        Ref<Object> dragged;
        bool dragging = false;

        Ref<Object> Under() const { return hovered.empty() ? nullptr : hovered.front(); }
    };

    void FollowMouse(const Input& input);
    static void Move(Pointer& pointer, Vec2 position, bool present);
    static void Hover(Pointer& pointer, Ref<Object> under);
    static void Drag(Pointer& pointer);
    static void Press(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);

    Pointer mouse;
    std::map<int, Pointer> fingers;
    bool mousePresent = false;  ///< it has been used since the last touch
};

}  // namespace platform
