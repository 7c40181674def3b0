/*
 * Computes particle pictures pixel by pixel, the billows from noise and the shard from a formula.
 * The grit is a thinner puff with dark stones set into it afterwards.
 */
#include "content/effects/particle_looks.h"

namespace content {
namespace {

/// `paint` is given points of -1..1.
Bitmap PaintSquare(int size, const std::function<Color(Vec2)>& paint) {
    Bitmap picture(size, size);
    // Points are taken at pixel centres, which keeps the picture symmetric: at size 64 they run
    // from -0.984 to 0.984.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) picture.Set(x, y, paint((Vec2(x, y) + 0.5f) * (2.f / size) - 1.f));
    return picture;
}

/// About 0..1.
float Billows(Vec2 point) {
    const auto octave = [&](float scale) { return PerlinNoise(point.x * scale + 7.3f, point.y * scale + 3.1f); };
    // The weights add up to 1, which keeps the sum in the range of the noise.
    return 0.55f * octave(1.9f) + 0.3f * octave(4.3f) + 0.15f * octave(9.1f);
}

Color Puff(Vec2 point) {
    const float billow = InverseLerp(0.25f, 0.75f, Billows(point));
    // Zero from distance 1 outwards, so the puff fades before the picture's border.
    const float body = SmoothStep(0, 1, (1 - Length(point)) * Lerp(0.6f, 2.2f, billow));
    return kWhite.Shaded(Lerp(0.8f, 1, billow)).WithAlpha(body * Lerp(0.5f, 1, billow));
}

}  // namespace

Bitmap PaintPuff() { return PaintSquare(64, Puff); }

Bitmap PaintGrit() {
    constexpr int kSize = 128, kStones = 14;
    Bitmap picture = PaintSquare(kSize, [](Vec2 point) { return Puff(point) * kWhite.WithAlpha(0.7f); });
    RandomStream random;
    for (int stone = 0; stone < kStones; ++stone) {
        // Between 6 and 121, so even a stone 3 wide stays inside the picture.
        const glm::ivec2 at{(Vec2{random.InsideUnitSphere()} * 0.45f + 0.5f) * float{kSize}};
        const int across = random.Range(1, 3);
        for (int i = 0; i < across * across; ++i)
            picture.Set(at.x + i % across, at.y + i / across, kWhite.Shaded(0.2f));
    }
    return picture;
}

Bitmap PaintShard() {
    return PaintSquare(16, [](Vec2 point) {
        // A leaning triangle, with its tip at (0.18, 0.9) and its base at y -0.8.
        const bool inside = point.y > -0.8f && point.y < 0.9f - 2.8f * std::abs(point.x - 0.2f * point.y);
        return kWhite.WithAlpha(inside);
    });
}

}  // namespace content
