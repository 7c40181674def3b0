/*
 * Builds the controls that hold a value. The builders put boxes and labels under a new child, then
 * hand those parts to the platform widget, which shows its state through them. What they return
 * are views, so a caller can still place, name or bind the result. The rows of a dropdown come
 * later: BuildOptions is stored in the dropdown and reads its options, value and name at the
 * moment it is called.
 */
#include "content/screens/fields.h"

#include "content/screens/lists.h"
#include "platform/core/number_format.h"

namespace content {

using namespace theme;

namespace {

constexpr float kHandle = 28;
constexpr float kOptionHeight = kTouch;
constexpr float kSliderRowHeight = 68;  ///< a caption over a slider

/// Keeps a label equal to a slider's value, however that is set.
class SliderReadout : public Component {
public:
    Ref<Slider> slider;
    Ref<Text> label;
    int decimals = 0;

private:
    // Writes on every late update, so text that anyone else gives the label is replaced. A caller
    // with its own wording passes negative decimals to AddSliderRow, which then adds no readout.
    void LateUpdate() override { label->SetText(FormatFixed(slider->Value(), decimals)); }
};

// Makes one of a switch's two pictures; AddToggle builds both and the toggle keeps them as whenOn
// and whenOff. The knob's inset of 4 equals the gap above and below it, (36 - 28) / 2.
Ref<Object> AddSwitch(View<> toggle, bool on) {
    const View<Image> track = AddBox(toggle, on ? kAccent : kRaised, kFullyRound).Size(64, 36).At(kMiddleRight);
    AddBox(track, on ? kWhite : kMuted, kFullyRound).Size(28, 28).Dock(on ? kMiddleRight : kMiddleLeft, 4);
    return track;
}

void AddTrack(View<Slider> slider, Color color, Edges margins) {
    const View<Image> track = AddBox(slider, kWhite.WithAlpha(0.14f), kFullyRound).Cover(margins);
    slider->track = &track.GetRect();
    slider->fill = &AddBox(track, color, kFullyRound).Cover().GetRect();
}

void BuildOptions(Dropdown& dropdown, UiRect& list) {
    const View<> view{Ref<UiRect>{&list}};
    // The list stops growing at six and a half rows: 3 options give 3 * 60 + 12 = 192, while 10
    // give 6.5 * 60 + 12 = 402 and the rest is scrolled to. The 12 is the margin of 6 on both
    // sides of the rows.
    view.Height(std::min(static_cast<float>(dropdown.options.size()), 6.5f) * kOptionHeight + 12);
    AddFace(view, kRaised.WithAlpha(1), kControlRadius);
    const ScrollList<StackLayout> rows = AddScrollList(view);
    rows.view.Cover(Edges::All(6));
    rows.content->spacing = 0;
    rows.content->padding = {};
    for (int index = 0; index < std::ssize(dropdown.options); ++index) {
        const bool chosen = index == dropdown.Value();
        // The name is read here, so renaming the dropdown after AddDropdown still counts: the
        // third row of "Language" is called "Language(2)".
        const View<Button> row = AddView<Button>(rows.content, "", {0, kOptionHeight})
                                     .Calls(dropdown.Owner().name, Ref<Dropdown>{&dropdown}, &Dropdown::Choose, index);
        AddBox(row, chosen ? kAccent : kWhite.WithAlpha(0), 10).Cover();
        const View<Text> label = AddLabel(row, "", kBody, chosen ? kOnAccent : kInk).Cover(Edges::Sides(12, 0));
        dropdown.translated ? label->SetSource(dropdown.options[index]) : label->SetText(dropdown.options[index]);
    }
}

Ref<Object> AddTabFace(View<> tab, std::string_view text, bool chosen) {
    // The bar of tabs has corners of 14 and a padding of 4, so a radius of 10 keeps the two curves
    // parallel.
    const View<Image> face = AddBox(tab, chosen ? kAccent : kClear, kControlRadius - 4).Cover();
    face->bottomTint = kAccentFade;
    AddLabel(face, text, kAction, chosen ? kOnAccent : kMuted).Cover(Edges::Sides(8, 0))->alignment = kCenter;
    return face;
}

}  // namespace

View<Toggle> AddToggle(View<> parent, std::string_view text, bool on) {
    const View<Toggle> toggle = AddView<Toggle>(parent, text, {300, kTouch});
    AddLabel(toggle, text).Cover({.right = 76});
    toggle->whenOn = AddSwitch(toggle, true);
    toggle->whenOff = AddSwitch(toggle, false);
    toggle->SetOnQuietly(on);
    return toggle;
}

View<Slider> AddSlider(View<> parent, float min, float max, float value) {
    const View<Slider> slider = AddView<Slider>(parent, "Slider", {300, kTouch});
    slider->minValue = min;
    slider->maxValue = max;
    slider->SetValueQuietly(value);
    // The track is 8 high in a control of 60. The side margins are half a handle: in a slider 300
    // wide the track runs from 14 to 286, so a handle centred on either end stays inside the
    // slider.
    AddTrack(slider, kAccent, Edges::Sides(kHandle / 2, (kTouch - 8) / 2));
    // AddTrack has to come first, because the track it stores is the handle's parent.
    const View<Image> handle = AddBox(slider->track, kInk, kFullyRound).Size(kHandle, kHandle);
    AddBox(handle, kAccent, kFullyRound).Cover(Edges::All(8));
    slider->handle = &handle.GetRect();
    return slider;
}

View<Slider> AddProgressBar(View<> parent, Color color) {
    const View<Slider> bar = AddView<Slider>(parent, "Progress", {300, 14});
    bar->gauge = true;
    AddTrack(bar, color, {});
    return bar;
}

SliderRow AddSliderRow(View<> parent, std::string_view text, float min, float max, float value, int decimals) {
    // The slider's reach runs up under the caption, so that the row is no higher than it looks.
    const View<> root = AddView<UiRect>(parent, "Slider row", {300, kSliderRowHeight});
    AddLabel(root, text).Cover({.right = 100, .bottom = 40});
    const View<Text> readout = AddLabel(root, "", kAction, kAccent).Size(96, 28).At(kTopRight);
    readout->alignment = kMiddleRight;
    // From the top, the caption fills 0 to 28 and the slider 8 to 68, an overlap of 20. The
    // visible track lies at 34 to 42, clear of the text.
    const View<Slider> slider =
        AddSlider(root, min, max, value).Named(std::string(text)).Cover({.top = kSliderRowHeight - kTouch});
    if (decimals >= 0) {
        const Ref<SliderReadout> link = root.Owner().Add<SliderReadout>();
        link->slider = slider;
        link->label = readout;
        link->decimals = decimals;
    }
    return {root, slider, readout};
}

Stepper AddStepper(View<> parent, std::string_view text) {
    const View<StackLayout> row = AddRow(parent);
    row->spacing = 6;
    AddLabel(row, text).Flex();
    const View<Button> down = AddIconButton(row, "chevron_left", Look::Secondary);
    const View<Text> value = AddLabel(row, "", kAction, kAccent).Width(130);
    value->alignment = kCenter;
    return {row, down, value, AddIconButton(row, "chevron_right", Look::Secondary)};
}

View<Dropdown> AddDropdown(View<> parent, std::vector<std::string> options) {
    const View<Dropdown> dropdown = AddView<Dropdown>(parent, "Dropdown", {260, kTouch});
    AddFace(dropdown, kRaised, kControlRadius);
    dropdown->options = std::move(options);
    dropdown->caption = AddLabel(dropdown, "").Cover({.left = 18, .right = 52});
    dropdown->buildList = BuildOptions;
    AddIcon(dropdown, "expand_more", 30, kAccent).Dock(kMiddleRight, 14);
    return dropdown;
}

View<InputField> AddTextField(View<> parent, std::string_view placeholder, int characterLimit) {
    const View<InputField> field = AddView<InputField>(parent, "Text field", {300, kTouch});
    field->characterLimit = characterLimit;
    AddFace(field, kSunken, kControlRadius);
    field->whenFocused = AddHighlight(field).Hidden();
    const View<Mask> window = AddView<Mask>(field, "Window", {}).Cover(Edges::Sides(18, 0));
    field->placeholder = AddLabel(window, placeholder, kBody, kMuted.WithAlpha(0.7f)).Named("Placeholder").Cover();
    const View<Text> label = AddLabel(window, "").Cover();
    // Typed text is not markup: a "<b>" has to show as it was typed.
    label->rich = false;
    // Other labels shrink to fit. This one keeps its size and runs past the window, whose mask
    // cuts it off.
    label->overflow = Overflow::Spill;
    field->label = label;
    // The caret is a child of the label, so it moves along when the label is shifted.
    field->caret = &AddBox(label, kAccent, 0).Size(2, 28).At(kMiddleLeft).Hidden().GetRect();
    return field;
}

View<ToggleGroup> AddTabs(View<> parent, const std::vector<Tab>& tabs) {
    const View<StackLayout> bar = AddRow(parent, kTouch + 8).Named("Tabs");
    bar->padding = Edges::All(4);
    bar->spacing = 4;
    bar->stretch = true;
    AddFace(bar, kSunken, kControlRadius);
    const Ref<ToggleGroup> group = bar.Owner().Add<ToggleGroup>();
    for (const Tab& tab : tabs) {
        const View<Toggle> toggle = AddView<Toggle>(bar, tab.text, {}).Flex();
        toggle->whenOn = AddTabFace(toggle, tab.text, true);
        toggle->whenOff = AddTabFace(toggle, tab.text, false);
        // The group is empty only before the first Join, so the first tab starts on and the others
        // off. Joining before this line would leave them all off.
        toggle->SetOnQuietly(group->Members().empty());
        group->Join(toggle);
        if (!tab.page) continue;
        // The subscription below comes too late to hear of the starting state, so the page is
        // matched to it by hand.
        tab.page->SetActive(toggle->IsOn());
        toggle->onValueChanged.Subscribe(tab.page.Get(), &Object::SetActive);
    }
    return group;
}

}  // namespace content
