/*
 * Computes coefficients already divided by 1 + alpha and leaves the sample history untouched, so a
 * running sound carries on through a change.
 */
#include "platform/audio/biquad.h"

#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

namespace platform {

void Biquad::Tune(Kind kind, float frequency, float q) {
    const double angle = 2.0 * kPi * Clamp(frequency / kSampleRate, 0.0001f, 0.49f);
    const double cosine = std::cos(angle);
    const double alpha = std::sin(angle) / (2 * q);
    const double scale = 1 / (1 + alpha);
    a1 = -2 * cosine * scale;
    a2 = (1 - alpha) * scale;
    if (kind == Kind::BandPass) {
        b0 = alpha * scale, b1 = 0, b2 = -b0;
    } else {
        b1 = (kind == Kind::LowPass ? 1 - cosine : -1 - cosine) * scale;
        // A high-pass has a negative b1 between two positive outer coefficients, hence the
        // absolute value.
        b0 = b2 = std::abs(b1) / 2;
    }
}

}  // namespace platform
