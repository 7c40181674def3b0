/*
 * Draws the dial in code, tick by tick, and hands the bitmap to the object's image as a sprite.
 * The last range is remembered, so painting happens again only when the range changes.
 */
#include "vehicle/ui/rev_scale.h"

#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/painter.h"

namespace Torvik {
namespace {

// Pixels of the picture.
constexpr int kSize = 384;
constexpr Vec2 kMiddle{kSize / 2, kSize / 2};
constexpr float kRim = 188;
constexpr float kNumeralRadius = 146;

constexpr int kNumeralEvery = 1000;  // rpm

}  // namespace

void RevScale::SetRange(float maxRpm, float redFromRpm) {
    // The exchange stores the new pair and yields the old one to compare. A maximum of 0 or less
    // returns before that, which also keeps angleOf from dividing by 0.
    if (maxRpm <= 0 || std::exchange(shown, {maxRpm, redFromRpm}) == Vec2{maxRpm, redFromRpm}) return;
    // With maxRpm 8000, 0 rpm gives -125 degrees, 4000 gives 0 and 8000 gives 125.
    const auto angleOf = [&](float rpm) { return Lerp(-kSweep / 2, kSweep / 2, rpm / maxRpm); };
    Painter painter(kSize, kSize);
    painter.Arc(kMiddle, kRim - 6, angleOf(redFromRpm), angleOf(maxRpm)).Stroke(redColor, 12, LineEnds::Square);
    // Both steps divide 1000, so each numeral falls on a tick.
    for (int rpm = 0; rpm <= maxRpm; rpm += maxRpm > 4000 ? 250 : 100) {
        const bool numbered = rpm % kNumeralEvery == 0;
        const float angle = angleOf(rpm);
        const Color color = rpm >= redFromRpm ? redColor : markColor.WithAlpha(numbered ? 1 : 0.5f);
        painter.Line(Painter::Polar(kMiddle, kRim, angle), Painter::Polar(kMiddle, kRim - (numbered ? 20 : 11), angle))
            .Stroke(color, numbered ? 5 : 3, LineEnds::Square);
        if (numbered)
            painter.Write(std::to_string(rpm / kNumeralEvery), Painter::Polar(kMiddle, kNumeralRadius, angle),
                          {.size = 34, .weight = FontWeight::SemiBold}, color);
    }
    Owner().GetOrAdd<Image>()->sprite = Sprite::Of(MakeTexture(painter.ToBitmap(), {.repeat = false}));
}

}  // namespace Torvik
