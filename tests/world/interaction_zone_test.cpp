/*
 * Checks that the zone switches the character's controller off at once and on again two seconds
 * later.
 */
#include "world/driver/interaction_zone.h"

#include "support/engine_test.h"
#include "world/driver/walker.h"

namespace {

using InteractionZone = EngineTest;

TEST_F(InteractionZone, HoldsTheCharacterStillForTwoSeconds) {
    const Ref<Karakter_Denetleyici> zone = Object::Create("Zone")->Add<Karakter_Denetleyici>();
    const Ref<Object> walker = Object::Create("Walker");
    // The walker is inactive, so its controller does not run and just its enabled flag is read.
    walker->SetActive(false);
    zone->controll = walker->Add<ThirdPersonController>();
    zone->controllAcici();
    EXPECT_FALSE(zone->controll->Enabled());
    Run(1.9f);
    EXPECT_FALSE(zone->controll->Enabled());
    Run(0.2f);
    EXPECT_TRUE(zone->controll->Enabled());
}

}  // namespace
