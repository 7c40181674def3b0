#pragma once

#include <optional>

#include "platform/render/texture.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"

namespace platform {

class Image;
class RawImage;
class Text;
class VideoPlayer;

/// What went wrong, if anything did.
using AdError = std::optional<std::string>;

/// A loaded ad, good for one showing. With neither a picture nor a video it is the game's own card.
struct RewardedAd {
    using Reward = std::function<void(double amount, std::string_view type)>;

    TexturePtr picture;
    std::string video;  ///< the bytes of its file
    bool shown = false;

    Event<> Opened, ImpressionRecorded, Clicked, Closed;
    Event<std::int64_t, std::string_view> Paid;  ///< the value and currency that a showing earns; ours earn nothing
    Event<std::string_view> FailedToOpen;

    bool CanShow() const { return !shown; }
};
using RewardedAdPtr = std::shared_ptr<RewardedAd>;

/// Shows an ad over the whole screen. One that runs to its end is rewarded, and then closes by itself.
class AdScreen : public Component {
public:
    Ref<Object> cover;    ///< shown with every ad
    Ref<Object> ownCard;  ///< shown with the game's own
    Ref<Object> timer;    ///< holds the next two, and is hidden for a video, whose length is not known
    Ref<Image> progress;
    Ref<Text> secondsLeft;
    Ref<RawImage> picture;

    void Show(RewardedAdPtr ad, RewardedAd::Reward reward);
    void Click();
    void Close();

private:
    bool OpenVideo(const std::string& bytes);
    Routine Play(RewardedAd::Reward reward);
    void FitPicture();

    RewardedAdPtr current;
    Ref<VideoPlayer> player;
};

/// The client of the advertising service, whose address (the setting `ads.address`) answers with a PNG or JPEG picture
/// or an MP4 or WebM video. Without an address, the game's own card serves. Callbacks come in a later frame.
class AdService : public Component {
public:
    using Loaded = std::function<void(RewardedAdPtr, AdError)>;
    using Finished = std::function<void(AdError)>;

    Ref<AdScreen> screen;
    Ref<Object> consentForm;  ///< its buttons call AnswerConsent

    void Initialize(std::function<void()> done) { Invoke(std::move(done), 0); }
    void UpdateConsentInfo(Finished done);
    /// It is required until it has been answered, and only when there is a service.
    void ShowConsentFormIfRequired(Finished done);
    void AnswerConsent(bool personalised);
    /// A newer request overrules an unfinished one.
    void Load(std::string unit, Loaded done);

private:
    Routine Download(std::string unit, Loaded done);

    Task loading;
    Finished answered;
};

}  // namespace platform
