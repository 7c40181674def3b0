#include "garage/shop/shop.h"

#include "garage/showroom/showroom.h"
#include "garage/wallet/wallet.h"
#include "platform/audio/audio_source.h"
#include "platform/store/preferences.h"

void T_Shop::Start() { tMoney = FindComponent<T_Money>(); }

void T_Shop::Update() { carID = vehicleselect->ID; }

void T_Shop::BuyItem() {
    if (itemID < 0 || itemID >= std::ssize(offers[itemType])) return tMoney->PlayAudio(1);
    const Offer& offer = offers[itemType][itemID];
    if (tMoney->totalMoney < offer.price) {
        tMoney->PlayAudio(1);
        return tMoney->showOfferWindow->SetActive(true);
    }
    // The wallet saves as it changes, so the part is written first and both are kept together.
    Prefs().SetInt(LockKey(carID, itemType, itemID), kOwned);
    Prefs().SetInt(IdKey(carID, itemType), itemID);
    tMoney->ChangeMoney(-offer.price);
    offer.lock->SetActive(false);
    tMoney->PlayAudio(0);
    boxSound->Play();
    ShowWindow(false);
}
