/*
 * Paints the pedals and the steering wheel, and gives views their size, place, picture and tag.
 * The pictures belong to services, so that the panels share them instead of painting their own.
 * Round buttons are drawn by DressTouchButton from a disc and an icon; the functions for the hand
 * brake, the boost and the arrows build on it and then replace its tag.
 */
#include "content/controls/touch_art.h"

#include "platform/ui/painter.h"

namespace content {
namespace {

using namespace theme;

constexpr Color kSmoked = kPanel.WithAlpha(0.62f);

/// Brushed metal with rows of rubber studs, painted at twice its size.
Bitmap PaintPedal(Vec2 size, Color stripe) {
    // The scale lets the rest be written in the pedal's own units: a size of 108 by 200 gives a
    // bitmap of 216 by 400.
    Painter painter(size.x * 2, size.y * 2);
    painter.Scale(Vec2{2}).Box({}, size, 18).Fill(kSmoked);
    painter.Box(Vec2{5}, size - 10.f, 14)
        .Fill(Brush::Linear({}, size, {Color::Hex(0xE8ECF2, 0.9f), Color::Hex(0x7C8698, 0.9f)}));
    // The limit keeps the studs off the stripe: a pedal 134 high gets them at 20, 42, 64 and 86,
    // the last ending at 97, and the stripe starts at 112.
    for (float y = 20; y < size.y - 34; y += 22)
        painter.Box({16, y}, {size.x - 32, 11}, 5.5f).Fill(Color::Hex(0x1B2130));
    return painter.Box({16, size.y - 22}, {size.x - 32, 7}, 3.5f).Fill(stripe).ToBitmap();
}

Bitmap PaintWheel() {
    constexpr Vec2 kMiddle{256};
    const Color leather = Color::Hex(0x1B2130, 0.92f), metal = Color::Hex(0xB9C1D0, 0.9f);
    Painter painter(512, 512);
    // The spokes come first, so that the rim and the hub cover their ends: they reach radius 210,
    // and the rim spans 194 to 250.
    for (float angle : {95.f, 180.f, 265.f})
        painter.Line(kMiddle, Painter::Polar(kMiddle, 210, angle)).Stroke(metal, 46, LineEnds::Square);
    // The pale ring is 6 wider than the leather on top of it, which leaves an edge of 3 on either
    // side.
    painter.Circle(kMiddle, 222).Stroke(kWhite.WithAlpha(0.3f), 62).Circle(kMiddle, 222).Stroke(leather, 56);
    painter.Arc(kMiddle, 222, -5, 5).Stroke(kAccent, 56, LineEnds::Square);
    return painter.Circle(kMiddle, 74).Fill(leather).Circle(kMiddle, 40).Stroke(kAccent, 6).ToBitmap();
}

/// One picture of the wheel for every set of controls that shows it.
struct WheelPicture : Service {
    Sprite sprite = Sprite::Of(PaintWheel());
};

constexpr Vec2 kAcceleratorSize{108, 200}, kBrakeSize{140, 134};

/// One picture of each pedal for every set of controls that shows them.
struct PedalPictures : Service {
    Sprite accelerator = Sprite::Of(PaintPedal(kAcceleratorSize, kGood));
    Sprite brake = Sprite::Of(PaintPedal(kBrakeSize, kDanger));
};

// `fromRight` is a positive distance, negated below because places are measured from the
// right-hand corner.
void DressPedal(View<> pedal, Vec2 size, float fromRight, const Sprite& picture) {
    pedal.Size(size.x, size.y).At(kBottomRight, {-fromRight, kMargin});
    pedal.Owner().Add<Image>()->sprite = picture;
    pedal.Owner().tag = kPedalTag;
}

}  // namespace

void DressAccelerator(View<> pedal) { DressPedal(pedal, kAcceleratorSize, kMargin, The<PedalPictures>().accelerator); }
void DressBrake(View<> pedal) { DressPedal(pedal, kBrakeSize, 156, The<PedalPictures>().brake); }
void DressHandBrake(View<> button) {
    DressTouchButton(button.At(kBottomRight, {-184, 180}), "local_parking", 84, kDanger);
    // Has to follow DressTouchButton, which sets kTouchButtonTag; in the other order the pedal tag
    // would be lost.
    button.Owner().tag = kPedalTag;
}
void DressBoost(View<> button) {
    DressTouchButton(button.At(kBottomRight, {-40, 246}), "bolt", 76, kAccent);
    button.Owner().tag = kPedalTag;
}

void DressSteerArrow(View<> button, int side) {
    DressTouchButton(button.At(kBottomLeft, {side < 0 ? kMargin : 180, kMargin}),
                     side < 0 ? "chevron_left" : "chevron_right", 140);
    button.Owner().tag = kSteeringTag;
}

void DressSteeringWheel(View<> wheel) {
    // With the pivot in the centre, the place is that of the centre too: kMargin plus 130, half
    // the size, leaves kMargin free at the edges.
    wheel.Size(260, 260).At(kBottomLeft, Vec2{kMargin + 130}).GetRect().SetPivot(kCenter);
    wheel.Owner().Add<Image>()->sprite = The<WheelPicture>().sprite;
    wheel.Owner().tag = kSteeringTag;
}

void DressTouchButton(View<> button, std::string_view icon, float size, Color ink) {
    AddFace(button.Size(size, size), kSmoked, kFullyRound);
    AddIcon(button, icon, size * 0.56f, ink);
    button.Owner().tag = kTouchButtonTag;
}

}  // namespace content
