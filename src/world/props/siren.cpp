/*
 * Flips two lights by a pair of countdowns: _updateInterval decides in which frames the clock is
 * read, and _timer holds what is left of the present light's turn. Apply sets both lights
 * together, so one is lit whenever the other is dark.
 */
#include "world/props/siren.h"

#include "platform/render/mesh_renderer.h"

void Siren::Awake() {
    // The flasher begins with the second light, which is why the timer starts at offDuration.
    Apply(false);
    _timer = offDuration;
    _updateInterval = updateRate > 0 ? 1 / updateRate : 0;
}

void Siren::Update() {
    const float delta = Time().delta;
    if (updateRate > 0) {
        _updateInterval -= delta;
        if (_updateInterval > 0) return;
        _updateInterval = 1 / updateRate;
    }
    _timer -= delta;
    if (_timer > 0) return;
    _isHDRActive = !_isHDRActive;
    Apply(_isHDRActive);
    _timer = _isHDRActive ? onDuration : offDuration;
}

void Siren::Apply(bool on) {
    Glow(0, on ? hdrColorBlue : kBlack);
    Glow(1, on ? kBlack : hdrColorRed);
}

void Siren::Glow(int light, Color color) {
    const Ref<MeshRenderer>& renderer = materyalMesh[light];
    if (renderer && renderer->HasSlot(materyalIndex[light]))
        renderer->OwnMaterial(materyalIndex[light])->emission = color;
}
