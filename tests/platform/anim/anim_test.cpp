/*
 * Plays small animator graphs on a two-object model and checks the pose they leave on the part.
 * Play builds the root, its part and an animator over the given layers; a test then sets
 * parameters, runs frames and reads the part's local position. The last test adds a leg of two
 * bones, whose foot is pulled towards a goal after the clip has posed it.
 */
#include "platform/anim/animator.h"
#include "platform/anim/body_ik.h"
#include "platform/anim/graph.h"
#include "platform/scene/loading.h"
#include "support/engine_test.h"

namespace {

class Animation : public EngineTest {
protected:
    void Play(std::vector<AnimatorLayer> layers) {
        root = Instantiate("Root", [&](Object& object) {
            part = object.AddChild("Part");
            animator = object.Add<Animator>();
            animator->graph = std::make_shared<AnimatorGraph>(AnimatorGraph{layers});
        });
    }
    static ClipPtr At(Vec3 position) { return StillClip("Part", {position}); }
    /// Slides the part from 0 to 1 along x in a second, with an event half way.
    static ClipPtr Slide(bool loops) {
        return std::make_shared<AnimationClip>(
            AnimationClip{1, loops, {{"Part", {{0, Vec3{0}}, {1, kRight}}}}, {{0.5f, "Half"}}});
    }

    Ref<Object> root, part;
    Ref<Animator> animator;
};

// The switch takes one second, so half a second leaves the part half way up. Turning back must go
// on from there, with no more than one frame's movement. Once closed, the layer stops writing, so
// a position set by hand stays.
TEST_F(Animation, ASwitchEasesOverTurnsBackMidwayWithoutAJumpAndThenLetsGo) {
    Play({SwitchLayer("Open", At(kUp), 1)});
    animator->SetBool("Open", true);
    Run(0.5f);
    EXPECT_TRUE(Near(part->LocalPosition(), kUp * 0.5f, 0.01f));
    animator->SetBool("Open", false);
    RunFrames(1);
    EXPECT_TRUE(Near(part->LocalPosition(), kUp * 0.5f, 0.04f));
    Run(1.1f);
    EXPECT_TRUE(Near(part->LocalPosition(), Vec3{0}));
    part->SetLocalPosition(kForward);
    RunFrames(2);
    EXPECT_TRUE(Near(part->LocalPosition(), kForward));
}

TEST_F(Animation, ABlendFollowsItsParameters) {
    Play({{{{"Blend", {{At({0, 0, 0})}, {At(kRight), {2, 0}}, {At(-kRight), {-1, 0}}, {At(kUp), {0, 1}}}, "X", "Y"}}}});
    // The clips lie at 0, 2 and -1 along X, so 1 is half way to the right one and -0.25 a quarter
    // of the way to the left one. A value of 9 is held at the outermost clip.
    const std::pair<Vec2, Vec3> cases[]{
        {{1, 0}, kRight * 0.5f}, {{9, 0}, kRight}, {{-0.25f, 0}, kRight * -0.25f}, {{0, 1}, kUp}};
    for (auto [parameters, position] : cases) {
        animator->SetFloat("X", parameters.x);
        animator->SetFloat("Y", parameters.y);
        RunFrames(1);
        EXPECT_TRUE(Near(part->LocalPosition(), position));
    }
}

TEST_F(Animation, ATriggerPlaysAClipOnceAndALoopRaisesItsEventEachLap) {
    Play({{{{"Rest"}, {"Once", {{Slide(false)}}}, {"Loop", {{Slide(true)}}}},
           {{"Rest", "Once", {Condition::Trigger("Go")}, 0},
            {"Once", "Rest", {}, 0, 1},
            {"", "Loop", {Condition::On("Loop")}, 0}}}});
    int events = 0;
    // Events of a clip that is only partly blended in are not counted.
    animator->EventPassed.Subscribe(root.Get(), [&](const AnimationEvent& event) { events += event.weight == 1; });
    animator->SetTrigger("Go");
    Run(0.25f);
    EXPECT_TRUE(Near(part->LocalPosition(), kRight * 0.25f));
    Run(3);
    EXPECT_EQ(animator->State(), "Rest");
    EXPECT_EQ(events, 1);
    animator->SetBool("Loop", true);
    animator->speed = 2;
    Run(1.5f);
    // At double speed 1.5 s holds three laps, and each passes its event once; with the one from
    // the single play that makes four.
    EXPECT_EQ(events, 4);
}

TEST_F(Animation, ALimbMeetsItsGoalByItsWeightAndKeepsItsBendAndLength) {
    Ref<Object> knee, foot;
    Ref<BodyIk> ik;
    Instantiate("Body", [&](Object& body) {
        knee = body.AddChild("Hip")->AddChild("Knee", -kUp);
        foot = knee->AddChild("Foot", -kUp);
        const AnimationClip bent{
            .tracks = {{"Hip", {}, {{0, Euler(-30, 0, 0)}}}, {"Knee", {}, {{0, Euler(60, 0, 0)}}}}};
        body.Add<Animator>()->graph =
            std::make_shared<AnimatorGraph>(AnimatorGraph{{{{{"Bent", {{std::make_shared<AnimationClip>(bent)}}}}}}});
        ik = body.Add<BodyIk>();
        ik->ends[0] = foot;
    });
    struct Case {
        Vec3 target;
        float weight;
        Vec3 reached;
    };
    Case current;
    // The goal is given anew in each pass, and current is read by reference, so a new case takes
    // effect without subscribing again.
    ik->Pass.Subscribe(ik.Get(), [&] { ik->Goal(Limb::LeftFoot) = {{current.target}, current.weight}; });
    // Both bones are 1 long and lean 30 degrees to either side, so the foot hangs 2 cos 30, the
    // root of 3, below the hip.
    const float hanging = -std::sqrt(3.f);
    // The four cases are a goal within reach, one beyond the leg's length of 2, one at half weight
    // that covers half the way, and one without weight that leaves the clip's pose.
    for (const Case& each : {Case{{0.4f, -1, 0.3f}, 1, {0.4f, -1, 0.3f}},
                             {{0, -9, 0}, 1, {0, -2, 0}},
                             {{1, hanging, 0}, 0.5f, {0.5f, hanging, 0}},
                             {{1, 0, 0}, 0, {0, hanging, 0}}}) {
        current = each;
        RunFrames(2);
        EXPECT_TRUE(Near(foot->Position(), each.reached, 0.002f));
        EXPECT_GT(knee->Position().z, 0);
    }
}

}  // namespace
