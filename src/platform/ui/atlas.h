#pragma once

#include <map>
#include <tuple>

#include "platform/core/rect.h"
#include "platform/render/texture.h"

namespace platform {

struct Glyph;

/// One texture that holds every glyph and corner in use, so that a whole screen is one draw call. When it is full it
/// starts afresh, twice as large until it has reached `largest` texels a side, which bounds its memory.
class Atlas {
public:
    /// A white shape in the texture.
    struct Entry {
        Rect uv;
        Rect pixels;  ///< about the shape's origin, y down
    };

    Atlas(int largest, bool mipmaps) : largest(largest), gap(mipmaps ? 8 : 1), mipmaps(mipmaps) {}

    /// A glyph `em` pixels in size, thickened by `outline` pixels and moved right by a fraction of a pixel.
    Entry GlyphEntry(const Glyph& glyph, float em, float outline, float shift);
    /// The corner of a box (see Image), in pixels. The box's own corner is the origin, and it extends to positive x, y.
    Entry CornerEntry(float radius, float stroke, float blur);
    /// What the entry last asked for lies in.
    const TexturePtr& Page() const { return page; }

private:
    using Key = std::tuple<const void*, unsigned, float, float, float>;

    /// `margin` pixels at the right and the bottom are stored for filtering, but are no part of the entry.
    Entry Store(const Key& key, const Bitmap& shape, Vec2 topLeft, int margin);
    void TurnPage(const Bitmap& firstShape);

    int largest;
    int size = 0;
    int gap;
    bool mipmaps;
    TexturePtr page;
    std::map<Key, Entry> entries;
    glm::ivec2 next{0};
    int shelfHeight = 0;
};

}  // namespace platform
