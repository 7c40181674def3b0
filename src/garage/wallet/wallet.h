#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/prelude.h"

namespace platform {
class AudioSource;
class Text;
}  // namespace platform
class coin;

/// The player's wallet. Each scene has its own, and all share one stored balance, which may be negative.
class T_Money : public Component {
public:
    int totalMoney = 4000;  ///< the stored balance, from the first frame on
    std::string totalMoneyKey = "TotalMoney";
    Ref<Text> totalMoneyText;
    Ref<Object> showOfferWindow;  ///< for the shop to show when the balance is short
    AudioClipPtr buyClip, errorClip;
    Ref<::coin> coin;  ///< optional

    int GetMoney() const { return totalMoney; }
    /// Adds a signed amount, stopping at the limits of an int, and shows and stores the balance.
    void ChangeMoney(int value);
    /// The same as ChangeMoney: it adds.
    void SetMoney(int value) { ChangeMoney(value); }
    /// "Add money": banks the drift coins.
    void paraEkle() { ChangeMoney(value); }
    /// "Save the money": shows and stores the balance.
    void ParayiKaydet();
    void UpdateDisplay();
    /// 0 for a purchase, anything else for a refusal.
    void PlayAudio(int id);

private:
    void Start() override;
    void InvokeUpdate();

    Ref<AudioSource> audioSource;
    int value = 0;  ///< the drift coins, as last seen
};
