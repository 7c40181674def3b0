/*
 * Keeps a rewarded ad loaded and tracks four offers, each by a flag that says its reward is due.
 * Offer sets the flag, starts a countdown and shows the ad if it can. The ad's reward callback and
 * the end of the countdown both lead to Grant, which pays only while the flag stands. Closing the
 * ad clears the flags, stops the countdowns and loads the next ad, so the reward callback has to
 * come before it to pay.
 */
#include "shell/ad_offers.h"

#include "garage/parts/item_type.h"
#include "garage/showroom/showroom.h"
#include "garage/wallet/wallet.h"
#include "platform/store/config.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "shell/main_menu.h"

namespace {

constexpr int kCountdownSeconds = 40, kTickets = 2, kMoney = 5000;

void LogIfAny(const AdError& error) {
    if (error) LogError("{}", *error);
}

// Sets the count to two instead of adding two, and keeps the stored value, the menu's count and
// its display in step.
void RefillTickets(sahnege& menu, int& count, std::string_view key) {
    Prefs().SetInt(key, count = kTickets);
    menu.cardGuncelle();
}

void GiveShownCar(VehicleSelect& showroom) {
    Prefs().SetInt(CarKey(showroom.ID), kOwned);
    showroom.Lock->SetActive(true);
    showroom.Buy->SetActive(false);
    LogInfo("ARABAYI ALDIK");
}

}  // namespace

void VexmoAdsScript::Start() {
    _adRewardedUnitId = Config()["ads"]["rewarded_unit"].String();
    ads->Initialize([this] {
        LogInfo("Ads initialized");
        LoadRewardedAd();
    });
    if (Single_carReklam_Button) Single_carReklam_Button->onClick.Subscribe(this, &VexmoAdsScript::SinglecardVer);
    // The consent request hangs on this button too, so an instance without it makes none.
    if (carReklam_Button) {
        carReklam_Button->onClick.Subscribe(this, &VexmoAdsScript::cardVer);
        ads->UpdateConsentInfo([this](AdError error) { OnConsentInfoUpdated(error); });
    }
    reklamInstance = this;
}

void VexmoAdsScript::OnConsentInfoUpdated(const AdError& error) {
    error ? LogIfAny(error) : ads->ShowConsentFormIfRequired(LogIfAny);
}

void VexmoAdsScript::LoadRewardedAd() {
    LogInfo("Loading the rewarded ad.");
    // Until the new ad arrives Offer finds none, and its countdown alone pays.
    rewardedAd = nullptr;
    ads->Load(_adRewardedUnitId, [this](RewardedAdPtr ad, AdError error) {
        if (!ad) return LogError("Rewarded ad failed to load with error: {}", error.value_or(""));
        LogInfo("Rewarded ad loaded successfully.");
        rewardedAd = ad;
        // The handlers belong to one ad object, so they are attached again after each load.
        RegisterEventHandlers(*ad);
    });
}

void VexmoAdsScript::RegisterEventHandlers(RewardedAd& ad) {
    ad.Paid.Subscribe(this, [](auto value, auto currency) { LogInfo("Rewarded ad paid {} {}.", value, currency); });
    ad.ImpressionRecorded.Subscribe(this, [] { LogInfo("Rewarded ad recorded an impression."); });
    ad.Clicked.Subscribe(this, [] { LogInfo("Rewarded ad was clicked."); });
    ad.Opened.Subscribe(this, [] { LogInfo("Rewarded ad full screen content opened."); });
    ad.Closed.Subscribe(this, &VexmoAdsScript::OnAdClosed);
    // Clears no flag, so the countdown that Offer started still pays the reward.
    ad.FailedToOpen.Subscribe(this, [this](std::string_view error) {
        LogError("Rewarded ad failed to open full screen content with error : {}", error);
        LoadRewardedAd();
    });
}

void VexmoAdsScript::OnAdClosed() {
    reklamParasi = araba = singleCard = onlineCard = false;
    LogInfo("Rewarded Ad full screen content closed.");
    LoadRewardedAd();
    // A stopped countdown never reaches the line that hides its panel, so both panels are hidden
    // here.
    StopAllRoutines();
    SetActive({aracReklamPanel, carReklamPanel}, false);
}

void VexmoAdsScript::ShowRewardedAd() {
    // Showing the ad this way sets no flag, so nothing is granted.
    if (!rewardedAd) return LogError("Rewarded ad is not loaded yet.");
    ads->screen->Show(rewardedAd, [](double amount, auto type) { LogInfo("User rewarded with {} {}.", amount, type); });
}

void VexmoAdsScript::Offer(Flag reward) {
    this->*reward = true;
    const bool tickets = reward == &VexmoAdsScript::singleCard || reward == &VexmoAdsScript::onlineCard;
    Task& countdown = tickets ? ticketCountdown : prizeCountdown;
    // Two routines must not write to the same label. The flag of an earlier offer in the pair
    // stays set: if the car is asked for while the money counts down, the count starts again from
    // 40 and its end pays both.
    countdown.Stop();
    countdown = StartRoutine(tickets ? CardGeriSayim() : GeriSayim());
    if (rewardedAd && rewardedAd->CanShow())
        ads->screen->Show(rewardedAd, [this, reward](double, auto) { Grant(reward); });
}

void VexmoAdsScript::Grant(Flag reward) {
    // Reads and clears the flag in one step, so whichever of ad and countdown comes second returns
    // here.
    if (!std::exchange(this->*reward, false)) return;
    if (reward == &VexmoAdsScript::onlineCard) RefillTickets(*sahne_Gecme, sahne_Gecme->carCount, kOnlineTicketsKey);
    if (reward == &VexmoAdsScript::singleCard)
        RefillTickets(*sahne_Gecme, sahne_Gecme->Single_carCount, kSingleTicketsKey);
    if (reward == &VexmoAdsScript::reklamParasi) t_Money->SetMoney(kMoney);
    if (reward == &VexmoAdsScript::araba) GiveShownCar(*vehicleSelect);
    t_Money->PlayAudio(0);
}

Routine VexmoAdsScript::GeriSayim() {
    return CountDown(aracReklamPanel, aracGeriSayim, &VexmoAdsScript::reklamParasi, &VexmoAdsScript::araba);
}

Routine VexmoAdsScript::CardGeriSayim() {
    return CountDown(carReklamPanel, cardGeriSayim, &VexmoAdsScript::singleCard, &VexmoAdsScript::onlineCard);
}

// Shows 40 down to 1 for a second each, then pays. Both flags of the pair are tried, and Grant
// passes over one that is not set.
Routine VexmoAdsScript::CountDown(Ref<Object> panel, Ref<Text> label, Flag first, Flag second) {
    panel->SetActive(true);
    for (int left = kCountdownSeconds; left > 0; --left) {
        label->SetText(std::to_string(left));
        co_await Seconds{1};
    }
    label->SetText("0");
    panel->SetActive(false);
    Grant(first);
    Grant(second);
}
