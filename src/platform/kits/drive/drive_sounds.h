#pragma once

#include "platform/audio/audio_source.h"
#include "platform/kits/drive/drivetrain.h"

namespace platform {

/// What a car of either kit sounds like. It sits on the vehicle's root, where the collisions arrive.
class DriveSounds : public Component {
public:
    struct SurfaceClips {
        AudioClipPtr roll, slide;
    };

    Ref<Drivetrain> drivetrain;
    std::array<Ref<AudioSource>, 3> engineBands;  ///< loops for low, middle and high revs
    float loopRpm = 1;                            ///< what they stand for at pitch 1
    Ref<AudioSource> roll, slide, wind, turbo, boost, horn, shots;
    std::vector<SurfaceClips> surfaces;  ///< by Footing::surface
    AudioClipPtr start, stop, shift;
    std::array<AudioClipPtr, 3> impacts;  ///< light to heavy

    /// Starts the sounds.
    void SesBaslat() { sounding = true; }

private:
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void PlayEngine();
    void PlayTyres();
    void PlayChanges();

    bool sounding = false;
    bool wasRunning = true, wasShifting = false;
    float load = 0;
};

}  // namespace platform
