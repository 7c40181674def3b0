#pragma once

#include "platform/prelude.h"
#include "platform/services/ads.h"

namespace platform {
class Button;
}
class T_Money;
class VehicleSelect;
class sahnege;

/// Keeps a rewarded ad loaded, and makes four offers for watching it. Each pays once: when the ad has been watched or,
/// if none can be shown, at the end of a countdown. A map's instance needs only `ads`, for the ad at a job's start.
class VexmoAdsScript : public Component {
public:
    static inline Ref<VexmoAdsScript> reklamInstance;  ///< the one that started last

    Ref<AdService> ads;                                     ///< on the same object, so that its callbacks end with this
    Ref<Button> carReklam_Button, Single_carReklam_Button;  ///< the online and single-player ticket offers
    Ref<sahnege> sahne_Gecme;
    Ref<T_Money> t_Money;
    Ref<VehicleSelect> vehicleSelect;
    Ref<Object> aracReklamPanel;  ///< the countdown of the money and car offers
    Ref<Text> aracGeriSayim;
    Ref<Object> carReklamPanel;  ///< the countdown of the ticket offers
    Ref<Text> cardGeriSayim;

    /// "Give a card": the offer of two online tickets.
    void cardVer() { Offer(&VexmoAdsScript::onlineCard); }
    /// The offer of two single-player tickets.
    void SinglecardVer() { Offer(&VexmoAdsScript::singleCard); }
    /// "Give the ad money": the offer of 5000.
    void Reklam_ParasiVer() { Offer(&VexmoAdsScript::reklamParasi); }
    /// "Buy the car": the offer of the car on show.
    void arabaSatinAl() { Offer(&VexmoAdsScript::araba); }
    /// Shows the ad for no reward.
    void ShowRewardedAd();
    void LoadRewardedAd();

private:
    using Flag = bool VexmoAdsScript::*;

    void Start() override;
    void OnConsentInfoUpdated(const AdError& error);
    void RegisterEventHandlers(RewardedAd& ad);
    void OnAdClosed();

    void Offer(Flag reward);
    /// Pays a reward that is still due.
    void Grant(Flag reward);
    /// "Countdown": of the money and car offers.
    Routine GeriSayim();
    /// "Card countdown": of the ticket offers.
    Routine CardGeriSayim();
    Routine CountDown(Ref<Object> panel, Ref<Text> label, Flag first, Flag second);

    std::string _adRewardedUnitId;
    RewardedAdPtr rewardedAd;
    Task prizeCountdown, ticketCountdown;
    bool reklamParasi = false, araba = false, singleCard = false, onlineCard = false;  ///< the rewards that are due
};
