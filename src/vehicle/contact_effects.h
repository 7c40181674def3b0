#pragma once

// What a vehicle's sounds and particles both ask about its contacts.

#include "platform/physics/collision.h"
#include "platform/prelude.h"

namespace Torvik {

class VehicleControllers;

/// The contacts that an effect is for: those with some layers, from one strength up to but not including another.
struct ContactRange {
    LayerMask CollisionMask = LayerMask::All();
    float MinMagnitudeCollision = 0;
    float MaxMagnitudeCollision = kInfinity;
};

/// The first entry of a table of ContactRanges that covers the contact; null when none does.
template <class Entry>
const Entry* FirstCovering(const std::vector<Entry>& table, Layer layer, float magnitude) {
    for (const Entry& entry : table)
        if (entry.CollisionMask.Contains(layer) && magnitude >= entry.MinMagnitudeCollision &&
            magnitude < entry.MaxMagnitudeCollision)
            return &entry;
    return nullptr;
}

/// Whether a lasting contact slides fast enough to be heard and to throw sparks.
bool IsScraping(const VehicleControllers& vehicle, const Collision& collision);

/// Lets something happen no more often than once in a while.
class Cooldown {
public:
    /// True when `interval` has passed since it last was.
    bool Take(double now, float interval);

private:
    double last = -kInfinity;
};

}  // namespace Torvik
