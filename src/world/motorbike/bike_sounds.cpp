/*
 * Turns the motorbike's state into sound and particles. The three engine sources are faded against
 * each other by the revs, the boost drives the nitro sound and two flames, and the tyres play the
 * clips of the ground they touch. SoundTyre creates an effect object on first use, settles its
 * clip and volume, then hands it to RaiseDust, which reads that result. Volumes are mostly eased
 * from their last value, so the audio sources themselves carry state between calls.
 */
#include "platform/audio/audio_source.h"
#include "platform/net/network_view.h"
#include "platform/physics/collider.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/particle_system.h"
#include "platform/scene/loading.h"
#include "world/motorbike/bike_control.h"

namespace {

constexpr float kFlameRate = 120, kDustRate = 60;  // particles a second

// Goes a tenth of the remaining way per call, whatever the frame time: from 0 towards 0.4 it gives
// 0.04, then 0.076. The clamp matters for targets below 0, which SoundEngine passes once the pitch
// exceeds 1.8.
void Fade(AudioSource& source, float volume) { source.volume = Clamp01(Lerp(source.volume, volume, 0.1f)); }

// Play is called only on a stopped source, so calling this repeatedly does not restart the clip.
void KeepPlaying(AudioSource& source, float volume) {
    source.volume = volume;
    if (!source.IsPlaying()) source.Play();
}

}  // namespace

void BikeControl::OnCollisionEnter(const Collision&) {
    if (bikeSounds.lowCrash) bikeSounds.lowCrash->Play();
}

// With the default settings 700 rpm gives revs of 0 and 4000 gives 1, so 2350 rpm makes 0.5 and a
// pitch of 1.7. shiftUpRPM must differ from idleRPM, or the division has no meaning.
void BikeControl::SoundEngine() {
    AudioSource &idle = *bikeSounds.IdleEngine, &low = *bikeSounds.LowEngine, &high = *bikeSounds.HighEngine;
    const bool hushed = The<Rooms>().InRoom() && Owner().Get<NetworkView>()->IsMine();
    const float revs = (motorRPM - bikeSetting.idleRPM) / (bikeSetting.shiftUpRPM - bikeSetting.idleRPM);
    const float pitch = Clamp(revs + 1.2f, 1, 10);
    shiftTime = MoveTowards(shiftTime, 0, 0.1f);
    // Clamp returns exactly 1 at its lower bound, so the comparison holds: with the defaults, at
    // 40 rpm or less.
    if (pitch == 1 || currentGear == 0) {
        Fade(idle, hushed ? 0.12f : 0.4f);
        low.volume = 0.01f;
        high.volume = 0;
        return;
    }
    // PitchDelay is the pitch of the last call that got past the idle branch. A shiftTime above 0
    // holds the high engine back until it has run down by 0.1 a call.
    const bool rising = (pitch > PitchDelay || accel > 0) && shiftTime == 0;
    Fade(idle, 1.8f - pitch);
    Fade(low, rising ? 0 : hushed ? 0.05f : 0.12f);
    Fade(high, !rising ? 0 : hushed ? 0.05f : 0.5f);
    high.pitch = Lerp(high.pitch, Clamp(revs + 1, 1, 2), Time().delta);
    low.pitch = 1;
    PitchDelay = pitch;
}

void BikeControl::SoundBoost() {
    AudioSource& nitro = *bikeSounds.nitro;
    const float volume = MoveTowards(nitro.volume, shifting ? 0.6f : 0, 2 * Time().delta);
    KeepPlaying(nitro, volume);
    // Must follow KeepPlaying, which starts a stopped source even at volume 0. MoveTowards lands
    // exactly on its target, so the test for 0 is met.
    if (volume == 0) nitro.Stop();
    for (const Ref<ParticleSystem>& flame : {bikeParticles.shiftParticle1, bikeParticles.shiftParticle2}) {
        if (!flame) continue;
        flame->rate = Lerp(flame->rate, shifting ? kFlameRate : 0, Time().delta * 10);
        if (shifting && !flame->IsPlaying()) flame->Play();
    }
}

void BikeControl::SoundTyre(const WheelComponent& wheel, const WheelHit& hit) {
    if (bikeParticles.brakeParticlePrefab.empty()) return;
    // The drive flag is the index, so the driven and the undriven wheel each keep an effect of
    // their own.
    Ref<Object>& effect = Particle[wheel.drive];
    if (!effect) {
        effect = The<Library>().Instantiate(bikeParticles.brakeParticlePrefab, {wheel.wheel->Position()});
        effect->name = "WheelParticle";
        effect->SetParent(&Owner());
        effect->Add<AudioSource>(AudioSettings{.volume = 0, .spatialBlend = 1});
    }
    AudioSource& tyre = *effect->Get<AudioSource>();
    const auto skidding = [&](float limit) { return (brake || std::abs(hit.sidewaysSlip) > limit) && speed > 1; };
    bool rollingIsHeard = false;
    const HitGround* under = nullptr;
    // The loop runs to the end, so of two entries with the same tag the later one decides.
    for (const HitGround& surface : bikeSetting.hitGround) {
        if (!hit.collider || hit.collider->Owner().tag != surface.tag) continue;
        under = &surface;
        rollingIsHeard = surface.grounded;
        if (skidding(0.5f))
            tyre.clip = surface.brakeSound;
        else if (!tyre.IsPlaying())
            tyre.clip = surface.groundSound;
    }
    // Rolling without the brake wins over skidding. Otherwise a sideways slip of 0.55 picks
    // brakeSound above but fades here, as being heard takes 0.6 or the brake. A skid at speed 30
    // plays at 0.5.
    if (rollingIsHeard && speed > 5 && !brake)
        KeepPlaying(tyre, 0.5f);
    else if (!skidding(0.6f))
        tyre.volume = Lerp(tyre.volume, 0, Time().delta * 10);
    else if (accel < 0 || wheel.drive)
        KeepPlaying(tyre, Clamp01(speed / 60));
    RaiseDust(*effect, tyre, under);
}

void BikeControl::RaiseDust(Object& effect, const AudioSource& tyre, const HitGround* under) {
    const Ref<ParticleSystem> dust = effect.GetInChildren<ParticleSystem>();
    if (!dust) return;
    if (under) dust->startColor = under->brakeColor;
    // A tyre at volume 0.5 throws up 30 particles a second; ground without an entry gives none.
    dust->rate = under && tyre.IsPlaying() ? kDustRate * tyre.volume : 0;
    if (dust->rate > 0 && !dust->IsPlaying()) dust->Play();
}
