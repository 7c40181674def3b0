/*
 * Creates the wallet on a separate object with its own audio source and gives it the chip's label
 * to write to, so hiding the chip leaves the wallet active.
 */
#include "content/screens/wallet_chip.h"

#include "content/sounds/sounds.h"
#include "garage/wallet/wallet.h"
#include "platform/audio/audio_source.h"

namespace content {

Ref<T_Money> AddWallet(View<> parent) {
    const Ref<T_Money> wallet = Object::Create("Wallet")->Add<T_Money>();
    wallet->Owner().Add<AudioSource>();
    wallet->totalMoneyText = AddChip(parent, "", "payments", theme::kGood).label.Named("totalMoneyText");
    wallet->buyClip = Clip("shop_buy");
    wallet->errorClip = Clip("shop_error");
    return wallet;
}

}  // namespace content
