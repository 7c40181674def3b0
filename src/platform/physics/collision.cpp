#include "platform/physics/collision.h"

#include <utility>

namespace platform {
namespace {

using enum Layer;

/// The layers that meet only a few others. Any two that are not listed here meet each other.
constexpr std::pair<Layer, LayerMask> kChoosyLayers[] = {
    {UI, {}},
    {MapOnly, {}},
    {VehiclePart, {Default, IgnoreRaycast, Prop}},
    {AiDetection, {TrailerConnector}},
    {TrailerConnector, {Default, Vehicle, AiDetection}},
    {Zone, {Default, Vehicle, Character}},
};

bool Accepts(Layer layer, Layer other) {
    for (const auto& [choosy, accepted] : kChoosyLayers)
        if (choosy == layer) return accepted.Contains(other);
    return true;
}

}  // namespace

bool LayersCollide(Layer a, Layer b) { return Accepts(a, b) && Accepts(b, a); }

}  // namespace platform
