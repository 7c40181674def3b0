/*
 * Builds scrolling lists and grids from one template, plus the raised rows that go into lists.
 * AddScrolling makes the view, its content and its thumb, and the two public builders then set
 * what is particular to their layout.
 */
#include "content/screens/lists.h"

namespace content {
namespace {

constexpr float kThumb = 4;
constexpr float kThumbLane = 10;

template <class Arrangement>
ScrollList<Arrangement> AddScrolling(View<> parent, bool vertical) {
    // A horizontal list of 122 leaves 112 for its items above the thumb's lane of 10.
    const View<ScrollView> view = AddView<ScrollView>(parent, "Scroll view", {400, vertical ? 300 : 122});
    view->vertical = vertical;
    view->horizontal = !vertical;

    const View<Arrangement> content = AddView<Arrangement>(view, "Content", {}).At(kTopLeft);
    // The content is anchored along the whole edge across the scrolling direction, so it takes
    // that size from the view. Its other size comes from the items, through fitHeight or fitWidth
    // below.
    content.GetRect().SetAnchors(vertical ? kTopLeft : kBottomLeft, vertical ? kTopRight : kTopLeft);
    content->padding = vertical ? Edges{.right = kThumbLane} : Edges{.bottom = kThumbLane};
    content->spacing = theme::kGap;
    content->stretch = true;
    content->fitHeight = vertical;
    content->fitWidth = !vertical;
    view->content = &content.GetRect();

    const View<Image> thumb = AddBox(view, theme::kMuted.WithAlpha(0.5f), kFullyRound);
    // The thumb's length starts at 0; only its thickness is fixed here.
    view->thumb = &thumb.Size(vertical ? kThumb : 0, vertical ? 0 : kThumb).At(kBottomRight).GetRect();
    return {view, content};
}

}  // namespace

ScrollList<StackLayout> AddScrollList(View<> parent, Direction direction) {
    const auto list = AddScrolling<StackLayout>(parent, direction == Direction::Column);
    list.content->direction = direction;
    return list;
}

ScrollList<GridLayout> AddScrollGrid(View<> parent, Vec2 cellSize) {
    const auto grid = AddScrolling<GridLayout>(parent, true);
    grid.content->cellSize = cellSize;
    return grid;
}

View<StackLayout> MakeListRow(Object& object, float height, Edges padding) {
    object.GetOrAdd<UiRect>()->SetSize({400, height});
    const View<StackLayout> row = object.Add<StackLayout>();
    row->direction = Direction::Row;
    row->alignment = kMiddleLeft;
    row->spacing = theme::kGap;
    row->padding = padding;
    // The face goes on before the caller adds items, as AddFace requires.
    AddFace(row, theme::kRaised, theme::kControlRadius);
    return row;
}

}  // namespace content
