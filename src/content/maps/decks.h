#pragma once

#include "platform/prelude.h"

namespace content {

// Decks that carry cars: kinematic bodies sunk into the ground, so that their tops stand 3 cm above it and a car
// rolls on over the lip. Points are on the ground.

/// A round deck about `centre` that turns at that many degrees a second.
Ref<Object> AddTurntable(Object& parent, Vec3 centre, float radius, float degreesPerSecond);
/// A deck that runs from `from` to `to` and back at `speed` m/s, between rails. `size` is across the run, then along.
Ref<Object> AddShuttle(Object& parent, Vec3 from, Vec3 to, Vec2 size, float speed);

}  // namespace content
