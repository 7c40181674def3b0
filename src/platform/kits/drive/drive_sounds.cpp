/*
 * Sets the volume and pitch of looping sources from the drivetrain each frame, and fires single
 * shots for the engine's start and stop, gear changes and impacts. None of this happens until
 * SesBaslat is called. The loops go through Hold, so their volume glides and they stop once
 * silent.
 */
#include "platform/kits/drive/drive_sounds.h"

#include "platform/physics/collision.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

/// Glides a loop to a volume, and plays it only while it can be heard.
void Hold(AudioSource& loop, float volume, float pitch = 1) {
    loop.volume = MoveTowards(loop.volume, volume, 8 * Time().delta);
    loop.pitch = pitch;
    if (loop.volume == 0)
        loop.Stop();
    else if (!loop.IsPlaying())
        loop.Play();
}

}  // namespace

void DriveSounds::Update() {
    if (!sounding) return;
    PlayEngine();
    PlayTyres();
    PlayChanges();
    const float rush = InverseLerp(12, 75, drivetrain->ForwardSpeed());
    Hold(*wind, rush * 0.7f, 0.6f + rush * 0.7f);
    Hold(*horn, drivetrain->command.horn * 0.8f);
}

void DriveSounds::PlayEngine() {
    const Motor& engine = drivetrain->engine;
    load =
        MoveTowards(load, drivetrain->transmission.IsShifting() ? 0 : drivetrain->command.throttle, 6 * Time().delta);
    // 0 at idle, 1 halfway, 2 at the redline. At 0.5 the first two loops each get sqrt(0.5) = 0.71
    // of the loudness, which keeps their joint power even across the blend.
    const float band = 2 * InverseLerp(engine.idle, engine.redline, engine.rpm);
    const float loudness = Lerp(0.45f, 0.8f, load) * InverseLerp(0.4f * engine.idle, engine.idle, engine.rpm);
    for (int i = 0; i < std::ssize(engineBands); ++i)
        Hold(*engineBands[i], loudness * std::sqrt(Clamp01(1 - std::abs(band - i))), engine.rpm / loopRpm);
    Hold(*turbo, engine.turbo > 0 ? engine.turboPressure * 0.2f : 0, 0.6f + engine.turboPressure * 0.7f);
    Hold(*boost, engine.boosting * 0.6f);
}

void DriveSounds::PlayTyres() {
    // Being on the ground adds 1 to a wheel's skid here, so the choice leans towards wheels that
    // touch.
    const RoadWheel& loudest = **std::ranges::max_element(drivetrain->wheels, {}, [](const Ref<RoadWheel>& wheel) {
        return wheel->Skid() + wheel->WheelCollider->IsGrounded();
    });
    const SurfaceClips& clips = surfaces[loudest.GetFooting().surface];
    const float pace = loudest.WheelCollider->IsGrounded() * InverseLerp(0, 35, std::abs(drivetrain->ForwardSpeed()));
    roll->clip = clips.roll;
    slide->clip = clips.slide;
    Hold(*roll, pace * 0.45f, 0.7f + pace * 0.6f);
    Hold(*slide, loudest.Skid() * 0.6f, 0.9f + loudest.Skid() * 0.2f);
}

void DriveSounds::PlayChanges() {
    const bool running = drivetrain->engine.running, shifting = drivetrain->transmission.IsShifting();
    // wasRunning begins as true, so an engine that already runs makes no start sound at the first
    // update.
    if (std::exchange(wasRunning, running) != running) shots->PlayOneShot(running ? start : stop);
    if (!std::exchange(wasShifting, shifting) && shifting) shots->PlayOneShot(shift, 0.4f);
}

void DriveSounds::OnCollisionEnter(const Collision& collision) {
    if (!sounding || collision.contacts.empty()) return;
    const float speed = std::abs(Dot(collision.relativeVelocity, collision.contacts[0].normal));
    // The two tests add up to the index: 8 m/s gives clip 1 at volume 0.65.
    if (speed > 1) shots->PlayOneShot(impacts[(speed > 5) + (speed > 12)], Lerp(0.3f, 1, speed / 16));
}

}  // namespace platform
