/*
 * Generates the raw samples of one effect layer. Sustain picks a maker by the layer's kind and
 * then applies flutter and throb. Noise and Tone start from a buffer of frequencies and overwrite
 * it with sound, while Ring and Grains add up dying sines. The random numbers come from the
 * caller's stream in a fixed order, so an extra draw anywhere changes what follows.
 */
#include "content/sounds/effect_layers.h"

#include <complex>

#include "platform/audio/biquad.h"

namespace content {
namespace {

constexpr std::size_t kRetuneEvery = 32;  // samples
constexpr float kDriftRate = 14;          // turns a second

/// A value that wanders smoothly within -1..1, turning `rate` times a second.
class Wander {
public:
    // Takes one number from the caller's stream to seed its own, so however long it wanders, the
    // caller's stream moves on by just one step.
    Wander(float rate, RandomStream& random) : step(rate / kSampleRate), random(random.Next()) {}

    // Progress starts at 1, so the first call picks a target and sets off from 0. The curve is
    // flat at both ends, which avoids a kink where one stretch meets the next. At 42 turns a
    // second, a new target comes about every 24 ms.
    float Next() {
        if ((progress += step) >= 1) progress = 0, from = std::exchange(to, random.Range(-1.f, 1.f));
        return Lerp(from, to, progress * progress * (3 - 2 * progress));
    }

private:
    float step;
    RandomStream random;
    float from = 0, to = 0, progress = 1;
};

/// The layer's frequency at each sample: its glide, with its drift on top.
Samples Frequencies(const EffectLayer& layer, std::size_t count, RandomStream& random) {
    // The same factor for each sample, so the pitch glides evenly to the ear: from 400 to 100 Hz,
    // it passes 200 halfway. The drift scales only the result and never builds up in `hertz`. At a
    // drift of 0.1 it reaches at most 16% either way.
    const double glide = std::pow(static_cast<double>(layer.endHertz / layer.hertz), 1.0 / count);
    Wander slow(kDriftRate / 5, random), fast(kDriftRate * 3, random);
    Samples frequencies(count);
    double hertz = layer.hertz;
    for (float& each : frequencies)
        each = static_cast<float>(hertz *= glide) * (1 + layer.drift * (slow.Next() + 0.6f * fast.Next()));
    return frequencies;
}

Samples Noise(const EffectLayer& layer, std::size_t count, RandomStream& random) {
    Samples sound = Frequencies(layer, count, random);
    Biquad first, second;
    for (std::size_t i = 0; i < count; ++i) {
        // Sound[i] still holds a frequency here and is replaced by a sample just below. Retuning
        // for each sample would cost far more, and 32 samples are short enough for a glide to
        // sound smooth.
        if (i % kRetuneEvery == 0)
            for (Biquad* filter : {&first, &second}) filter->Tune(Biquad::Kind::BandPass, sound[i], layer.q);
        sound[i] = second(first(random.Range(-1.f, 1.f)));
    }
    return sound;
}

Samples Tone(const EffectLayer& layer, std::size_t count, RandomStream& random) {
    constexpr int kSteps = 4096;
    // One period of the wave, worked out once. The first partial is the strength of the
    // fundamental, the second that of twice its frequency, and so on.
    Samples wave(kSteps);
    for (std::size_t harmonic = 0; harmonic < layer.partials.size(); ++harmonic)
        for (int i = 0; i < kSteps; ++i)
            wave[i] += layer.partials[harmonic] * std::sin(2 * kPi * (harmonic + 1) * i / kSteps);

    Samples sound = Frequencies(layer, count, random);
    double phase = 0;
    for (float& sample : sound) {
        // The phase counts turns and adds up the frequency sample by sample, so a changing pitch
        // bends the wave without a jump.
        phase += static_cast<double>(sample) / kSampleRate;
        sample = wave[static_cast<std::size_t>(phase * kSteps) % kSteps];
    }
    return sound;
}

/// Adds one mode of something struck: a sine that dies away within about `q` of its periods.
void AddMode(Samples& sound, std::size_t start, float hertz, float q, float strength) {
    // Frequencies close to half the sample rate are left out, since above that they would fold
    // back as false tones.
    if (hertz > 0.45f * kSampleRate) return;
    const float angle = 2 * kPi * hertz / kSampleRate;
    // Each multiplication turns the number by one sample's angle and shrinks it a little, and
    // after `q` periods about 4% is left. It starts on the real axis, so the sine begins near zero
    // without a click. The loop ends once the strength is below 0.0001, as norm gives the square.
    const std::complex<float> turn = std::polar(std::exp(-angle / (2 * q)), angle);
    std::complex<float> swing = strength;
    for (std::size_t i = start; i < sound.size() && std::norm(swing) > 1e-8f; ++i) sound[i] += (swing *= turn).imag();
}

Samples Ring(const EffectLayer& layer, std::size_t count, RandomStream&) {
    Samples sound(count);
    // Here the partials are frequency ratios, not strengths as in Tone. Higher ones are weaker: a
    // ratio of 4 gets half the strength.
    for (float ratio : layer.partials) AddMode(sound, 0, layer.hertz * ratio, layer.q, 1 / std::sqrt(ratio));
    return sound;
}

Samples Grains(const EffectLayer& layer, std::size_t count, RandomStream& random) {
    Samples sound(count);
    // The gaps average 1 / rate, so a rate of 100 gives a grain about every 10 ms. The pitch
    // varies by an octave either way, and squaring the random value makes weak grains more common
    // than strong ones.
    for (float time = 0; SampleCount(time) < count; time += random.Range(0.f, 2 / layer.rate)) {
        const float hertz = layer.hertz * std::exp2(random.Range(-1.f, 1.f));
        AddMode(sound, SampleCount(time), hertz, layer.q, 0.1f + Square(random.Value()));
    }
    return sound;
}

void Modulate(Samples& sound, const EffectLayer& layer, RandomStream& random) {
    // At a flutter rate of 0 the wander stays at 0 and the sound keeps its level.
    Wander flutter(layer.flutter.x, random);
    for (std::size_t i = 0; i < sound.size(); ++i) {
        sound[i] *= 1 + layer.flutter.y * flutter.Next();
        if (layer.throb.y > 0) sound[i] *= 1 + layer.throb.y * std::cos(2 * kPi * layer.throb.x * SecondsAt(i));
    }
}

}  // namespace

Samples Sustain(const EffectLayer& layer, float seconds, RandomStream& random) {
    // Indexed by the layer's kind, so the order must match EffectLayer::Kind.
    constexpr std::array kMakers{Noise, Tone, Ring, Grains};
    Samples sound = kMakers[static_cast<int>(layer.kind)](layer, SampleCount(seconds), random);
    Modulate(sound, layer, random);
    return sound;
}

}  // namespace content
