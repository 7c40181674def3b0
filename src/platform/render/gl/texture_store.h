#pragma once

#include <map>

#include "platform/render/gl/abilities.h"
#include "platform/render/gl/target.h"
#include "platform/render/texture.h"

namespace platform {

/// The device's copies of textures, made on first use and kept up to date.
class TextureStore {
public:
    explicit TextureStore(const Abilities& abilities) : abilities(abilities) {}

    /// Frees the copies of textures that are gone.
    void Sweep();
    void Bind(TextureUnit unit, const TexturePtr& texture);
    /// What a camera draws into to fill the texture.
    const Target& TargetOf(const RenderTexturePtr& texture);
    /// Where anisotropic filtering is too slow, a texture that should have it takes a finer mipmap instead.
    float MipBias(const Texture& texture) const;

private:
    struct Copy {
        GlTexture name;
        glm::ivec2 size{0};
        int mipLimit = -1;
        bool sharp = false;
        std::unique_ptr<Target> target;
    };

    static void Upload(Texture& texture, Copy& copy);
    void Configure(const Texture& texture, Copy& copy) const;

    Abilities abilities;
    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> copies;
};

}  // namespace platform
