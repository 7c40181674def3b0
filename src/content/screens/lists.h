#pragma once

#include "content/screens/panels.h"
#include "platform/ui/scroll_view.h"

namespace content {

template <class Arrangement>
struct ScrollList {
    View<ScrollView> view;      ///< place and size this
    View<Arrangement> content;  ///< add the items to this
};

/// The items take the list's width or, in a row, its height.
ScrollList<StackLayout> AddScrollList(View<> parent, Direction direction = Direction::Column);
/// As many columns as fit, widened to use the whole width.
ScrollList<GridLayout> AddScrollGrid(View<> parent, Vec2 cellSize = {132, 112});

/// Makes `object` a raised row of a list, `height` tall, its items left to right from the middle of its left edge.
View<StackLayout> MakeListRow(Object& object, float height, Edges padding);

}  // namespace content
