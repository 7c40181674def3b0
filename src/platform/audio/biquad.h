#pragma once

namespace platform {

/// A second-order filter at kSampleRate.
class Biquad {
public:
    /// BandPass has unit gain at its frequency.
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad() = default;
    Biquad(Kind kind, float frequency, float q) { Tune(kind, frequency, q); }

    /// May be called while sound runs through it.
    void Tune(Kind kind, float frequency, float q);

    float operator()(float input) {
        const double output = b0 * input + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2 + kNeverDenormal;
        x2 = x1, x1 = input;
        y2 = y1, y1 = output;
        return static_cast<float>(output);
    }

private:
    /// Keeps a tail that dies away out of the tiny numbers that processors are slow with.
    static constexpr double kNeverDenormal = 1e-20;

    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

}  // namespace platform
