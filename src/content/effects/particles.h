#pragma once

#include <string>

#include "platform/prelude.h"

namespace platform {
class ParticleSystem;
class TrailRenderer;
}  // namespace platform

namespace content {

/// A new child with that system of data/effects.toml. Its particles leave along `direction`, in the parent's space.
Ref<ParticleSystem> AddParticles(Object& parent, const std::string& name, Vec3 direction = kForward);
/// A new child that lays a tyre mark wherever it goes.
Ref<TrailRenderer> AddSkidMark(Object& parent, float width);

/// Makes each system a template, at "Effects/" and its name.
void RegisterEffects();

}  // namespace content
