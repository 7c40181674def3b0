/*
 * Adds 2 coins every second after a three-second delay, and shows the total.
 */
#include "garage/wallet/drift_coins.h"

#include "platform/ui/text.h"

void coin::Start() {
    InvokeRepeating([this] { currentPoints->SetText(fmt::format("{} TL", currentDriftCoins += 2)); }, 3, 1);
}
