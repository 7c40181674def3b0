/*
 * Works out simple figures from recorded samples, so that a test can judge a sound by numbers.
 */
#include "support/listening.h"

#include <complex>
#include <numbers>

using namespace platform;

Samples Side(const Samples& stereo, int side) {
    Samples mono;
    for (std::size_t i = side; i < stereo.size(); i += 2) mono.push_back(stereo[i]);
    return mono;
}

float Rms(std::span<const float> sound) {
    double energy = 0;
    for (float sample : sound) energy += sample * sample;
    // An empty recording would divide by zero, here and in Strength.
    return std::sqrt(energy / sound.size());
}

float Peak(std::span<const float> sound) {
    float peak = 0;
    for (float sample : sound) peak = std::max(peak, std::abs(sample));
    return peak;
}

float LargestStep(std::span<const float> sound) {
    float step = 0;
    for (std::size_t i = 1; i < sound.size(); ++i) step = std::max(step, std::abs(sound[i] - sound[i - 1]));
    return step;
}

float Strength(std::span<const float> sound, float hertz) {
    std::complex<double> sum;
    // Correlates the sound with a turning unit vector. A sine of amplitude 0.5 over whole cycles
    // sums to 0.25 per sample, so doubling the mean gives 0.5 back.
    for (std::size_t i = 0; i < sound.size(); ++i)
        sum += std::polar(1.0, 2 * std::numbers::pi * hertz * i / kSampleRate) * static_cast<double>(sound[i]);
    return 2 * std::abs(sum) / sound.size();
}
