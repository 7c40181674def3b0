/*
 * Keeps the chosen index, shows its text in the caption, and opens the list as a separate object
 * with a canvas of its own. A click leads to Open; a choice, a pointer released outside the list,
 * or being disabled leads to Close, which does nothing when no list is open.
 */
#include "platform/ui/dropdown.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

constexpr int kPopupSortOrder = 1000;
constexpr float kGap = 6;  ///< between the list and the field, and the list and the screen's edge

/// Below the field, or above it when there is more room there, and never off the screen.
float ListBottom(Rect field, float height, Rect screen) {
    // With a field from 100 to 140 on a screen from 0 to 720, a list 300 high would start at 100 -
    // 6 - 300 = -206. The field is in the lower half, so the list goes above it, at 146.
    const float below = field.min.y - kGap - height;
    const bool goesAbove = below < screen.min.y && field.Center().y < screen.Center().y;
    return Clamp(goesAbove ? field.max.y + kGap : below, screen.min.y + kGap, screen.max.y - kGap - height);
}

}  // namespace

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueQuietly(index);
    // Compared after limiting: asking for 9 when the last of three options is already chosen
    // raises nothing.
    if (value != before) onValueChanged.SafeInvoke(value);
}

void Dropdown::SetValueQuietly(int index) {
    // The lower limit is applied last, so that an empty list of options gives 0 and not -1.
    value = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
}

void Dropdown::Choose(int index) {
    // Closing first means that subscribers to the change find the list already gone.
    Close();
    SetValue(index);
}

void Dropdown::LateUpdate() {
    // The options can shrink after the value was set, so the index is checked again here.
    const std::string_view shown = value < std::ssize(options) ? std::string_view(options[value]) : "";
    if (caption) translated ? caption->SetSource(shown) : caption->SetText(shown);
}

void Dropdown::OnDisable() {
    Widget::OnDisable();
    Close();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (interactable && buildList) Build([this] { Open(); });
}

void Dropdown::Open() {
    popup = Object::Create(Owner().name + " popup");
    const Ref<Canvas> canvas = popup->Add<Canvas>();
    canvas->referenceSize = Owner().GetInParent<Canvas>()->referenceSize;
    canvas->sortOrder = kPopupSortOrder;
    canvas->FitToScreen();
    UiRect& screen = canvas->GetRect();

    // An invisible sheet over the whole screen, which closes the list. It is added before the
    // list, and so lies beneath it.
    const Ref<UiRect> outside = AddRect(*popup, "Outside");
    outside->Stretch();
    outside->Owner().Add<Image>()->color = kClear;
    outside->Owner().Add<PointerRelay>()->onUp.Subscribe(this, &Dropdown::Close);

    const Rect onScreen = GetRect().ScreenRect();
    const Rect field{screen.ScreenToLocal(onScreen.min), screen.ScreenToLocal(onScreen.max)};
    const Ref<UiRect> list = AddRect(*popup, "List");
    list->SetPivot(kBottomLeft);
    list->SetSize(field.Size());
    buildList(*this, *list);
    // Placed last, because the height is known only once `buildList` has set it.
    list->SetAnchoredPosition({field.min.x, ListBottom(field, list->Size().y, screen.LocalRect())});
}

void Dropdown::Close() {
    if (const Ref<Object> open = std::exchange(popup, nullptr)) open->Destroy();
}

}  // namespace platform
