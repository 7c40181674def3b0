#pragma once

#include "platform/core/color.h"
#include "platform/ui/ui_rect.h"

namespace platform {

class DrawList;
struct Pen;

/// A component that lives in its object's rectangle.
class UiElement : public Component {
public:
    /// The object's rectangle; one is added when it has none.
    UiRect& GetRect() const;
    /// Has `Arrange` called before the next picture. A change of size does so by itself.
    void Invalidate();

    /// Brings whatever this lays out up to date.
    virtual void Arrange() {}
    /// Alters how this object and all below it are drawn.
    virtual void Restyle(Pen&) const {}
    virtual void Draw(DrawList&, const Pen&) {}
    /// Whether a pointer at this point of the object's space lands on it.
    virtual bool Catches(Vec2 /*local*/) const { return false; }
    /// Whether a pointer at this point can reach this object and those below it.
    virtual bool Admits(Vec2 /*local*/) const { return true; }

private:
    friend class UiSystem;
    mutable Ref<UiRect> rect;
    bool queued = false;
};

/// Something that is drawn. Children are drawn over their parents, later siblings over earlier ones.
class Graphic : public UiElement {
public:
    Color color = kWhite;
    bool catchesPointer = true;  ///< also where it is transparent

    void SetAlpha(float alpha) { color.a = alpha; }
    bool Catches(Vec2 local) const override { return catchesPointer && GetRect().LocalRect().Contains(local); }
};

/// Fades an object and all below it as one.
class CanvasGroup : public UiElement {
public:
    float opacity = 1;
    bool admitsPointer = true;

private:
    void Restyle(Pen& pen) const override;
    bool Admits(Vec2) const override { return admitsPointer; }
};

/// Cuts an object and all below it to its rectangle.
class Mask : public UiElement {
public:
    bool round = false;  ///< to the ellipse within the rectangle

    void Restyle(Pen& pen) const override;
    bool Admits(Vec2 local) const override { return GetRect().LocalRect().Contains(local); }
};

/// Lays out now what would otherwise be laid out before the next picture.
void SettleLayouts();

}  // namespace platform
