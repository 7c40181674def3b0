/*
 * Adds a herd of three to the city map's text, builds the sights from it and samples each cow's
 * height, head angle and animator state as time runs.
 */
#include "content/content.h"
#include "content/maps/sights.h"
#include "platform/anim/animator.h"
#include "platform/scene/loading.h"
#include "support/engine_test.h"

namespace content {
namespace {

using Herd = EngineTest;

TEST_F(Herd, EveryCowLiesDownGetsUpAndGrazesInItsTurn) {
    Register();
    std::string text = ReadTextFile(DataPath("maps/city.toml"));
    // The marker puts the new key in the same table as railways. Without it find returns npos and
    // insert throws std::out_of_range.
    text.insert(text.find("railways ="), "herds = [{ at = [-150, 210], count = 3 }]\n");
    const MapPlan farm{DataNode::Parse(text, "farm.toml")};
    const Ref<Object> world = Instantiate("World", [&](Object& root) { AddSights(root, farm); });
    const std::vector<Ref<Animator>> cows = world->GetAllInChildren<Animator>();
    ASSERT_EQ(cows.size(), 3u);

    struct Seen {
        float lowest = kInfinity, headDown = 0;
        std::set<std::string> states;
    };
    std::vector<Seen> seen(cows.size());
    // Sixty samples half a second apart span 30 s; a state that passes between two samples goes
    // uncounted.
    for (int sample = 0; sample < 60; ++sample) {
        Run(0.5f);
        for (std::size_t i = 0; i < cows.size(); ++i) {
            const Object& body = *cows[i]->Owner().Find("Body");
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
