#pragma once

#include <cstdint>
#include <initializer_list>

namespace platform {

/// Every object is on one layer. Cameras, rays and the collision table choose by it.
enum class Layer : std::uint8_t {
    Default,        ///< the static world
    IgnoreRaycast,  ///< left out of rays that name no layers
    UI,
    Vehicle,
    VehiclePart,  ///< whatever hangs or has fallen off a vehicle
    AiDetection,
    TrailerConnector,
    Character,
    Prop,    ///< loose things in the world
    Zone,    ///< triggers of jobs, races and rewards
    MapOnly  ///< seen by the map cameras alone
};

/// A set of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) bits |= 1u << static_cast<int>(layer) % 32;
    }
    static constexpr LayerMask AllBut(LayerMask excluded) {
        excluded.bits = ~excluded.bits;
        return excluded;
    }
    static constexpr LayerMask All() { return AllBut({}); }
    constexpr bool Contains(Layer layer) const { return bits & LayerMask{layer}.bits; }
};

}  // namespace platform
