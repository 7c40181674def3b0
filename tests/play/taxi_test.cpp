#include "support/world_visit.h"

namespace {

/// A taxi driver in a world whose stops form a chain of fares, in one with deliveries too and in one without.
class TaxiRounds : public WorldVisit, public testing::WithParamInterface<const char*> {
protected:
    TaxiRounds() : WorldVisit(GetParam()) {}

    /// Where the way shown on the road ends; the test fails when none is shown.
    Vec3 RouteGoal() {
        const Json points = (*game)("route")["points"];
        EXPECT_FALSE(points.empty());
        return points.empty() ? Vec3{kInfinity, 0, 0} : ToVec3(points.back());
    }
};

TEST_P(TaxiRounds, EachFareLeadsToItsOwnDropOffAndThenToTheNextStop) {
    Enter(0);
    const std::vector<content::TaxiFare>& fares = plan.info.fares;
    const int before = game->Pref("TotalMoney");
    for (std::size_t index = 0; index < fares.size(); ++index) {
        SCOPED_TRACE(index);
        Place(fares[index].pickUp);
        game->Click("taksiGorev_KabulButton");
        game->Wait(5.2f);  // the ad's offer
        EXPECT_LT(Distance(RouteGoal(), fares[index].dropOff.position), 0.5f);

        Place(fares[index].dropOff);
        game->Click("taksiGorev_BitirButton");
        EXPECT_LT(Distance(RouteGoal(), fares[(index + 1) % fares.size()].pickUp.position), 0.5f);
    }
    EXPECT_EQ(game->Pref("TotalMoney"), before + 2500 * static_cast<int>(fares.size()));
}

INSTANTIATE_TEST_SUITE_P(Worlds, TaxiRounds, testing::Values("City", "Brasil"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
