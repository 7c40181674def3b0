/*
 * Keeps colour areas, a hex field and an optional mode dropdown in step with one buffered colour.
 * Picks, shifts and SetColor end in Take, which redraws, rewrites the field and tells the
 * listeners; typing goes through TypeHex, which leaves the field's digits and the stored text
 * alone. An area without a static picture is painted by trying its own pick at each place, so the
 * gradient and the result agree. The buffered colour is empty until OnEnable, and picking or
 * shifting before that throws.
 */
#include "paint/pickers/composite_picker.h"

#include "platform/store/preferences.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/utf8.h"

using enum PickerType;

void CompositePicker::Awake() {
    for (const auto& [type, picker] : pickers)
        picker.area->onPick.Subscribe(this, [this, type = type](Vec2 place) { PointerUpdate(type, place); });
    hexInput->onValueChanged.Subscribe(this, [this](const std::string& input) { TypeHex(input); });
    hexInput->onEndEdit.Subscribe(this, &CompositePicker::FinishTypeHex);
    if (!modeDropdown) return;
    modeDropdown->options = {"HS", "HV", "SH", "SV", "VH", "VS"};
    modeDropdown->onValueChanged.Subscribe(this, [this](int chosen) { ChangeMode(MainPickingMode(chosen)); });
}

void CompositePicker::OnEnable() {
    const std::string stored = Prefs().GetString(key);
    // Only the first enabling takes startingColor; later ones keep the colour picked so far.
    if (!bufferedColor) bufferedColor.emplace().Set(startingColor);
    ChangeMode(mode);
    onColorChange.SafeInvoke(startingColor);
    if (!stored.empty() && stored != ToHex(GetColor())) SetColor(ParseHex(stored));
    UpdateHex();
}

void CompositePicker::Update() {
    typeUpdate = false;
    // mode and staticMode are public and can be assigned directly, so a change is found by
    // comparing them with what was last drawn.
    if (drawnModes != std::pair{mode, staticMode}) ChangeMode(mode);
}

void CompositePicker::SetColor(Color color) {
    // Until the first OnEnable the colour only waits in startingColor: nothing is drawn, stored or
    // reported.
    if (!bufferedColor) {
        startingColor = color;
        return;
    }
    bufferedColor->Set(color);
    Take(*bufferedColor);
}

void CompositePicker::PointerUpdate(PickerType type, Vec2 place) { Take(PickColor(type, place)); }

void CompositePicker::ShiftColor(PickerType type, float delta) {
    // The delta counts in shares of the area, so with a range of 0.2 to 0.8 a delta of 0.1 moves
    // the value by 0.06.
    Take(PickColor1D(bufferedColor.value(), type, GetValue1D(type) + delta));
}

void CompositePicker::ShiftHue(float delta) {
    Take(PickColor1D(bufferedColor.value(), H, Wrap(GetValue1D(H) + delta, 1)));
}

void CompositePicker::Take(BufferedColor color) {
    bufferedColor = color;
    // Raised before the field and the listeners are reached, so that a text change they cause
    // returns early from TypeHex.
    typeUpdate = true;
    UpdateTextures();
    UpdateHex();
    onColorChange.SafeInvoke(color.color);
}

void CompositePicker::ChangeMode(MainPickingMode newMode) {
    mode = newMode;
    drawnModes = {mode, staticMode};
    UpdateTextures();
    if (modeDropdown) modeDropdown->SetValueQuietly(static_cast<int>(mode));
}

void CompositePicker::TypeHex(std::string input, bool finish) {
    // The first call in a frame passes and raises the flag; further ones are dropped until Update
    // lowers it.
    if (std::exchange(typeUpdate, true)) return;
    const std::string shown = GetSanitizedHex(input, finish);
    // The caret is counted from the end because characters before it may vanish: in "#1g2" with
    // the caret after "g", one character follows, so in "#12" it lands at 2. It never goes before
    // the "#".
    const int fromEnd = CharacterCount(input) - hexInput->CaretPosition();
    hexInput->SetTextQuietly(shown);
    hexInput->SetCaretPosition(std::max<int>(1, std::ssize(shown) - fromEnd));

    // The colour is read from the padded form even while the field shows fewer digits: "#F8"
    // counts as 0000F8.
    const std::optional<Color> typed = Color::Parse(GetSanitizedHex(input, true));
    if (!typed) return;
    if (!bufferedColor) return SetColor(*typed);
    // Take is avoided here, since its UpdateHex would replace the half-typed digits and store
    // them.
    bufferedColor->Set(*typed);
    UpdateTextures();
    onColorChange.SafeInvoke(*typed);
}

