/*
 * Opens a video that the player picks and shows it on the screen in the player's vehicle.
 * MusicSelector waits for the picker in a routine, then hands the path to MusicManager, which
 * keeps the playing state.
 */
#include "world/hud/media_player.h"

#include "platform/kits/solvar_scene_manager.h"
#include "platform/services/file_picker.h"
#include "platform/services/video_player.h"
#include "platform/ui/image.h"
#include "world/driver/car_player.h"

void MusicManager::Start() {
    if (!videoPlayer) videoPlayer = Owner().Add<VideoPlayer>();
}

void MusicManager::PlaySelectedVideo(const std::string& filePath) {
    isPlaying = videoPlayer->Open(filePath);
    if (!isPlaying) return;
    const Ref<Car_Player> carplayer = sceneManager->OnPlayerVehicle<Car_Player>();
    // Without a vehicle or a cabin screen the picture is not assigned, but the video plays all the
    // same.
    if (carplayer && carplayer->Youtube_RawImage) carplayer->Youtube_RawImage->texture = videoPlayer->GetTexture();
    videoPlayer->SetPlaying(true);
}

// The assignment inside the call flips the flag and passes on its new value.
void MusicManager::TogglePlayPause() { videoPlayer->SetPlaying(isPlaying = !isPlaying); }
void MusicManager::SetVolume(float volume) { videoPlayer->SetVolume(volume); }

void MusicSelector::OnButtonPress() {
    // Presses while a picker is still open are ignored.
    if (!picking.Running()) picking = StartRoutine(Pick());
}

Routine MusicSelector::Pick() {
    FilePicker picker("video/*");
    while (picker.Poll() == FilePicker::State::Open) co_await NextFrame{};
    if (picker.Poll() == FilePicker::State::Picked) musicManager->PlaySelectedVideo(picker.Path());
    if (picker.Poll() == FilePicker::State::Cancelled) LogInfo("Operation cancelled");
    if (picker.Poll() == FilePicker::State::Denied) LogError("Permission denied");
}
