#pragma once

#include "platform/ui/element.h"

namespace platform {

/// Places the active children of its object, in their order, whenever they or its size change.
class Layout : public UiElement {
public:
    Edges padding;
    float spacing = 0;
    Vec2 alignment = kTopLeft;  ///< of the children, within the room they leave
    bool fitWidth = false;      ///< sizes its own rectangle to its content
    bool fitHeight = false;

protected:
    /// Sizes its own rectangle where it is to fit, and gives the room inside the padding.
    Rect FitAround(Vec2 contentSize);
    /// Puts a child's top left corner at a point of this object's space.
    void Put(UiRect& child, Vec2 topLeft, Vec2 size);
    virtual void Place(const std::vector<UiRect*>& children) = 0;

private:
    void OnEnable() override { Invalidate(); }
    void LateUpdate() override;
    void Arrange() override;

    std::vector<Object*> arranged;  ///< only compared, to notice a new order
};

enum class Direction { Row, Column };

/// A row from the left or a column from the top. See `UiRect::flex`.
class StackLayout : public Layout {
public:
    Direction direction = Direction::Column;
    bool stretch = false;  ///< children are made as wide as a column, or as high as a row

private:
    void Place(const std::vector<UiRect*>& children) override;
};

/// Equal cells in rows from the top left.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100};
    int columns = 0;       ///< 0 for as many as fit
    bool stretch = false;  ///< cells widen to use the whole width

private:
    void Place(const std::vector<UiRect*>& children) override;
};

}  // namespace platform
