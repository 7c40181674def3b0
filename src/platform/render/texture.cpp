/*
 * Keeps a picture's pixels along with what the graphics device has yet to receive. While the
 * pixels are here, that is the rows from `staleFrom` up to `staleTo`; once Uploaded has let them
 * go, partial updates queue up as patches, and a full Update starts over.
 */
#include "platform/render/texture.h"

#include <algorithm>

namespace platform {

Texture::Texture(Bitmap bitmap, TextureOptions options) : options(options) { Update(std::move(bitmap)); }

void Texture::Update(Bitmap replacement) {
    bitmap = std::move(replacement);
    width = bitmap.width;
    height = bitmap.height;
    released = false;
    patches.clear();
    staleFrom = 0;
    staleTo = height;
}

void Texture::Update(int x, int y, const Bitmap& patch) {
    const int left = std::max(x, 0), right = std::min(x + patch.width, width);
    const int top = std::max(y, 0), bottom = std::min(y + patch.height, height);
    if (left >= right || top >= bottom) return;
    Bitmap* target = &bitmap;
    // The part that fits gets a bitmap of its own, whose pixels count from (left, top).
    if (released) target = &patches.emplace_back(Patch{left, top, Bitmap(right - left, bottom - top)}).pixels;
    const int originX = released ? left : 0, originY = released ? top : 0;
    for (int row = top; row < bottom; ++row)
        std::copy_n(&patch.pixels[((std::size_t(row) - y) * patch.width + left - x) * 4], (right - left) * 4,
                    &target->pixels[((std::size_t(row) - originY) * target->width + left - originX) * 4]);
    if (released) return;
    // An empty range has no first row to respect: from 0 to 0, rows 5 to 8 give 5 to 8, not 0 to
    // 8.
    staleFrom = staleFrom < staleTo ? std::min(staleFrom, top) : top;
    staleTo = std::max(staleTo, bottom);
}

void Texture::Uploaded() {
    patches.clear();
    if (options.readable || released) return;
    bitmap = {};
    released = true;
}

}  // namespace platform
