/*
 * Drives objects and components through whole frames and checks the order and number of the calls
 * they receive. Probes append their callbacks to one list in the fixture, and the tests take that
 * list between runs, so each expectation covers a known stretch of time. Other tests count physics
 * steps, event handlers, routines and timed calls, or compare poses. The last two load scenes and
 * templates through the library and look at what is left in the scene and in the log.
 */
#include <gmock/gmock.h>

#include "platform/scene/loading.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

/// Writes down its callbacks.
class Probe : public Component {
public:
    explicit Probe(Calls& calls) : calls(calls) {}
    std::function<void()> onUpdate;
    int steps = 0;

private:
    void Note(const char* callback) { calls.push_back(Owner().name + "." + callback); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { ++steps; }
    void Update() override {
        // Runs before the note, so a callback that is cut short here leaves no "Update" in the
        // list.
        if (onUpdate) onUpdate();
        Note("Update");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    // Held by reference, so the list must outlive the probe, including its OnDisable and
    // OnDestroy.
    Calls& calls;
};

class Scene : public EngineTest {
protected:
    // The engine belongs to the base class, which is destroyed after the members of this one.
    // Ending it here lets the remaining probes write their last callbacks while the list still
    // exists.
    ~Scene() override { engine.reset(); }
    // Leaves the list empty, so the next expectation sees only what came after this call.
    Calls TakeCalls() { return std::exchange(calls, {}); }
    Ref<Probe> AddProbe(const char* name) { return Object::Create(name)->Add<Probe>(calls); }
    Ref<Component> AddRunner() { return Object::Create("Runner")->Add<Component>(); }

    Calls calls;
};

TEST_F(Scene, CallbacksFollowAnObjectThroughItsLife) {
    Ref<Object> hidden;
    const Ref<Object> root = Instantiate("A", [&](Object& object) {
        object.AddChild("B")->Add<Probe>(calls);
        object.Add<Probe>(calls);
        hidden = object.AddChild("C");
        hidden->Add<Probe>(calls);
        hidden->SetActive(false);
        // Callbacks wait until the whole tree is set up; adding a component inside the setup
        // function does not wake it.
        EXPECT_TRUE(calls.empty());
    });
    // C is inactive, so it gets no callback at all, not even Awake, until it is activated below.
    EXPECT_THAT(TakeCalls(), ElementsAre("B.Awake", "B.OnEnable", "A.Awake", "A.OnEnable"));
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("B.Start", "A.Start", "B.Update", "A.Update"));

    root->Find("B")->SetActive(false);
    hidden->SetActive(true);
    // Destroy is deferred: A and C still get the next frame's Update, and C even its first Start,
    // before they are torn down. SetActive acts at once, which is why only its callbacks are in
    // the list before the frame runs.
    root->Destroy();
    EXPECT_THAT(TakeCalls(), ElementsAre("B.OnDisable", "C.Awake", "C.OnEnable"));
    RunFrames(2);
    // B was disabled earlier, so it gets OnDestroy without a second OnDisable.
    EXPECT_THAT(TakeCalls(), ElementsAre("C.Start", "A.Update", "C.Update", "A.OnDisable", "C.OnDisable", "A.OnDestroy",
                                         "B.OnDestroy", "C.OnDestroy"));
    EXPECT_FALSE(root || hidden);
}

TEST_F(Scene, UsingAnEmptyRefEndsOnlyThatCallback) {
    const Ref<Probe> killer = AddProbe("A"), victim = AddProbe("B");
    AddProbe("C");
    killer->onUpdate = [&] {
        victim->Owner().DestroyNow();
        // A new component may reuse the victim's storage. The old reference must still count as
        // empty and not lead to the newcomer.
        Object::Create("Takes the freed slot")->Add<Component>();
        // Ends A's callback before its note. B is already gone, and C still gets its update in the
        // same frame.
        victim->SetEnabled(false);
    };
    RunFrames(1);
    EXPECT_TRUE(TakeLog("empty reference to (anonymous namespace)::Probe"));
    EXPECT_THAT(calls, testing::Contains("C.Update"));
    EXPECT_THAT(calls, testing::Not(testing::Contains(testing::AnyOf("A.Update", "B.Update"))));
}

TEST_F(Scene, PhysicsStepsFollowTheTimeScaleAndDoNotFloodAfterAStall) {
    const Ref<Probe> probe = AddProbe("A");
    Run(1);
    // 50 steps in a second means 0.02 s a step. At half scale, two seconds hold one scaled second
    // and so 50 more.
    EXPECT_EQ(probe->steps, 50);
    Time().scale = 0.5f;
    Run(2);
    EXPECT_EQ(probe->steps, 100);
    engine->RunFrame(30);
    // The 30 s frame is 15 s of scaled time, or 750 steps, of which at most 5 may run.
    EXPECT_LE(probe->steps, 105);
}

TEST_F(Scene, PosesComposeAndSurviveAChangeOfParent) {
    const Ref<Object> parent = Object::Create("Parent", {{10, 0, 0}, Euler(0, 90, 0)});
    parent->SetLocalScale(Vec3{2});
    const Ref<Object> child = parent->AddChild("Child", {0, 0, 1});
    // The child's offset of 1 along z is doubled by the scale, turned to x by the rotation and
    // added to 10, giving 12.
    EXPECT_TRUE(Near(child->Position(), {12, 0, 0}));
    parent->SetPosition({0, 5, 0});
    EXPECT_TRUE(Near(child->Position(), {2, 5, 0}));
    EXPECT_TRUE(Near(child->InverseTransformPoint(child->TransformPoint({1, 2, 3})), {1, 2, 3}));

    // Leaving the parent keeps the pose in the world, so the parent's scale and rotation move into
    // the child's own values.
    child->SetParent(nullptr);
    EXPECT_TRUE(Near(child->LocalPosition(), {2, 5, 0}));
    EXPECT_TRUE(Near(child->Forward(), kRight));
    EXPECT_TRUE(Near(child->LocalScale(), Vec3{2}));
    child->SetParent(parent);
    // The child already hangs below the parent, so this would close a cycle.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(Scene, SubscriptionsEndWithTheirOwner) {
    Event<int> event;
    const Ref<Component> stays = AddRunner(), leaves = AddRunner(), dies = AddRunner();
    int sum = 0;
    event.Subscribe(stays.Get(), [&](int value) {
        sum += value;
        // Unsubscribes a later handler while the event is being delivered. It must be skipped in
        // this same round, or the sum would be 107.
        event.Unsubscribe(leaves.Get());
    });
    event.Subscribe(leaves.Get(), [&](int) { sum += 100; });
    event.Subscribe(dies.Get(), [&](int) { sum += 1000; });
    dies->DestroyNow();
    event.SafeInvoke(7);
    EXPECT_EQ(sum, 7);
}

Routine Child(Calls* calls) {
    co_await NextPhysicsStep{};
    calls->push_back(Time().inPhysicsStep ? "step" : "no step");
}

// The parameters are values, so the coroutine keeps its own copies across each wait. The list
// behind the pointer must still outlive the routine.
Routine Parent(Ref<Component> runner, Calls* calls) {
    calls->push_back("begun");
    co_await Seconds{1};
    calls->push_back("second");
    const Task child = runner->StartRoutine(Child(calls));
    co_await child;
    co_await EndOfFrame{};
    calls->push_back("end");
}

TEST_F(Scene, RoutinesWaitAsAskedAndEndWithTheirObject) {
    const Ref<Component> runner = AddRunner();
    Task task = runner->StartRoutine(Parent(runner, &calls));
    RunFrames(59);
    EXPECT_THAT(TakeCalls(), ElementsAre("begun"));
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("second"));
    // Physics runs 50 times a second and frames 60 times, so a single frame may hold no step, but
    // two in a row hold at least one.
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("step", "end"));
    EXPECT_FALSE(task.Running());

    task = runner->StartRoutine(Parent(runner, &calls));
    // Deactivation ends the routine for good, and activation does not resume it. "begun" is there
    // because StartRoutine runs the body up to its first wait.
    runner->Owner().SetActive(false);
    runner->Owner().SetActive(true);
    Run(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("begun"));
}

