#pragma once

#include "platform/prelude.h"

namespace platform {
class MeshRenderer;
}

/// Downloads a picture from the web at the start and shows it on a renderer. Without an address it does nothing,
/// and a failed download leaves the picture that was there.
class TextureLoader : public Component {
public:
    std::string textureURL;  ///< http or https
    Ref<MeshRenderer> targetRenderer;

private:
    void Start() override;
    Routine Load(std::string address);
};
