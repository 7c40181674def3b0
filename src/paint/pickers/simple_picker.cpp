/*
 * Combines a hue strip and a square into one colour, with `picked` as the state they share. A pick
 * updates `picked`, and the appliers then move the knobs, repaint the square when the hue changed
 * and finish in ShowResult. The colour is blended from the place in the square, not converted back
 * from HSV.
 */
#include "paint/pickers/simple_picker.h"

#include "paint/paint_widgets.h"
#include "paint/stored_paint.h"
#include "platform/kits/color_area.h"
#include "platform/ui/text.h"

namespace {

constexpr Color kDark{0.1f, 0.1f, 0.1f}, kLight{0.9f, 0.9f, 0.9f};

Color PureHue(float hue) {
    constexpr Color kCorners[] = {{1, 0, 0}, kSignalYellow, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}};
    // Hue 0.25 is 1.5 corners along, halfway from yellow to green. Hue 1 is held at corner 5 with
    // a share of 1, which ends on red.
    const int corner = std::clamp(static_cast<int>(hue * 6), 0, 5);
    return Lerp(kCorners[corner], kCorners[(corner + 1) % 6], hue * 6 - corner);
}

Color Blend(Color from, Color to, float share) { return share >= 1 ? to : Lerp(from, to, share); }

bool Differ(Color a, Color b) {
    const Vec4 gap{a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
    // Compares the squared length, so a gap shorter than 0.00001 counts as no change.
    return glm::dot(gap, gap) >= 1e-10f;
}

}  // namespace

void SimplePicker::Awake() {
    ColorArea& hues = *GO("Hue").Get<ColorArea>();
    hues.Paint([](Vec2 place) { return PureHue(place.y); });
    hues.onPick.Subscribe(this, [this](Vec2 place) {
        picked.h = place.y;
        ApplyHue();
        ApplySaturationValue();
    });
    GO("SaturationValue").Get<ColorArea>()->onPick.Subscribe(this, [this](Vec2 place) {
        picked = {picked.h, place.x, place.y};
        ApplySaturationValue();
    });
    // A picker whose panel opens after the car has started must not repaint the car.
    resultColor == kClear ? Restore() : SetExactly(resultColor);
}

void SimplePicker::Restore() { Setup(RestoreColor(KeyOfCar(keyPrefix, PaintWidgets::Current->Id), kWhite)); }

void SimplePicker::Setup(Color inputColor) {
    picked = ToHsv(inputColor);
    ApplyHue();
    ApplySaturationValue();
}

void SimplePicker::SetExactly(Color color) {
    // Setup first shows the blend at the knobs' place, which may differ from the given colour, so
    // a listener can be told of both.
    Setup(color);
    ShowResult(color);
}

Object& SimplePicker::GO(std::string_view name) const {
    const std::size_t slash = name.rfind('/');
    // "Hue/Knob/Image" is split at its last slash: "Hue/Knob" is resolved by recursion, then
    // "Image" is sought in it. Every step is dereferenced, so each name must exist.
    return slash == name.npos ? *Owner().Find(name) : *GO(name.substr(0, slash)).Find(name.substr(slash + 1));
}

Color SimplePicker::InSquare(Vec2 place) const {
    // Place (0, 0) gives the dark grey, (0, 1) the light grey and (1, 1) the pure hue.
    return Blend(kDark, Blend(kLight, PureHue(picked.h), place.x), place.y);
}

void SimplePicker::ApplyHue() {
    GO("Hue").Get<ColorArea>()->MoveKnob({0.5f, picked.h});
    GO("SaturationValue").Get<ColorArea>()->Paint([this](Vec2 place) { return InSquare(place); });
}

void SimplePicker::ApplySaturationValue() {
    GO("SaturationValue").Get<ColorArea>()->MoveKnob({picked.s, picked.v});
    ShowResult(InSquare({picked.s, picked.v}));
}

void SimplePicker::ShowResult(Color color) {
    resultColor = GO("Result").Get<Image>()->color = GO("Hue/Knob/Image").Get<Image>()->color = color;
    GO("HEX CODE").Get<Text>()->SetText(fmt::format("{}{:02X}", ToHex(color).substr(1), ChannelByte(color.a)));
    if (!Differ(_color, color)) return;
    // During the call GetColor still returns the previous colour, because _color is updated
    // afterwards.
    if (_onValueChange) _onValueChange(color);
    _color = color;
}
