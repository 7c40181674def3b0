#include "garage/shop/shop.h"

#include "garage/showroom/showroom.h"
#include "garage/wallet/wallet.h"
#include "platform/audio/audio_source.h"
#include "platform/store/preferences.h"

bool OwnsPart(int carID, ItemType type, int variant) { return Prefs().GetInt(LockKey(carID, type, variant)) == kOwned; }

void T_Shop::Awake() { tMoney = FindComponent<T_Money>(); }

void T_Shop::Update() { carID = vehicleselect->ID; }

void T_Shop::BuyItem() {
    const Shelf& shelf = shelves[itemType];
    if (itemID < 0 || itemID >= std::ssize(shelf.prices)) return tMoney->PlayAudio(1);
    if (tMoney->totalMoney < shelf.prices[itemID]) return Refuse();

    tMoney->ChangeMoney(-shelf.prices[itemID]);
    Prefs().SetInt(LockKey(carID, itemType, itemID), kOwned);
    Prefs().SetInt(IdKey(carID, itemType), itemID);
    SetActive({shelf.locks[itemID]}, false);
    tMoney->PlayAudio(0);
    boxSound->Play();
    ShowWindow(false);
    Bought.SafeInvoke();
}

void T_Shop::Refuse() {
    tMoney->PlayAudio(1);
    tMoney->showOfferWindow->SetActive(true);
    ShowWindow(true);
}
