#pragma once

#include "platform/prelude.h"

namespace platform {
class Solvar_SceneManager;
class VideoPlayer;
}  // namespace platform

/// Plays a video on the cabin screen of the player's vehicle.
class MusicManager : public Component {
public:
    Ref<Solvar_SceneManager> sceneManager;
    Ref<VideoPlayer> videoPlayer;  ///< added at the start unless set
    bool isPlaying = false;

    void PlaySelectedVideo(const std::string& filePath);
    void TogglePlayPause();
    void SetVolume(float volume);

private:
    void Start() override;
};

/// Lets the player pick the video.
class MusicSelector : public Component {
public:
    Ref<MusicManager> musicManager;

    void OnButtonPress();

private:
    Routine Pick();

    Task picking;
};
