#pragma once

#include <vector>

#include "platform/prelude.h"
#include "platform/ui/ui_rect.h"

namespace Torvik {

namespace TransformExtensions {

/// The element at `index`, or an empty one when there is none.
template <class T>
T GetSafe(const std::vector<T>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? items[index] : T{};
}

/// The `T` of the highest ancestor that has one; the object itself does not count.
template <class T>
Ref<T> GetTopmostParentComponent(const Object& object) {
    Ref<T> topmost;
    for (Ref<Object> above = object.Parent(); above; above = above->Parent())
        if (Ref<T> found = above->Get<T>()) topmost = found;
    return topmost;
}

inline bool CheckParent(const Object& object, const Object& parent) { return object.IsBelow(parent); }

inline Vec3 WithAxis(Vec3 point, int axis, float value) {
    point[axis] = value;
    return point;
}

// Each sets one axis of the position and keeps the other two.
inline void SetGlobalX(Object& object, float x) { object.SetPosition(WithAxis(object.Position(), 0, x)); }
inline void SetGlobalY(Object& object, float y) { object.SetPosition(WithAxis(object.Position(), 1, y)); }
inline void SetGlobalZ(Object& object, float z) { object.SetPosition(WithAxis(object.Position(), 2, z)); }
inline void SetLocalX(Object& object, float x) { object.SetLocalPosition(WithAxis(object.LocalPosition(), 0, x)); }
inline void SetLocalY(Object& object, float y) { object.SetLocalPosition(WithAxis(object.LocalPosition(), 1, y)); }
inline void SetLocalZ(Object& object, float z) { object.SetLocalPosition(WithAxis(object.LocalPosition(), 2, z)); }

// The same for a screen element's anchored position; its third axis is the object's own depth.
inline void SetAnchoredX(UiRect& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }
inline void SetAnchoredY(UiRect& rect, float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }
inline void SetAnchoredZ(UiRect& rect, float z) { SetLocalZ(rect.Owner(), z); }

}  // namespace TransformExtensions

namespace ArrayExtentions {

/// A copy of `items` with `item` at its end.
template <class T>
std::vector<T> Add(std::vector<T> items, T item) {
    items.push_back(std::move(item));
    return items;
}

}  // namespace ArrayExtentions

namespace MaskExtentions {

constexpr bool LayerInMask(LayerMask mask, Layer layer) { return mask.Contains(layer); }

}  // namespace MaskExtentions

namespace OtherExtentions {

/// Switches the whole object that carries the component.
inline void SetActive(const Component& component, bool value) { component.Owner().SetActive(value); }
inline void SetLayerRecursively(Object& object, Layer layer) { object.SetLayerRecursively(layer); }

}  // namespace OtherExtentions

}  // namespace Torvik
