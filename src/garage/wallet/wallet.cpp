/*
 * Loads the balance, then saves and redraws it on each change, all through ChangeMoney and
 * ParayiKaydet.
 */
#include "garage/wallet/wallet.h"

#include "garage/wallet/drift_coins.h"
#include "platform/audio/audio_source.h"
#include "platform/core/number_format.h"
#include "platform/kits/solvar_prefs.h"
#include "platform/store/preferences.h"
#include "platform/ui/text.h"

namespace {

constexpr int kStartGift = 5000;
constexpr std::string_view kGiftGivenKey = "verdi";

}  // namespace

void T_Money::Start() {
    totalMoney = Prefs().GetInt(totalMoneyKey);
    audioSource = Owner().Get<AudioSource>();
    // The flag makes the gift a one-time one: a player who later spends down to 0 gets nothing.
    if (totalMoney == 0 && !Solvar_PrefsX::GetBool(kGiftGivenKey)) {
        ChangeMoney(kStartGift);
        Solvar_PrefsX::SetBool(kGiftGivenKey, true);
    }
    UpdateDisplay();
    InvokeRepeating([this] { InvokeUpdate(); }, 1, 0.5f);
}

void T_Money::InvokeUpdate() {
    // paraEkle banks this copy, which is refreshed twice a second.
    if (coin) value = coin->currentDriftCoins;
}

void T_Money::ChangeMoney(int amount) {
    using Limits = std::numeric_limits<int>;
    // Adding in 64 bits keeps the sum from overflowing before it is clamped: 2147483647 + 1 stays
    // at 2147483647.
    totalMoney =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{totalMoney} + amount, Limits::min(), Limits::max()));
    ParayiKaydet();
}

void T_Money::ParayiKaydet() {
    Prefs().SetInt(totalMoneyKey, totalMoney);
    Prefs().Save();
    UpdateDisplay();
}

void T_Money::UpdateDisplay() {
    // Only balances from 2 up are grouped; 0, 1 and negative ones are printed plainly.
    totalMoneyText->SetText((totalMoney >= 2 ? FormatGrouped(totalMoney) : std::to_string(totalMoney)) + " TL");
}

void T_Money::PlayAudio(int id) { audioSource->PlayOneShot(id == 0 ? buyClip : errorClip); }
