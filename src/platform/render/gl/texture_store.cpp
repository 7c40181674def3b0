/*
 * Keeps a GL copy for each texture and brings it up to date whenever it is bound. Bind looks up or
 * creates the copy, then Upload sends changed pixels and Configure sets the sampling. Both act on
 * whichever texture is bound, so binding comes first. A render texture that has a target skips
 * both, as its picture is filled by drawing.
 */
#include "platform/render/gl/texture_store.h"

#include <bit>
#include <utility>

#include <GLES2/gl2ext.h>

#include "platform/core/log.h"
#include "platform/render/graphics.h"

namespace platform {
namespace {

bool WantsSharpness(const Texture& texture) {
    const Anisotropy mode = The<Graphics>().anisotropy;
    return texture.options.mipmaps &&
           (mode == Anisotropy::Forced || (mode == Anisotropy::PerTexture && texture.options.anisotropic));
}

}  // namespace

void TextureStore::Sweep() {
    // The map orders its keys by owner, so an expired key keeps its place and can still be erased.
    std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
}

void TextureStore::Bind(TextureUnit unit, const TexturePtr& texture) {
    // Creates an empty copy on first use; its size of 0 makes Upload send any texture that has
    // pixels in full.
    Copy& copy = copies[texture];
    if (copy.target) return BindTexture(unit, copy.target->picture);
    BindTexture(unit, copy.name);
    Upload(*texture, copy);
    Configure(*texture, copy);
}

const Target& TextureStore::TargetOf(const RenderTexturePtr& texture) {
    std::unique_ptr<Target>& target = copies[texture].target;
    // Made once, at the texture's size on the first call, and returned again from then on.
    if (!target) target = std::make_unique<Target>(glm::ivec2{texture->Width(), texture->Height()}, abilities.samples);
    return *target;
}

float TextureStore::MipBias(const Texture& texture) const {
    return abilities.maxAnisotropy <= 1 && WantsSharpness(texture) ? -0.8f : 0;
}

void TextureStore::Upload(Texture& texture, Copy& copy) {
    const glm::ivec2 size{texture.Width(), texture.Height()};
    const std::uint8_t* pixels = texture.bitmap.pixels.data();
    // Takes the range of stale rows, `to` excluded, and resets it so that the next bind does not
    // send it again.
    const int from = std::exchange(texture.staleFrom, 0), to = std::exchange(texture.staleTo, 0);
    if (std::exchange(copy.size, size) != size) {
        if (texture.released) LogError("A texture that has let go of its pixels cannot be drawn by a second device");
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else if (from < to) {
        // Sends whole rows only. At a width of 256, row 10 starts at byte 4 * 10 * 256 = 10240.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, size.x, to - from, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels + std::size_t{4} * from * size.x);
    } else if (texture.patches.empty()) {
        return;
    }
    // Patches go on top of whatever was sent above, and must be read before Uploaded is told that
    // they have arrived.
    for (const Texture::Patch& patch : texture.patches)
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.pixels.width, patch.pixels.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.pixels.pixels.data());
    texture.Uploaded();
    if (!texture.options.mipmaps || size.x * size.y == 0) return;
    // Mipmaps are made from the base level, which Configure may have raised, so it goes back to 0
    // first.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glGenerateMipmap(GL_TEXTURE_2D);
    // No valid limit is -1, so Configure, which runs next, sets the base level again.
    copy.mipLimit = -1;
}

void TextureStore::Configure(const Texture& texture, Copy& copy) const {
    const TextureOptions& options = texture.options;
    // The index of the last mipmap, the base-2 logarithm rounded down: 8 for 256 and also for 300,
    // 0 for 1.
    const int coarsest = std::bit_width(static_cast<unsigned>(std::max({copy.size.x, copy.size.y, 1}))) - 1;
    const int mipLimit = options.mipmaps ? std::clamp(The<Graphics>().mipLimit, 0, coarsest) : 0;
    const bool sharp = WantsSharpness(texture);
    // Only these two values are compared; the other options are read again only when one of them
    // differs.
    if (copy.mipLimit == mipLimit && copy.sharp == sharp) return;
    copy.mipLimit = mipLimit;
    copy.sharp = sharp;

    const GLint enlarging = options.smooth ? GL_LINEAR : GL_NEAREST;
    // The software path reads one mipmap level per sample instead of blending two.
    const GLint mipmapped = abilities.software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? mipmapped : enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, mipLimit);
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // The parameter comes from an extension, so it is set only where more than 1 is on offer.
    if (abilities.maxAnisotropy > 1)
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, sharp ? abilities.maxAnisotropy : 1);
}

}  // namespace platform
