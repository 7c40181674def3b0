#pragma once

#include "platform/core/color.h"
#include "platform/prelude.h"

namespace platform {
class MeshRenderer;
}

/// A flasher of two lights that take turns: the first glows blue while the second is dark, then the second glows
/// red. Its clock is read only `updateRate` times a second, and each reading counts one frame's time.
class Siren : public Component {
public:
    Color hdrColorBlue = kWhite, hdrColorRed = kWhite;  ///< may go above 1
    float onDuration = 0.5f, offDuration = 0.5f;        ///< seconds of the first light, and of the second
    float updateRate = 30;                              ///< readings a second; 0 or less for every frame
    std::array<Ref<MeshRenderer>, 2> materyalMesh;
    std::array<int, 2> materyalIndex{};  ///< the material slot of each light

private:
    void Awake() override;
    void Update() override;
    void Apply(bool on);
    void Glow(int light, Color color);

    float _timer = 0;
    float _updateInterval = 0;
    bool _isHDRActive = false;
};
