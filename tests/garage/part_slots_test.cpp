/*
 * Preferences are filled with variant numbers, a car's part components are started by running a
 * frame, and the variant left on show is compared with the stored one. The keys are made of the
 * car's number, the part's name and "ID", so they tie a choice to one car. One component holds the
 * slots for a whole car, while the item components each look after a single part; both ways must
 * read the same keys. Switching variants at run time is tested separately for slots that show one
 * variant and for those that can show several.
 */
#include "garage/parts/part_slots.h"

#include "garage/parts/part_items.h"
#include "platform/store/preferences.h"
#include "support/engine_test.h"

namespace {

class PartSlots : public EngineTest {
protected:
    /// Three variants, all on show.
    Variants ThreeVariants() {
        Variants variants;
        for (int id = 0; id < 3; ++id) variants.Add(id, car->AddChild("Variant"));
        return variants;
    }

    // The number and the variants are set before the frame runs, because the component fits the
    // stored parts when it starts. Each slot gets three children of its own, so switching one part
    // cannot hide another's variants.
    Ref<Yeni_Modifiye> StartCar(int carID) {
        const Ref<Yeni_Modifiye> parts = car->Add<Yeni_Modifiye>();
        parts->carID = carID;
        for (const PartInfo& part : kParts) parts->slots[part.type] = ThreeVariants();
        RunFrames(1);
        return parts;
    }

    Ref<Object> car = Object::Create("Car");
};

TEST_F(PartSlots, ACarWearsWhatIsStoredForIt) {
    struct Case {
        const char* key;
        int stored;
        ItemType type;
        int shown;
    };
    // Car 7 reads only keys that begin with 7, so the spoiler stored for car 8 leaves its own at
    // the default, 0. Stored numbers outside 0 to 2, here 3 and -4, show nothing, which reads as
    // -1. The Saat1 slot puts its digit after "ID".
    const Case cases[] = {{"7SaatID1", 2, ItemType::Saat1, 2}, {"7SapkaID", 1, ItemType::şapka, 1},
                          {"7RingID", 2, ItemType::Ring, 2},   {"7RoofID", 3, ItemType::Roof, -1},
                          {"7farID", -4, ItemType::far, -1},   {"8SpoilerID", 2, ItemType::Spoiler, 0}};
    for (const Case& each : cases) Prefs().SetInt(each.key, each.stored);
    Prefs().SetInt("7IcHoparlorID", 1);
    const Ref<T_IcHoparlor> speakers = car->Add<T_IcHoparlor>();
    speakers->carID = 7;
    speakers->variants = ThreeVariants();

    const Ref<Yeni_Modifiye> parts = StartCar(7);
    for (const Case& each : cases) EXPECT_EQ(parts->slots[each.type].Shown(), each.shown) << each.key;
    EXPECT_EQ(speakers->variants.Shown(), 1);
    // A lock key joins car, part and item without separators: 0, "Saat1" and 1 give "0Saat11".
    EXPECT_EQ(LockKey(0, ItemType::Saat1, 1), "0Saat11");
}

TEST_F(PartSlots, OnlyASingleSlotSwitchesItsOtherVariantsOff) {
    const Ref<Yeni_Modifiye> parts = StartCar(0);
    parts->SetRoof(2, true);
    parts->SetRing(2, true);
    EXPECT_EQ(parts->slots[ItemType::Roof].Shown(), 2);
    // Shown gives the first variant on show. The ring slot still has 0 on beside 2, so it answers
    // 0.
    EXPECT_EQ(parts->slots[ItemType::Ring].Shown(), 0);
    // In a single slot the others go off whatever is passed, so hiding variant 1 also hides 2 and
    // nothing remains. The ring slot hides only variant 0, which uncovers 2.
    parts->SetRoof(1, false);
    parts->SetRing(0, false);
    EXPECT_EQ(parts->slots[ItemType::Roof].Shown(), -1);
    EXPECT_EQ(parts->slots[ItemType::Ring].Shown(), 2);
}

TEST_F(PartSlots, EachItemComponentFitsTheVariantUnderItsOwnKey) {
    const std::pair<Ref<PartItem>, const char*> items[] = {{car->Add<T_FrontBumper>(), "0FrontBumperID"},
                                                           {car->Add<T_RearBumper>(), "0RearBumperID"},
                                                           {car->Add<T_FrontKaput>(), "0FrontKaputID"},
                                                           {car->Add<T_FrontPanjur>(), "0FrontPanjurID"},
                                                           {car->Add<T_Roof>(), "0RoofID"},
                                                           {car->Add<T_Spoiler>(), "0SpoilerID"},
                                                           {car->Add<T_Egzoz>(), "0EgzozID"},
                                                           {car->Add<T_Koltuk>(), "0KoltukID"},
                                                           {car->Add<T_Steer>(), "0SteerID"},
                                                           {car->Add<T_Saat>(), "0SaatID"},
                                                           {car->Add<T_Teyip>(), "0TeyipID"},
                                                           {car->Add<T_ArkaHoparlor>(), "0ArkaHoparlorID"},
                                                           {car->Add<T_Rings>(), "0RingID"}};
    for (int index = 0; const auto& [item, key] : items) {
        item->variants = ThreeVariants();
        // The stored numbers alternate between 1 and 2. They are never the default 0, so an unread
        // key shows, and neighbours in the list differ, so a component that reads the next one's
        // key is caught.
        Prefs().SetInt(key, 1 + index++ % 2);
    }
    RunFrames(1);
    for (const auto& [item, key] : items) EXPECT_EQ(item->variants.Shown(), Prefs().GetInt(key)) << key;
}

}  // namespace
