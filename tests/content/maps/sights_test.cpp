/*
 * Builds the city's sights with three cows added to the map text, afresh for each test. One test
 * follows the park train out and back while watching the gaps along it; the other samples the
 * cows' animators for thirty simulated seconds.
 */
#include "content/maps/sights.h"

#include "content/content.h"
#include "platform/anim/animator.h"
#include "platform/scene/loading.h"
#include "support/engine_test.h"

namespace content {
namespace {

/// The City's sights, with a herd in the park.
class Sights : public EngineTest {
protected:
    Sights() {
        Register();
        std::string text = ReadTextFile(DataPath("maps/city.toml"));
        text.insert(text.find("railways ="), "herds = [{ at = [-150, 210], count = 3 }]\n");
        plan.emplace(DataNode::Parse(text, "farm.toml"));
        site.emplace(*plan);
        world = Instantiate("World", [&](Object& root) { AddSights(root, *site); });
    }

    // The plan and the site are optional because the constructor's body fills them in, after
    // Register() and the edit of the map text. Members are destroyed in reverse, so the world
    // reference goes before the site, and the site before its plan.
    std::optional<MapPlan> plan;
    std::optional<Site> site;
    Ref<Object> world;
};

TEST_F(Sights, TheParkTrainKeepsItsCarriagesCoupledBothWays) {
    const Ref<Object> engine = FindObject("park_engine");
    // Neighbours in this list are neighbours on the rails only if the carriages are children of
    // the world in order from the engine back.
    std::vector<Ref<Object>> train{engine};
    for (Object* child : world->Children())
        if (child->name == "park_carriage") train.push_back(child);
    ASSERT_EQ(train.size(), 3u);
    float travelled = 0;
    bool back = false;
    const Vec3 start = engine->Position();
    for (int sample = 0; sample < 500; ++sample) {
        Run(0.25f);
        travelled = std::max(travelled, Distance(engine->Position(), start));
        // The 80 m gate keeps the first samples, still near the start, from counting as a return.
        back = back || (travelled > 80 && Distance(engine->Position(), start) < 0.5f);
        for (std::size_t i = 1; i < train.size(); ++i) {
            const float gap = Distance(train[i]->Position(), train[i - 1]->Position());
            ASSERT_GT(gap, 4.f) << sample;  // the bodies touch at 3.6 m
            ASSERT_LT(gap, 5.8f) << sample;
        }
    }
    EXPECT_TRUE(back) << travelled;
}

TEST_F(Sights, EveryCowLiesDownGetsUpAndGrazesInItsTurn) {
    const std::vector<Ref<Animator>> cows = world->GetAllInChildren<Animator>();
    ASSERT_EQ(cows.size(), 3u);

    struct Seen {
        float lowest = kInfinity, headDown = 0;
        std::set<std::string> states;
    };
    std::vector<Seen> seen(cows.size());
    for (int sample = 0; sample < 60; ++sample) {
        Run(0.5f);
        for (std::size_t i = 0; i < cows.size(); ++i) {
            const Object& body = *cows[i]->Owner().Find("Body");
            // Local height leaves out where the cow itself stands, so one limit serves the whole
            // herd.
            seen[i].lowest = std::min(seen[i].lowest, body.LocalPosition().y);
            seen[i].headDown = std::max(seen[i].headDown, Angle(body.Find("Head")->Forward(), body.Forward()));
            seen[i].states.insert(cows[i]->State());
        }
    }
    for (const Seen& cow : seen) {
        EXPECT_LT(cow.lowest, 0.4f);
        EXPECT_GT(cow.headDown, 50);
        EXPECT_EQ(cow.states.size(), 7u);
    }
}

}  // namespace
}  // namespace content
