/*
 * Both cars of the pair get the older synchronising component, and two of its calls are relayed
 * from the owner's car to the replica and recorded by name. The test then advances the clock,
 * counts the recorded calls and looks at the replica's spoiler and plate.
 */
#include "online/sync/legacy_sync.h"

#include "garage/parts/part_slots.h"
#include "online/room_pair.h"
#include "paint/car_texts.h"
#include "platform/store/preferences.h"

namespace {

class LegacySync : public RoomPair {
protected:
    LegacySync() {
        Pair(0);
        vehicle->Add<tempra_carmodification>();
        replica->Add<tempra_carmodification>();
        RelayCall("SyncSelectedSpoilerID", &tempra_carmodification::SyncPart<2>);
        RelayCall("SyncPlaka", &tempra_carmodification::SyncPlaka);
    }
    int Count(std::string_view call) const { return static_cast<int>(std::ranges::count(heard, call)); }
};

TEST_F(LegacySync, EveryTwentySecondsTheOwnerSendsItsPartsAndTextsAndACopyShowsOnlyTheSentVariant) {
    Run(1.5f);  // the texts are loaded 2 s after the car starts
    Prefs().SetInt("0SpoilerID", 2);
    Own<Plaka>()->text = "06 ABC 06";
    // The copy starts on another variant, so reading 2 later proves that variant 1 was switched
    // off and not merely joined by 2.
    Copy<Yeni_Modifiye>()->Fit(ItemType::Spoiler, 1);
    // The test's clock stands at 18.5 s after this run, at 19.5 s after the next and at 39 s at
    // the end, so the counts 0, 1 and 2 bracket both sendings.
    Run(17);
    EXPECT_EQ(Count("SyncPlaka"), 0);
    Run(1);
    EXPECT_EQ(Count("SyncPlaka"), 1);
    EXPECT_EQ(Count("SyncSelectedSpoilerID"), 1);
    EXPECT_EQ(Copy<Yeni_Modifiye>()->slots[ItemType::Spoiler].Shown(), 2);
    EXPECT_EQ(Copy<Plaka>()->text, "06 ABC 06");
    Run(19.5f);
    EXPECT_EQ(Count("SyncPlaka"), 2);
}

}  // namespace
