#pragma once

#include <memory>

#include "platform/core/bitmap.h"

namespace platform {

struct TextureOptions {
    bool repeat = true;          ///< otherwise the edge pixels go on for ever
    bool smooth = true;          ///< otherwise the nearest pixel is taken
    bool mipmaps = true;         ///< for whatever is seen smaller than it is
    bool anisotropic = false;    ///< asks to stay sharp at a glancing angle, as a road must
    bool premultiplied = false;  ///< the pixels' colours are already scaled by their alpha
};

/// For pictures that are shown at about their own size: icons, text, video.
inline constexpr TextureOptions kFlatPicture{.repeat = false, .mipmaps = false};

/// A picture that can be drawn. It keeps its pixels, and needs no graphics context.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureOptions options = {});
    virtual ~Texture() = default;

    int Width() const { return bitmap.width; }
    int Height() const { return bitmap.height; }
    const Bitmap& Pixels() const { return bitmap; }

    /// Replaces the picture, with one of any size.
    void Update(Bitmap replacement);
    /// Overwrites the pixels from (x, y) on; what does not fit is left out.
    void Update(int x, int y, const Bitmap& patch);

    const TextureOptions options;

private:
    friend class TextureStore;

    Bitmap bitmap;
    int staleFrom = 0;  ///< the rows that the graphics device has not seen yet
    int staleTo = 0;
};

/// A texture that a camera draws into. Its picture stays on the graphics device, so `Pixels` is blank.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(Bitmap(width, height, kBlack), kFlatPicture) {}
};

using TexturePtr = std::shared_ptr<Texture>;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

inline TexturePtr MakeTexture(Bitmap bitmap, TextureOptions options = {}) {
    return std::make_shared<Texture>(std::move(bitmap), options);
}

}  // namespace platform
