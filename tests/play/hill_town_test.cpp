/*
 * Plays the hill town: opening it from the garage, climbing its steepest lane, crossing its sand
 * and carrying a taxi fare. The lane and the beach are searched for in the town's plan, so the
 * tests follow the map when it changes. Each drive holds the throttle without steering, which is
 * why the car is first placed facing the right way.
 */
#include "support/world_visit.h"

namespace {

class InTheHillTown : public WorldVisit {
protected:
    InTheHillTown() : WorldVisit("Brasil") {}

    /// The way that climbs most steeply over its length.
    const content::Way& SteepestWay() const {
        // Metres climbed per metre of way, from its begin to its end: 12 m up over 100 m gives
        // 0.12. A way that descends comes out negative, so the winner is one to be driven uphill.
        const auto rise = [](const content::Way& way) {
            return (way.line.At(way.end).y - way.line.At(way.begin).y) / (way.end - way.begin);
        };
        return *std::ranges::max_element(plan.streets.ways, {}, rise);
    }

    /// The middle of the first ground of sand, at the height of the sand.
    Vec3 Beach() const {
        const auto grounds = plan.file["grounds"].Items();
        // The plan must have a ground of sand, since the result is dereferenced without a check.
        const auto beach =
            std::ranges::find(grounds, "sand", [](const DataNode& each) { return each["surface"].String(); });
        // The plan gives the spot on the map, and the block around it gives the height. Blocks
        // marked `outside` are passed over, and if several enclose the point the last one decides.
        Vec3 middle = content::GroundPoint((*beach)["at"]);
        for (const content::Block& block : plan.streets.blocks)
            if (!block.outside && block.Encloses(middle)) middle.y = block.HeightAt(middle);
        return middle;
    }
};

TEST_F(InTheHillTown, TheGaragesMapListOpensIt) {
    game.reset(new Playtest{});
    game->Click("Drive");
    game->Click("SingleGir");
    game->Click("SingleGir");
    game->Wait(1.2f);
    game->Click("Single_Maplar(6)");
    game->Wait(7);
    EXPECT_EQ(game->Scene(), "Brasil");
    EXPECT_LT(Distance(Car(), plan.info.spawns[0].position), 1.5f);
}

TEST_F(InTheHillTown, ACarClimbsTheSteepestLaneAndCrossesTheSandWithoutSinking) {
    const content::Way& lane = SteepestWay();
    const Vec3 top = lane.line.At(lane.end);
    // Makes sure the steepest lane is steep at all, over 12 m in 100, before a climb on it is
    // taken as proof.
    ASSERT_GT(top.y - lane.line.At(lane.begin).y, 0.12f * (lane.end - lane.begin));
    for (int car : {0, 11}) {
        SCOPED_TRACE(car);
        Enter(car);
        Place(lane.line.PoseAt(lane.begin + 4, lane.OuterLane()));
        (*game)("key w down");
        EXPECT_TRUE(game->WaitUntil([&] { return Distance(Car(), top) < 25; }, 40)) << Car().y << " of " << top.y;
        (*game)("key w up");
        EXPECT_GT(game->PlayerVehicle()["up"], 0.9);

        const Vec3 sand = Beach();
        // A yaw of 90 degrees faces +x, so the distance covered is read from x below.
        Place({sand, Euler(0, 90, 0)});
        (*game)("key w down");
        game->Wait(5);
        // Read while the throttle is still down, so that ground and speed are those of a car being
        // driven.
        const Json rolling = game->PlayerVehicle();
        (*game)("key w up");
        EXPECT_EQ(rolling["ground"], "Sand");
        EXPECT_GT(rolling["speed"], 5);
        // Sinking would show as a drop in height: the car may be at most 1 m below the sand.
        EXPECT_GT(Car().y, sand.y - 1);
        EXPECT_GT(Car().x, sand.x + 15);
    }
}

TEST_F(InTheHillTown, TheFirstTaxiFareIsOfferedAtItsStopAndPaysAtTheEnd) {
    Enter(0);
    const int before = game->Pref("TotalMoney");
    const content::TaxiFare& fare = plan.info.fares[0];
    Place(plan.info.spawns[0]);
    Place(fare.pickUp);
    game->Click("taksiGorev_KabulButton");
    game->Wait(5.2f);
    Place(fare.dropOff);
    game->Click("taksiGorev_BitirButton");
    EXPECT_EQ(game->Pref("TotalMoney"), before + 2500);
}

}  // namespace
