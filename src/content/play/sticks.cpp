/*
 * Dresses an on-screen stick: a translucent round base with a centred knob, 80 wide on a 220
 * square.
 */
#include "content/play/sticks.h"

namespace content {

View<> DressStick(View<> base, Vec2 size) {
    AddFace(base.Size(size.x, size.y), theme::kPanel.WithAlpha(0.62f), kFullyRound);
    const float knob = std::min({size.x, size.y, 160.f}) * (size.x == size.y ? 0.5f : 0.85f);
    return AddBox(base, theme::kAccent, kFullyRound).Size(knob, knob).At(kCenter);
}

}  // namespace content
