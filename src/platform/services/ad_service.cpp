/*
 * Fetches ads from the configured address and keeps the player's consent in the preferences. Load
 * starts a download that replaces the previous one; ReadAd then sorts the reply into video or
 * picture. Answers known at once are still put off through Invoke, so no caller is called back
 * from within its own call.
 */
#include <fmt/core.h>

#include "platform/services/ads.h"
#include "platform/services/browser.h"
#include "platform/services/web_request.h"
#include "platform/store/config.h"
#include "platform/store/preferences.h"

namespace platform {
namespace {

constexpr std::string_view kConsentKey = "personalisedAds";
constexpr int kLargestPicture = 2048;

std::string ServiceAddress() { return Config()["ads"]["address"].String(); }

std::string RequestAddress(std::string_view unit) {
    const std::string service = ServiceAddress();
    // An address that already has a query is continued with `&` instead of opening a second one.
    const char joint = service.find('?') == service.npos ? '?' : '&';
    return AddressUnder(fmt::format("{}{}personalised={}&unit=", service, joint, Prefs().GetInt(kConsentKey)), unit);
}

/// The decoder also knows playlists, with which a stranger's file could make it read others.
bool IsVideo(std::string_view bytes) {
    // The length test comes first because `substr(4, 4)` throws on fewer than four bytes. An MP4
    // has its box size before "ftyp".
    return bytes.size() > 8 && (bytes.substr(4, 4) == "ftyp" || bytes.starts_with("\x1A\x45\xDF\xA3"));
}

RewardedAdPtr ReadAd(WebRequest& request) {
    const auto ad = std::make_shared<RewardedAd>();
    if (request.Error().empty() && IsVideo(request.Body()))
        ad->video = request.Body();
    else if (std::optional<Bitmap> picture = request.Picture(kLargestPicture))
        ad->picture = MakeTexture(std::move(*picture), kFlatPicture);
    // A request with an error gives no ad, whatever was read from it.
    return request.Error().empty() ? ad : nullptr;
}

}  // namespace

void AdService::UpdateConsentInfo(Finished done) {
    const std::string address = ServiceAddress();
    const AdError error = address.empty() || IsWebAddress(address) ? AdError{} : "The ad address is not a web address";
    // Only the form of the address is checked; nothing is sent.
    Invoke([done, error] { done(error); }, 0);
}

void AdService::ShowConsentFormIfRequired(Finished done) {
    // Without a service there is nothing to consent to, and a stored answer, yes or no, is not
    // asked for again.
    if (ServiceAddress().empty() || Prefs().HasKey(kConsentKey)) {
        Invoke([done] { done({}); }, 0);
        return;
    }
    answered = std::move(done);
    consentForm->SetActive(true);
}

void AdService::AnswerConsent(bool personalised) {
    Prefs().SetInt(kConsentKey, personalised);
    Prefs().Save();
    consentForm->SetActive(false);
    // Emptied before the call, so that the callback may ask for the form again and leave a new one
    // here.
    if (answered) std::exchange(answered, {})({});
}

void AdService::Load(std::string unit, Loaded done) {
    // The callback of a load stopped here does not come.
    loading.Stop();
    loading = ServiceAddress().empty() ? Invoke([done] { done(std::make_shared<RewardedAd>(), {}); }, 0)
                                       : StartRoutine(Download(std::move(unit), std::move(done)));
}

Routine AdService::Download(std::string unit, Loaded done) {
    WebRequest request(RequestAddress(unit));
    // Waits a frame even if the request ends at once, which keeps `done` out of the call to Load.
    co_await NextFrame{};
    while (!request.Done()) co_await NextFrame{};
    const RewardedAdPtr ad = ReadAd(request);
    done(ad, ad ? AdError{} : request.Error());
}

}  // namespace platform
