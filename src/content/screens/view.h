#pragma once

#include <string>
#include <string_view>

#include "content/screens/theme.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widget.h"

namespace content {

/// Something that a builder has put on a screen, to be placed, filled or kept in a field. See docs/screens.md.
template <class T = UiRect>
class View {
public:
    View(Ref<T> component) : component(component) {}
    /// Any view serves as a parent.
    template <class U>
    requires std::same_as<T, UiRect> View(const View<U>& other) : component(&other.GetRect()) {}

    T* operator->() const { return &*component; }
    template <class U>
    requires std::convertible_to<T*, U*>
    operator Ref<U>() const { return component; }
    operator Ref<Object>() const { return &Owner(); }
    Object& Owner() const { return component->Owner(); }
    UiRect& GetRect() const { return *Owner().template GetOrAdd<UiRect>(); }

    /// Pins a corner, a side or the centre to the same point of the parent, and takes it out of the parent's layout.
    View At(Vec2 point, Vec2 offset = {}) const {
        GetRect().floating = true;
        GetRect().Pin(point, offset);
        return *this;
    }
    /// The same, `margin` in from the sides that it touches.
    View Dock(Vec2 point, float margin = theme::kMargin) const { return At(point, (1.f - point * 2.f) * margin); }
    /// Covers the parent, whatever its layout.
    View Cover(Edges margins = {}) const {
        GetRect().floating = true;
        GetRect().Stretch(margins);
        return *this;
    }
    View Size(float width, float height) const {
        GetRect().SetSize({width, height});
        return *this;
    }
    View Width(float width) const { return Size(width, GetRect().Size().y); }
    View Height(float height) const { return Size(GetRect().Size().x, height); }
    /// Takes a share of the room left in its row or column.
    View Flex(float share = 1) const {
        GetRect().flex = share;
        return *this;
    }
    View Named(std::string name) const {
        Owner().name = std::move(name);
        return *this;
    }
    View Hidden() const {
        Owner().SetActive(false);
        return *this;
    }

    /// Binds a button's click to an operation, and names the button after it: `NextCar(3)`.
    template <class Target, class Method, class... Args>
    View Calls(std::string operation, Ref<Target> target, Method method, Args... args) const {
        component->onClick.Subscribe(target.Get(), [=] { (target.Get()->*method)(args...); });
        if constexpr (sizeof...(Args) > 0) {
            ((operation += fmt::format(",{}", args)), ...);
            operation[operation.find(',')] = '(';
            operation += ')';
        }
        return Named(std::move(operation));
    }
    View OnClick(std::function<void()> action) const {
        component->onClick.Subscribe(component.Get(), std::move(action));
        return *this;
    }
    /// Binds a widget's change of value to an operation that takes the value, and names the widget after it.
    template <class Target, class Method>
    View Sets(std::string operation, Ref<Target> target, Method method) const {
        component->onValueChanged.Subscribe(target.Get(), method);
        return Named(std::move(operation));
    }

private:
    Ref<T> component;
};

/// A new child that carries a `T`.
template <class T>
View<T> AddView(View<> parent, std::string_view name, Vec2 size) {
    const Ref<UiRect> rect = AddRect(parent.Owner(), std::string(name));
    rect->SetSize(size);
    return rect->Owner().template GetOrAdd<T>();
}

}  // namespace content
