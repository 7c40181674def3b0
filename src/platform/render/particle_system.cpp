/*
 * Emits particles, moves them once a frame and turns them into triangles that face the eye.
 * LateUpdate carries the living particles along with the owner if they are local, ages them, and
 * then emits what the rate owes. Both kinds of emission end in Emit(Particle), which keeps the
 * list within its limit and in order of birth; Shape only reads that list.
 */
#include "platform/render/particle_system.h"

#include "platform/scene/engine.h"
#include "platform/scene/object.h"

namespace platform {
namespace {

constexpr float kGravity = 9.81f;

/// A particle's quad with the corners cut off, where the round spot is empty anyway: a sixth fewer pixels to blend,
/// where smoke piles up. The eight corners lie on the quad's edges, round the spot's circle.
void AddRound(std::vector<EffectVertex>& triangles, Vec3 at, Vec3 along, Vec3 across, Color color) {
    // Each cut corner is a right triangle with legs of 1 - 0.414 = 0.586, so the four take about
    // 0.69 of the quad's area of 4.
    constexpr float kCut = 0.41421356f;  // tan(22.5 degrees)
    constexpr Vec2 kCorners[] = {{1, -kCut}, {1, kCut},   {kCut, 1},   {-kCut, 1},
                                 {-1, kCut}, {-1, -kCut}, {-kCut, -1}, {kCut, -1}};
    const auto corner = [&](Vec2 spot) {
        return EffectVertex{at + along * spot.x + across * spot.y, (spot + 1.f) / 2.f, color};
    };
    // A fan round the first corner: six triangles, 18 vertices.
    for (std::size_t i = 1; i + 1 < std::size(kCorners); ++i)
        for (Vec2 spot : {kCorners[0], kCorners[i], kCorners[i + 1]}) triangles.push_back(corner(spot));
}

}  // namespace

void ParticleSystem::OnEnable() {
    Effect::OnEnable();
    // Without this, the first FollowOwner would carry local particles by whatever the object moved
    // while disabled.
    lastPose = Owner().GetPose();
    if (playOnEnable && rate > 0) playTimeLeft = duration;
}

void ParticleSystem::OnDisable() {
    Effect::OnDisable();
    playTimeLeft = 0;
    Clear();
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Owner().GetAllInChildren<ParticleSystem>()) {
        system->playTimeLeft = system->rate > 0 ? system->duration : 0;
        system->Emit(system->burst);
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Owner().GetAllInChildren<ParticleSystem>()) system->playTimeLeft = 0;
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        // An even spread of the cosine gives an even spread over the cone's cap, where an even
        // spread of the angle would crowd the axis. At 20 degrees `ahead` runs from 0.94 to 1. The
        // max below keeps rounding from putting a negative number under the root.
        const float ahead = random.Range(std::cos(Radians(coneAngle)), 1.f), around = random.Range(0.f, 2 * kPi);
        const Vec3 direction{Vec2{std::cos(around), std::sin(around)} * std::sqrt(std::max(0.f, 1 - Square(ahead))),
                             ahead};
        Emit({.position = Owner().Position() + random.InsideUnitSphere() * radius,
              .velocity = Owner().TransformDirection(direction) * Varied(startSpeed),
              .size = Varied(startSize),
              .lifetime = Varied(startLifetime),
              .color = startColor});
    }
}

void ParticleSystem::Emit(Particle particle) {
    if (!IsLive() || particle.lifetime <= 0 || maxParticles <= 0) return;
    // Must come before the new particle is added: that one is born at the present pose, and a
    // later catch-up from the old pose would move it a second time.
    FollowOwner();
    // The front is the oldest. The check for a positive limit above ensures that there is one to
    // erase.
    if (std::ssize(particles) >= maxParticles) particles.erase(particles.begin());
    particle.roll = random.Range(0.f, 2 * kPi);
    particles.push_back(particle);
}

void ParticleSystem::LateUpdate() {
    if (particles.empty() && !IsPlaying()) return;
    FollowOwner();
    Advance(Time().delta);
    // Only the part of the frame in which the system still plays counts. At a rate of 30 and 60
    // frames a second, 0.5 is owed each frame, so one particle leaves every second frame and the
    // rest carries over.
    owed += rate * Clamp(playTimeLeft, 0, Time().delta);
    playTimeLeft -= Time().delta;
    const int due = static_cast<int>(owed);
    owed -= due;
    Emit(due);
}

void ParticleSystem::FollowOwner() {
    if (!local) return;
    const Pose pose = Owner().GetPose();
    // The turn from the last pose to this one; applied to the offset from the old position, it
    // keeps each particle in place relative to the object.
    const Quat turn = pose.rotation * Inverse(lastPose.rotation);
    for (Particle& particle : particles) {
        particle.position = pose.position + turn * (particle.position - lastPose.position);
        particle.velocity = turn * particle.velocity;
    }
    lastPose = pose;
}

void ParticleSystem::Advance(float seconds) {
    // Exponential, so that two half steps keep the same share of speed as one whole step.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity - kUp * (gravity * kGravity * seconds)) * kept;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Together with the lifetime check in Emit, this keeps age / lifetime below 1 in Shape. The
    // order of birth is preserved.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Shape(const Pose& eye, std::vector<EffectVertex>& triangles) const {
    const Vec3 ahead = eye.rotation * kForward;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // The root makes growth quick at first: size 1 and growth 3 give a size of 2 after a
        // quarter of the life, half of the way.
        const float half = particle.size * Lerp(1, growth, std::sqrt(life)) / 2;
        // A puff at the lens would blind the driver, and cost a whole screen of blending.
        const float clearance = InverseLerp(1.5f * half, 4 * half, Dot(particle.position - eye.position, ahead));
        if (clearance <= 0) continue;
        const Color color = particle.color.WithAlpha(particle.color.a * (1 - life) * clearance);
        // Only travel across the view can be seen as a streak. When there is next to none, it
        // cannot be normalised, and the particle's own roll gives the axis instead.
        const Vec3 travel = ProjectOnPlane(particle.velocity * stretch, ahead);
        const Vec3 axis = SquaredLength(travel) > 1e-8f
                              ? Normalized(travel)
                              : eye.rotation * Vec3{std::cos(particle.roll), std::sin(particle.roll), 0};
        // The streak is centred on the particle and its full length is size plus travel: 10 m/s
        // across the view with a stretch of 0.05 adds half a metre.
        const Vec3 along = axis * half + travel / 2.f, across = Cross(ahead, axis) * half;
        const Vec3 at = particle.position + kUp * (standing ? 0.6f * half : 0);
        if (!texture) {
            AddRound(triangles, at, along, across, color);
            continue;
        }
        AddQuad(triangles, {{at - along - across, {0, 0}, color},
                            {at + along - across, {1, 0}, color},
                            {at + along + across, {1, 1}, color},
                            {at - along + across, {0, 1}, color}});
    }
}

}  // namespace platform
