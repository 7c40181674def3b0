#include "platform/render/texture.h"

#include <algorithm>

namespace platform {

Texture::Texture(Bitmap bitmap, TextureOptions options) : options(options) { Update(std::move(bitmap)); }

void Texture::Update(Bitmap replacement) {
    bitmap = std::move(replacement);
    staleFrom = 0;
    staleTo = bitmap.height;
}

void Texture::Update(int x, int y, const Bitmap& patch) {
    const int left = std::max(x, 0), right = std::min(x + patch.width, bitmap.width);
    const int top = std::max(y, 0), bottom = std::min(y + patch.height, bitmap.height);
    if (left >= right || top >= bottom) return;
    for (std::size_t row = top; row < std::size_t(bottom); ++row)
        std::copy_n(&patch.pixels[((row - y) * patch.width + left - x) * 4], (right - left) * 4,
                    &bitmap.pixels[(row * bitmap.width + left) * 4]);
    staleFrom = staleFrom < staleTo ? std::min(staleFrom, top) : top;
    staleTo = std::max(staleTo, bottom);
}

}  // namespace platform