void CompositePicker::UpdateHex() {
    if (!hexInput || !hexInput->Owner().IsActive()) return;
    hexInput->SetTextQuietly(ToHex(GetColor()));
    Prefs().SetString(key, hexInput->GetText());
}

Vec2 CompositePicker::RangeOf(PickerType type) const {
    // The axes of the main picker come through here too, so its H axis spans the range of the H
    // strip if there is one, and 0 to 1 otherwise.
    return pickers.contains(type) ? pickers.at(type).range : Picker{}.range;
}

bool CompositePicker::IsHorizontal(PickerType type) const {
    const Vec2 size = pickers.at(type).area->GetRect().Size();
    return size.x >= size.y;
}

std::pair<PickerType, PickerType> CompositePicker::MainAxes() const {
    constexpr std::pair<PickerType, PickerType> kAxes[] = {{H, S}, {H, V}, {S, H}, {S, V}, {V, H}, {V, S}};
    const std::size_t index = static_cast<std::size_t>(mode);
    // A negative mode turns into a huge index, so this one comparison covers both ends.
    if (index >= std::size(kAxes))
        throw std::invalid_argument(fmt::format("Unkown main picking mode: {}", static_cast<int>(mode)));
    return kAxes[index];
}

float CompositePicker::GetValue1D(PickerType type) const {
    // The inverse of PickColor1D: from a value to its place along the area.
    return InverseLerp(RangeOf(type).x, RangeOf(type).y, bufferedColor.value().Get(type));
}

Vec2 CompositePicker::GetValue(PickerType type) const {
    if (type == Main) return {GetValue1D(MainAxes().first), GetValue1D(MainAxes().second)};
    return IsHorizontal(type) ? Vec2{GetValue1D(type), 0.5f} : Vec2{0.5f, GetValue1D(type)};
}

BufferedColor CompositePicker::PickColor1D(const BufferedColor& color, PickerType type, float value) const {
    return color.Pick(type, Lerp(RangeOf(type).x, RangeOf(type).y, value));
}

BufferedColor CompositePicker::PickColor(PickerType type, Vec2 place) const {
    const BufferedColor& color = bufferedColor.value();
    // Preview and PreviewAlpha come last in the enum and pick nothing, so they show the current
    // colour.
    if (type >= Preview) return color;
    if (type != Main) return PickColor1D(color, type, IsHorizontal(type) ? place.x : place.y);
    // The second axis is picked from the result of the first. If the first makes the colour black,
    // the buffered hue and saturation still carry over.
    return PickColor1D(PickColor1D(color, MainAxes().first, place.x), MainAxes().second, place.y);
}

void CompositePicker::UpdateTextures() {
    if (!bufferedColor) return;
    for (const auto& [type, picker] : pickers) {
        if (const Sprite picture = StaticSprite(type))
            picker.area->Owner().Get<Image>()->sprite = picture;
        else
            picker.area->Paint([this, type = type](Vec2 place) { return GradientAt(type, place); });
        if (type < Preview) picker.area->MoveKnob(GetValue(type));
    }
}

Sprite CompositePicker::StaticSprite(PickerType type) const {
    // A list that is not empty needs a sprite for the current mode, or at() throws.
    if (type == Main) return staticSpriteMain.empty() ? Sprite{} : staticSpriteMain.at(static_cast<int>(mode));
    const Picker& picker = pickers.at(type);
    if (type >= Preview || !(staticMode || picker.overrideStatic)) return {};
    // Each direction falls back on the other's picture. With neither, the empty sprite makes
    // UpdateTextures paint the gradient.
    const bool horizontal = picker.staticSpriteHor && (IsHorizontal(type) || !picker.staticSpriteVer);
    return horizontal ? picker.staticSpriteHor : picker.staticSpriteVer;
}

Color CompositePicker::GradientAt(PickerType type, Vec2 place) const {
    const Color color = PickColor(type, place).color;
    // Other areas are drawn opaque, so a low alpha does not fade them.
    return type == A || type == PreviewAlpha ? color : color.WithAlpha(1);
}
