#pragma once

#include "platform/prelude.h"

class VexmoAdsScript;

namespace content {

struct Garage;

/// The scene's ads component, with the screen that shows its ads over everything else.
Ref<VexmoAdsScript> AddAds();
/// The garage's ads, with the four offers, their countdowns and the consent form. It comes after the other screens.
void AddOffers(const Garage& garage);

}  // namespace content
