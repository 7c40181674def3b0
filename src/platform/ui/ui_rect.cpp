/*
 * Turns anchors, pivot, an anchored offset and a size beyond the anchors' span into an object's
 * local position and size. The setters change these inputs and hand over to Place, which writes
 * the position and, if size or pivot changed, goes on to the child rectangles, the object's
 * elements and the parent's layout. The last position written is remembered, so a move made
 * directly on the object is read as a change of the anchored position.
 */
#include "platform/ui/ui_rect.h"

#include "platform/ui/layout.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

void InvalidateParentLayout(const Object& child) {
    if (const Ref<Object> parent = child.Parent())
        if (const Ref<Layout> layout = parent->Get<Layout>()) layout->Invalidate();
}

}  // namespace

void UiRect::Pin(Vec2 point, Vec2 offset) {
    anchorMin = anchorMax = pivot = point;
    // Anchors at a single point span nothing, so the extra must hold the whole size for it to stay
    // the same.
    extra = size;
    SetAnchoredPosition(offset);
}

void UiRect::Stretch(Edges margins) {
    anchorMin = kBottomLeft;
    anchorMax = kTopRight;
    SetMargins(margins);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    anchorMin = min;
    anchorMax = max;
    Place();
}

void UiRect::SetPivot(Vec2 value) {
    pivot = value;
    Place();
}

Vec2 UiRect::AnchoredPosition() const { return anchored + (Vec2{Owner().LocalPosition()} - placedAt); }

void UiRect::SetAnchoredPosition(Vec2 value) {
    // Takes in an outside move first; otherwise Place would add that move to the new value.
    AdoptMove();
    anchored = value;
    Place();
}

void UiRect::SetSize(Vec2 value) {
    // In a parent 400 wide with anchors at 0 and 1, a width of 300 gives an extra of -100.
    extra = value - ParentRect().Size() * (anchorMax - anchorMin);
    Place();
}

Edges UiRect::Margins() const {
    const Vec2 low = AnchoredPosition() - extra * pivot;
    const Vec2 high = low + extra;
    return {low.x, -high.y, -high.x, low.y};
}

void UiRect::SetMargins(Edges margins) {
    // With margins of 10 left and 20 right and a pivot of 0.5, the extra width is -30 and the
    // anchored x is 10 - 15 = -5.
    extra = -margins.Total();
    SetAnchoredPosition(Vec2{margins.left, margins.bottom} + extra * pivot);
}

Rect UiRect::ScreenRect() const {
    const Affine toScreen = ScreenTransform(Owner());
    // Starts inside out, so that the first corner sets both bounds. All four corners count because
    // a rotated rectangle may have any of them outermost.
    Rect box{Vec2{kInfinity}, Vec2{-kInfinity}};
    for (const Vec2& corner : {kBottomLeft, kBottomRight, kTopLeft, kTopRight}) {
        const Vec2 point = toScreen(LocalRect().At(corner));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

Vec2 UiRect::LocalToScreen(Vec2 local) const { return ScreenTransform(Owner())(local); }
Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const { return ScreenTransform(Owner()).Undo(screenPoint); }

void UiRect::OnEnable() {
    Place();
    InvalidateParentLayout(Owner());
}

void UiRect::OnDisable() { InvalidateParentLayout(Owner()); }
void UiRect::OnReparented() { Place(); }

Rect UiRect::ParentRect() const {
    const Ref<Object> parent = Owner().Parent();
    const Ref<UiRect> rect = parent ? parent->Get<UiRect>() : nullptr;
    return rect ? rect->LocalRect() : Rect{};
}

void UiRect::AdoptMove() {
    anchored = AnchoredPosition();
    placedAt = Owner().LocalPosition();
}

void UiRect::Place() {
    AdoptMove();
    const Rect parent = ParentRect();
    placedAt = parent.At(glm::mix(anchorMin, anchorMax, pivot)) + anchored;
    Owner().SetLocalPosition({placedAt, Owner().LocalPosition().z});

    // Only the size stops at zero; the extra stays negative, so the rectangle reappears when its
    // parent grows.
    const Vec2 newSize = glm::max(parent.Size() * (anchorMax - anchorMin) + extra, Vec2{0});
    // A mere move ends here, since the children's positions are relative to this object. A new
    // pivot goes on even at the same size, because it shifts LocalRect.
    if (SquaredLength(newSize - size) < 1e-6f && pivot == placedPivot) return;
    size = newSize;
    placedPivot = pivot;
    for (Object* child : Owner().Children())
        if (const Ref<UiRect> rect = child->Get<UiRect>()) rect->Place();
    for (const Ref<UiElement>& element : Owner().GetAll<UiElement>()) element->Invalidate();
    InvalidateParentLayout(Owner());
}

Ref<UiRect> AddRect(Object& parent, std::string name) {
    const Ref<UiRect> rect = parent.AddChild(std::move(name))->Add<UiRect>();
    rect->SetAnchoredPosition({});
    return rect;
}

}  // namespace platform
