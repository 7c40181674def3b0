#pragma once

#include "content/screens/panels.h"

namespace content {

/// Gives a stick's base its look and its knob, and gives the knob.
View<> DressStick(View<> base, Vec2 size);
/// An unseen area over the whole of its parent, which catches the pointer for a `T`.
template <class T>
View<T> AddDragArea(View<> parent, std::string_view name) {
    const View<T> area = AddView<T>(parent, name, {}).Cover();
    area.Owner().template Add<Image>()->color = kClear;
    return area;
}

}  // namespace content
