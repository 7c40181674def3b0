/*
 * Arranges child rectangles as a stack or a grid. Arrange gathers the children that take part and
 * calls Place, which works out the size of the content, has FitAround resize the layout if asked,
 * and then sets each child with Put. Insets are measured right and down from the top left, while
 * rectangles have y running up.
 */
#include "platform/ui/layout.h"

namespace platform {
namespace {

/// How far in from the left and from the top an alignment puts something that leaves `slack`.
Vec2 Inset(Vec2 alignment, Vec2 slack) { return Vec2{alignment.x, 1 - alignment.y} * slack; }
Vec2 FromTopLeft(Rect room, Vec2 inset) { return {room.min.x + inset.x, room.max.y - inset.y}; }

}  // namespace

Rect Layout::FitAround(Vec2 contentSize) {
    UiRect& own = GetRect();
    const Vec2 wanted = contentSize + padding.Total();
    if (fitWidth || fitHeight) own.SetSize({fitWidth ? wanted.x : own.Size().x, fitHeight ? wanted.y : own.Size().y});
    // Read after the resize, so that children are placed in the new room.
    return padding.Inside(own.LocalRect());
}

void Layout::Put(UiRect& child, Vec2 topLeft, Vec2 size) {
    child.SetAnchors(kTopLeft, kTopLeft);
    child.SetSize(size);
    // The anchored position refers to the child's pivot: a central pivot in a 100 by 40 child adds
    // (50, -20).
    child.SetAnchoredPosition(topLeft - GetRect().LocalRect().At(kTopLeft) + (child.Pivot() - kTopLeft) * size);
}

void Layout::LateUpdate() {
    // Compares the whole child list, inactive and floating ones included, so it notices children
    // added, removed or reordered.
    if (arranged != Owner().Children()) Invalidate();
}

void Layout::Arrange() {
    arranged = Owner().Children();
    std::vector<UiRect*> children;
    for (const Object* child : arranged)
        if (const Ref<UiRect> rect = child->Get<UiRect>(); rect && child->IsActive() && !rect->floating)
            children.push_back(rect.Get());
    Place(children);
}

void StackLayout::Place(const std::vector<UiRect*>& children) {
    const int along = direction == Direction::Row ? 0 : 1;
    const int across = 1 - along;
    Vec2 needed{0};
    float totalFlex = 0;
    for (const UiRect* child : children) {
        // Flexible children count as 0 here and share what is left. In a row 300 wide with spacing
        // 10, a fixed 100 and flexes of 1 and 2 leave 180, shared as 60 and 120.
        needed[along] += (child->flex > 0 ? 0 : child->Size()[along]) + (child == children.front() ? 0 : spacing);
        needed[across] = std::max(needed[across], child->Size()[across]);
        totalFlex += child->flex;
    }
    const Rect room = FitAround(needed);
    const float spare = std::max(room.Size()[along] - needed[along], 0.f);
    // Flexible children use up the spare room, so alignment along the stack matters only without
    // them.
    float cursor = totalFlex > 0 ? 0 : Inset(alignment, Vec2{spare})[along];
    for (UiRect* child : children) {
        Vec2 size = child->Size();
        if (child->flex > 0) size[along] = spare * child->flex / totalFlex;
        if (stretch) size[across] = room.Size()[across];
        Vec2 inset = Inset(alignment, room.Size() - size);
        inset[along] = cursor;
        Put(*child, FromTopLeft(room, inset), size);
        cursor += size[along] + spacing;
    }
}

void GridLayout::Place(const std::vector<UiRect*>& children) {
    const float width = GetRect().Size().x - padding.Total().x;
    // A row of n cells has n - 1 gaps, hence the added spacing: width 320, cells of 100 and
    // spacing 10 give 330 / 110 = 3. The 0.01 keeps rounding from losing a cell that just fits.
    const int fitting = static_cast<int>((width + spacing + 0.01f) / std::max(cellSize.x + spacing, 1.f));
    const int perRow = columns > 0 ? columns : std::max(fitting, 1);
    const Vec2 counts{perRow, (static_cast<int>(children.size()) + perRow - 1) / perRow};
    const Vec2 cell{stretch ? (width + spacing) / counts.x - spacing : cellSize.x, cellSize.y};
    // Without children the height would come out as -spacing, so it is held at 0.
    const Vec2 needed = glm::max(counts * (cell + spacing) - spacing, Vec2{0});
    const Rect room = FitAround(needed);
    const Vec2 start = Inset(alignment, glm::max(room.Size() - needed, Vec2{0}));
    for (int index = 0; UiRect * child : children) {
        Put(*child, FromTopLeft(room, start + Vec2{index % perRow, index / perRow} * (cell + spacing)), cell);
        ++index;
    }
}

}  // namespace platform
