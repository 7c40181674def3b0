/*
 * Shows one ad at a time over the game and gives its reward once it has run out. Show chooses
 * between video, picture and own card and starts Play, which counts the unscaled time frame by
 * frame, then rewards and closes. An earlier Close stops that routine, so no reward is given.
 */
#include <system_error>

#include "platform/core/number_format.h"
#include "platform/scene/engine.h"
#include "platform/services/ads.h"
#include "platform/services/video_player.h"
#include "platform/store/files.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace platform {
namespace {

constexpr float kStillSeconds = 5;
constexpr float kLongestVideo = 120;  ///< seconds; one that stalls or never ends counts as watched by then

}  // namespace

void AdScreen::Show(RewardedAdPtr ad, RewardedAd::Reward reward) {
    if (current) return;
    // Marked before the video is tried, so an ad that fails to open is used up as well.
    if (std::exchange(ad->shown, true)) return ad->FailedToOpen.SafeInvoke("The ad has been shown already");
    if (!ad->video.empty() && !OpenVideo(ad->video)) return ad->FailedToOpen.SafeInvoke("The video cannot be played");
    current = ad;
    picture->texture = player ? player->GetTexture() : ad->picture;
    // An ad with neither video nor picture leaves the texture null, which brings up the own card.
    ownCard->SetActive(!picture->texture);
    timer->SetActive(!player);
    cover->SetActive(true);
    // Started before the events are raised, so that a handler which closes the ad has a routine to
    // stop.
    StartRoutine(Play(std::move(reward)));
    ad->Opened.SafeInvoke();
    ad->ImpressionRecorded.SafeInvoke();
}

bool AdScreen::OpenVideo(const std::string& bytes) {
    const std::string path = PlayerFile("ad.video");
    try {
        WriteFileWhole(path, bytes);
    } catch (const std::system_error&) {
        return false;
    }
    player = Owner().AddChild("Video")->Add<VideoPlayer>();
    player->largestSide = 1280;
    if (player->Open(path))
        player->SetPlaying(true);
    else
        player->Owner().DestroyNow();
    // On failure the owner has been destroyed, which leaves `player` empty.
    return static_cast<bool>(player);
}

Routine AdScreen::Play(RewardedAd::Reward reward) {
    const float length = player ? kLongestVideo : kStillSeconds;
    for (float watched = 0; watched < length && !(player && player->HasEnded()); watched += Time().unscaledDelta) {
        // After 1.2 of 5 seconds the bar stands at 0.24 and the text, rounded up from 3.8, says 4.
        progress->fillAmount = watched / length;
        secondsLeft->SetText(FormatFixed(std::ceil(length - watched), 0));
        FitPicture();
        co_await NextFrame{};
    }
    // The reward comes first, since Close stops this very routine.
    reward(1, "reward");
    Close();
}

void AdScreen::FitPicture() {
    if (!picture->texture) return;
    const Vec2 shape(picture->texture->Width(), picture->texture->Height());
    const Vec2 room = cover->Get<UiRect>()->Size() / shape;
    // The smaller ratio keeps the whole picture in view: 1000 by 500 in a cover of 500 by 500
    // gives 0.5 and 1, so it becomes 500 by 250.
    picture->Owner().Get<UiRect>()->SetSize(shape * std::min(room.x, room.y));
}

void AdScreen::Click() {
    if (current) current->Clicked.SafeInvoke();
}

void AdScreen::Close() {
    if (!current) return;
    cover->SetActive(false);
    picture->texture = nullptr;
    if (player) player->Owner().DestroyNow();
    std::exchange(current, nullptr)->Closed.SafeInvoke();
    StopAllRoutines();
}

}  // namespace platform