TEST_F(Scene, InvocationsRepeatUntilStoppedOrTheirComponentIsGone) {
    const Ref<Component> runner = AddRunner();
    int once = 0, repeats = 0, stopped = 0;
    runner->Invoke([&] { ++once; }, 0.5f);
    runner->InvokeRepeating([&] { ++repeats; }, 1, 0.5f);
    runner->Invoke([&] { ++stopped; }, 0.5f).Stop();
    // Unlike routines, timed calls go on while their object is inactive.
    runner->Owner().SetActive(false);
    Run(3);
    runner->Destroy();
    Run(3);
    // The repeats come at 1, 1.5, 2, 2.5 and 3 s. Had they outlived the component, the second run
    // would have added more.
    EXPECT_THAT((std::array{once, repeats, stopped}), ElementsAre(1, 5, 0));
}

TEST_F(Scene, ALoadShowsItsProgressAndSparesKeptObjects) {
    Library& library = The<Library>();
    library.AddScene({1, "Town", "Maps/Town", [] { Object::Create("Square"); }, {[] {}, [] {}}});
    library.AddTemplate("Cars/Slow", {[](Object&) {}, Preparation(10, [] {})});
    const Ref<Object> old = Object::Create("Old"), kept = Object::Create("Kept");
    // Marking a child is enough to keep its root as well.
    kept->AddChild("Child")->KeepAcrossScenes();

    // The later load overrules the earlier one, and the change of scene also gives up the car that
    // is still being prepared.
    const Operation overruled = library.LoadScene(1), load = library.LoadScene("Maps/Town");
    const Operation car = library.InstantiateAsync("Cars/Slow");
    RunFrames(1);
    EXPECT_FLOAT_EQ(load.Progress(), 0.45f);
    // The old scene stays until the new one is ready to replace it.
    EXPECT_TRUE(old);
    Run(1);
    EXPECT_TRUE(load.Succeeded() && kept && FindObject("Square"));
    EXPECT_FALSE(overruled.Succeeded() || car.Succeeded() || old || FindObject("Slow"));
    EXPECT_EQ(library.ActiveScene().name, "Town");
}

TEST_F(Scene, WhatCannotBeLoadedFailsAndLeavesNothing) {
    Library& library = The<Library>();
    library.AddTemplate("Broken", {[&](Object& root) {
                            root.Add<Probe>(calls);
                            throw std::runtime_error("no wheels");
                        }});
    const Operation broken = library.InstantiateAsync("Broken"), absent = library.LoadScene(9);
    RunFrames(1);
    EXPECT_TRUE(broken.Done() && absent.Done());
    EXPECT_FALSE(broken.Succeeded() || absent.Succeeded() || library.Instantiate("Absent"));
    // The probe was added before the template threw, yet the half-built object is gone and never
    // got a callback.
    EXPECT_TRUE(SceneRoots().empty() && calls.empty());
    EXPECT_TRUE(TakeLog("no wheels") && TakeLog("no scene \"9\"") && TakeLog("no template at \"Absent\""));
}

}  // namespace
