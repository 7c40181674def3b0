#pragma once

#include <memory>
#include <vector>

#include "platform/core/bitmap.h"

namespace platform {

struct TextureOptions {
    bool repeat = true;          ///< otherwise the edge pixels go on for ever
    bool smooth = true;          ///< otherwise the nearest pixel is taken
    bool mipmaps = true;         ///< for whatever is seen smaller than it is
    bool anisotropic = false;    ///< asks to stay sharp at a glancing angle, as a road must
    bool premultiplied = false;  ///< the pixels' colours are already scaled by their alpha
    bool readable = false;       ///< keeps its pixels in main memory once the graphics device has them
};

/// For pictures that are shown at about their own size: icons, text, video.
inline constexpr TextureOptions kFlatPicture{.repeat = false, .mipmaps = false};

/// A picture that can be drawn, and needs no graphics context. Once the graphics device holds the picture, a texture
/// lets go of its own copy of the pixels unless it is `readable`; so `Pixels` is the picture only until the texture is
/// first drawn, or for ever if it is readable.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureOptions options = {});
    virtual ~Texture() = default;

    int Width() const { return width; }
    int Height() const { return height; }
    const Bitmap& Pixels() const { return bitmap; }

    /// Replaces the picture, with one of any size.
    void Update(Bitmap replacement);
    /// Overwrites the pixels from (x, y) on; what does not fit is left out.
    void Update(int x, int y, const Bitmap& patch);

    const TextureOptions options;

private:
    friend class TextureStore;

    /// A change made after the pixels were let go, waiting for the graphics device.
    struct Patch {
        int x = 0, y = 0;
        Bitmap pixels;
    };

    /// The graphics device has the picture now.
    void Uploaded();

    Bitmap bitmap;
    int width = 0, height = 0;
    bool released = false;  ///< the pixels are only on the graphics device
    int staleFrom = 0;      ///< the rows that the graphics device has not seen yet
    int staleTo = 0;
    std::vector<Patch> patches;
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
