/*
 * Fetches a picture in a routine that looks at the request once a frame, so the game runs on
 * during the download. The result goes into the renderer's first material.
 */
#include "world/props/texture_loader.h"

#include "platform/render/mesh_renderer.h"
#include "platform/services/web_request.h"

namespace {

constexpr int kLargestSide = 2048;

}  // namespace

void TextureLoader::Start() {
    if (!textureURL.empty()) StartRoutine(Load(textureURL));
}

// The address is taken by value because the routine lives on over many frames and needs its own
// copy.
Routine TextureLoader::Load(std::string address) {
    WebRequest request(address);
    while (!request.Done()) co_await NextFrame{};
    const std::optional<Bitmap> picture = request.Picture(kLargestSide);
    if (!picture)
        LogError("Texture yüklenirken hata oluştu: {}", request.Error());
    else if (!targetRenderer)
        LogWarning("Target Renderer atanmamış!");
    else
        targetRenderer->OwnMaterial(0)->texture = MakeTexture(*picture, {.repeat = false});
}
