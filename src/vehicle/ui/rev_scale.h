#pragma once

#include "platform/core/color.h"
#include "platform/prelude.h"

namespace Torvik {

/// Paints the ticks, numerals and red zone of a rev counter into its object's image, to suit the engine.
class RevScale : public Component {
public:
    /// Degrees from zero to full, centred on the top.
    static constexpr float kSweep = 250;

    Color markColor = kWhite;
    Color redColor = Color::Hex(0xFF4D42);

    void SetRange(float maxRpm, float redFromRpm);

private:
    Vec2 shown{};
};

}  // namespace Torvik
