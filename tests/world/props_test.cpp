/*
 * Exercises small scene components one at a time in an empty engine: lights, culling, downloaded
 * pictures, followers, animated cows, wheel sizes and a trigger zone. The tests build their
 * objects by hand, fill in the component's fields, let simulated time pass with RunFrames or Run,
 * and read the result from transforms, materials, animator states or the log. Run takes a
 * duration, so the tests with tables of absolute times keep the time reached so far and run only
 * the difference. Most rows sit a little before or after the moment of a change, so that small
 * frame errors do not matter.
 */
#include "platform/anim/animator.h"
#include "platform/anim/graph.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/loading.h"
#include "platform/services/image_codec.h"
#include "platform/ui/slider.h"
#include "support/engine_test.h"
#include "support/web_server.h"
#include "world/props/distance_culling.h"
#include "world/props/herd.h"
#include "world/props/siren.h"
#include "world/props/start_lights.h"
#include "world/props/texture_loader.h"
#include "world/props/trailer_follower.h"
#include "world/props/wheel_scale.h"

namespace {

using Props = EngineTest;

// The mesh is empty because the tests read only the material. Each call makes a new material, so
// one lamp's emission or texture can change without touching another's.
Ref<MeshRenderer> Lamp(Vec3 at = {}) {
    return AddMesh(*Object::Create("Lamp", {at}), std::make_shared<Mesh>(), MakeMaterial());
}

TEST_F(Props, TheSirensLightsTakeTurnsAsOftenAsItsClockIsRead) {
    // With a rate of 0 the colours swap about every 0.5 s, and with a rate of 30 about every 1 s.
    for (auto [rate, period] : {std::pair{0.f, 0.5f}, {30.f, 1.f}}) {
        SCOPED_TRACE(rate);
        const Ref<MeshRenderer> blue = Lamp(), red = Lamp();
        const auto build = [&](Object& root) {
            Siren& siren = *root.Add<Siren>();
            siren.hdrColorBlue = Color{0, 0.3f, 4};
            siren.hdrColorRed = Color{4, 0, 0};
            siren.updateRate = rate;
            siren.materyalMesh = {blue, red};
        };
        // The fields are filled in while the object is being built, and the lights are checked
        // before any frame runs: red must already be lit and blue dark.
        Instantiate("Siren", build);
        EXPECT_EQ(red->materials[0]->emission, (Color{4, 0, 0}));
        EXPECT_EQ(blue->materials[0]->emission, kBlack);

        std::vector<int> changes;
        for (int frame = 1; frame <= 300; ++frame) {
            const Color before = blue->materials[0]->emission;
            RunFrames(1);
            // A change of blue alone marks a swap, because the check below demands that exactly
            // one of the two lamps is dark in every frame.
            if (blue->materials[0]->emission != before) changes.push_back(frame);
            EXPECT_NE(blue->materials[0]->emission == kBlack, red->materials[0]->emission == kBlack);
        }
        // Four swaps give at least three gaps to measure. The time up to the first swap is not
        // checked, since it need not be a full period.
        ASSERT_GE(changes.size(), 4u);
        for (std::size_t i = 1; i < changes.size(); ++i)
            EXPECT_NEAR((changes[i] - changes[i - 1]) * kFrame, period, 0.05f) << i;
    }
}

TEST_F(Props, DistanceCullingShowsWhatIsAtMostTheDistanceAwayOnceASecond) {
    const Ref<Object> camera = Object::Create("Camera");
    const Ref<ObjeMesafe> culling = Object::Create("Culling")->Add<ObjeMesafe>();
    culling->cameraTransform = camera;
    culling->maxDistance = 40;
    struct Case {
        float distance;
        bool shown;
    };
    // The limit is inclusive: a prop at exactly 40 stays shown and one at 40.01 is hidden.
    const std::array<Case, 3> kCases{{{39.9f, true}, {40, true}, {40.01f, false}}};
    for (const Case& c : kCases) culling->objects.push_back(Object::Create("Prop", {{0, 0, c.distance}}));
    // Hidden beforehand, to prove that culling also brings back what is near enough.
    culling->objects[0]->SetActive(false);
    RunFrames(2);
    for (std::size_t i = 0; i < kCases.size(); ++i) EXPECT_EQ(culling->objects[i]->ActiveSelf(), kCases[i].shown) << i;

    // From here the props are 40.1, 40 and 39.99 away, so the first and the last change places.
    // After 0.5 s the old result still stands, and after 1.1 s the next check has been made.
    camera->SetPosition({0, 0, 80});
    Run(0.5f);
    EXPECT_TRUE(culling->objects[0]->ActiveSelf());
    Run(0.6f);
    EXPECT_FALSE(culling->objects[0]->ActiveSelf());
    EXPECT_TRUE(culling->objects[2]->ActiveSelf());
}

TEST_F(Props, AWebPictureReplacesTheOldOneOnlyWhenItArrives) {
    WebServer server;
    server.Serve("/poster.png", EncodePng(Bitmap(6, 4, kWhite)));
    server.Serve("/page", "<html></html>");
    struct Case {
        std::string address;
        int width;  ///< of the picture shown afterwards
        std::size_t errors;
    };
    // A width of 6 means the served picture arrived, and 2 means the old one is still shown. The
    // page is delivered but is no picture, the missing file fails on the server, and the file
    // address must not be read; each of these logs one error and leaves the old texture in place.
    for (const Case& c : {Case{server.Address("/poster.png"), 6, 0},
                          {server.Address("/page"), 2, 1},
                          {server.Address("/missing.png"), 2, 1},
                          {"file:///etc/hostname", 2, 1},
                          {"", 2, 0}}) {
        SCOPED_TRACE(c.address);
        const Ref<MeshRenderer> board = Lamp();
        board->materials[0]->texture = MakeTexture(Bitmap(2, 2, kWhite));
        const Ref<TextureLoader> loader = board->Owner().Add<TextureLoader>();
        loader->textureURL = c.address;
        loader->targetRenderer = board;
        std::size_t errors = 0;
        // Stops at the first error or as soon as the width changes. A row that expects neither
        // runs through all 100 frames, which shows that nothing arrives late.
        for (int frame = 0; frame < 100 && errors == 0 && board->materials[0]->texture->Width() == 2; ++frame) {
            RunFrames(1);
            errors += TakeLog("Texture yüklenirken hata oluştu");
            // The transfer takes real time, which simulated frames do not provide, so the loop
            // waits a little on each round.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(board->materials[0]->texture->Width(), c.width);
        EXPECT_EQ(errors, c.errors);
    }
}

TEST_F(Props, StartLightsComeOnRedYellowGreenAndGoDarkTogether) {
    const Ref<MeshRenderer> gantry = Lamp();
    constexpr std::array<Color, 3> lit{{{5, 0, 0}, {5, 3, 0}, {0, 5, 0}}};
    // The lit colours are the materials' own emission at the start. The lights have to remember
    // them, because later rows expect the same colours after everything has been dark.
    const MaterialPtr red = MakeMaterial({.emission = lit[0]}), yellow = MakeMaterial({.emission = lit[1]}),
                      green = MakeMaterial({.emission = lit[2]});
    const Ref<YarisTabelasi> lights = gantry->Owner().Add<YarisTabelasi>();
    lights->kirmiziMateryal = red;
    lights->sariMateryal = yellow;
    lights->yesilMateryal = green;
    struct Case {
        float at;
        bool red, yellow, green;
    };
    float now = 0;
    // Red comes on at the start, yellow at 2 s and green at 5 s; all go dark at 9 s and the round
    // begins again at 14 s. The later rows repeat earlier ones: 16.1 is 14 + 2.1, and 23.1 is 14 +
    // 9.1.
    for (auto [at, r, y, g] : {Case{0.1f, true, false, false},
                               {1.9f, true, false, false},
                               {2.1f, true, true, false},
                               {4.9f, true, true, false},
                               {5.1f, true, true, true},
                               {8.9f, true, true, true},
                               {9.1f, false, false, false},
                               {13.9f, false, false, false},
                               {14.1f, true, false, false},
                               {16.1f, true, true, false},
                               {23.1f, false, false, false}}) {
        SCOPED_TRACE(at);
        Run(at - now);
        now = at;
        EXPECT_EQ(red->emission, r ? lit[0] : kBlack);
        EXPECT_EQ(yellow->emission, y ? lit[1] : kBlack);
        EXPECT_EQ(green->emission, g ? lit[2] : kBlack);
    }
    // The test never sets this field, so the component must have found the renderer on its own
    // object.
    EXPECT_EQ(lights->meshRenderer, gantry);
}

TEST_F(Props, ATrailerTrailsItsPivotAndTurnsToTheTrucksHeading) {
    const Ref<Object> truck = Object::Create("Truck");
    const Ref<Object> hitch = truck->AddChild("Hitch", {0, 0.5f, -2});
    const Ref<TrailerFollower> trailer = Object::Create("Trailer", {{0, 0.5f, -6}})->Add<TrailerFollower>();
    trailer->truck = truck;
    trailer->pivotPoint = hitch;
    constexpr float kSpeed = 6;  // m/s
    // One frame passes with the truck at rest, so that the offset is taken from the starting
    // places: -6 for the trailer less -2 for the hitch gives -4.
    RunFrames(1);
    // After 240 frames the remaining error has shrunk by (11/12)^240, about a billionth, so the
    // lag can be compared closely.
    for (int frame = 0; frame < 240; ++frame) {
        truck->SetPosition(truck->Position() + kForward * (kSpeed * kFrame));
        RunFrames(1);
    }
    EXPECT_TRUE(Near(trailer->offset, {0, 0, -4}));
    // Closing a twelfth of the gap each frame, it settles eleven frames' travel behind its place.
    const float lag = kSpeed * kFrame * 11;
    EXPECT_TRUE(Near(trailer->Owner().Position(), hitch->Position() + Vec3{0, 0, -4 - lag}, 0.01f));

    truck->SetRotation(Euler(0, 90, 0));
    Run(2);
    EXPECT_LT(Angle(trailer->Owner().Forward(), kRight), 0.5f);

    // Without a truck and a pivot the follower logs its complaint once in the first frame.
    Object::Create("Lone trailer")->Add<TrailerFollower>();
    RunFrames(1);
    EXPECT_EQ(TakeLog("Truck or Pivot Point is not assigned!"), 1u);
}

TEST_F(Props, APointerFacesItsTargetAndThenTurnsByItsOffset) {
    const Ref<Object> car = Object::Create("Car", {{10, 0, 10}});
    const Ref<Yon> arrow = Object::Create("Arrow", {{0, 0, 10}})->Add<Yon>();
    // The car is straight to the arrow's right, at the same height and depth, so facing it means
    // facing kRight.
    arrow->target = car;
    RunFrames(1);
    EXPECT_LT(Angle(arrow->Owner().Forward(), kRight), 0.1f);
    arrow->rotationOffset = {0, 90, 0};
    // The target is now straight ahead, and the offset of 90 degrees turns the arrow from there to
    // the right. The expected heading is the same as before, but it is reached only if both the
    // new target and the offset count.
    car->SetPosition({0, 0, 20});
    RunFrames(1);
    EXPECT_LT(Angle(arrow->Owner().Forward(), kRight), 0.1f);
}

TEST_F(Props, EachCowOfTheHerdGoesThroughTheRoundFromItsOwnDelay) {
    // Builds a graph with a start state and one state per trigger name, so that the animator's
    // state tells which trigger a cow received last. A name that comes up again in the round does
    // not get a second state.
    AnimatorLayer states{{{"Start"}}, {}};
    for (const auto& [trigger, seconds] : inekAnimasyonlar::kRound) {
        const std::string name(trigger);
        if (std::ranges::none_of(states.states, [&](const AnimatorState& s) { return s.name == name; }))
            states.states.push_back({name});
        // Each trigger is used up at once, even where it starts its state over.
        for (const std::string& from : {std::string(), name})
            states.transitions.push_back({from, name, {Condition::Trigger(name)}, 0.1f});
    }
    const auto graph = std::make_shared<AnimatorGraph>(AnimatorGraph{{states}});
    const Ref<inekAnimasyonlar> herd = Object::Create("Herd")->Add<inekAnimasyonlar>();
    // Animators and delays are paired by position, so both lists must grow together.
    for (float delay : {0.f, 1.f}) {
        herd->inekAnimators.push_back(
            Instantiate("Cow", [&](Object& cow) { cow.Add<Animator>()->graph = graph; })->Get<Animator>());
        herd->gecikmeSuresi.push_back(delay);
    }
    float now = 0;
    // The second cow is always where the first was one second earlier: at 18.5 s the first is in
    // YemYe and the second still in Kalk. At 0.5 s the second cow's delay has not run out, so it
    // is still in Start.
    for (auto [at, first, second] : {std::tuple{0.5f, "Ayakta", "Start"},
                                     {1.5f, "Ayakta", "Ayakta"},
                                     {2.5f, "ayakta_1", "Ayakta"},
                                     {5.5f, "ayakta_2", "ayakta_1"},
                                     {8.5f, "Yat", "ayakta_2"},
                                     {11.5f, "Uyu", "Yat"},
                                     {16.5f, "Kalk", "Uyu"},
                                     {18.5f, "YemYe", "Kalk"},
                                     {21.5f, "Ayakta", "YemYe"},
                                     {22.5f, "Ayakta", "Ayakta"},
                                     {24.5f, "ayakta_1", "Ayakta"}}) {
        SCOPED_TRACE(at);
        Run(at - now);
        now = at;
        EXPECT_EQ(herd->inekAnimators[0]->State(), first);
        EXPECT_EQ(herd->inekAnimators[1]->State(), second);
    }
}

TEST_F(Props, TheWheelSliderStartsAtOneAndSizesEveryWheel) {
    const Ref<Object> holder = Object::Create("Wheel size");
    // The wheels find their slider by this tag, as the test never hands it to them.
    holder->tag = "wheel_Scale";
    const Ref<Slider> slider = holder->Add<Slider>();
    slider->maxValue = 2;
    const Ref<wheel_scla> wheels = Object::Create("Car")->Add<wheel_scla>();
    // The empty entry in the middle must be passed over without stopping the wheels after it from
    // being sized.
    wheels->wheelTransforms = {wheels->Owner().AddChild("Wheel"), nullptr, wheels->Owner().AddChild("Wheel")};
    // A size other than one, to show that the first frame resets the wheel to the slider's
    // starting value.
    wheels->wheelTransforms[0]->SetLocalScale(Vec3{1.2f});
    RunFrames(1);
    EXPECT_TRUE(Near(wheels->wheelTransforms[0]->LocalScale(), Vec3{1}));
    EXPECT_EQ(wheels->sizeSlider, slider);
    EXPECT_EQ(slider->Value(), 1);
    slider->SetValue(1.3f);
    // No frame runs after the slider is moved, so the change must reach the wheels at once.
    for (std::size_t i : {0u, 2u}) EXPECT_TRUE(Near(wheels->wheelTransforms[i]->LocalScale(), Vec3{1.3f}));
}

TEST_F(Props, TheSpawnZoneKnowsWhileABonnetIsInside) {
    const Ref<PlayerColliderCheck> zone = Object::Create("Spawn zone")->Add<PlayerColliderCheck>();
    zone->Owner().Add<BoxCollider>(Vec3{4})->isTrigger = true;
    // Sends a part through the zone at 10 units a second from z = -6. Without gravity it keeps to
    // a straight line: after 0.6 s it is at z = 0, inside the zone, and after 1.2 s at z = 6,
    // beyond it.
    const auto mover = [](const char* tag) {
        const Ref<Object> part = Object::Create("Part", {{0, 0, -6}});
        part->tag = tag;
        part->Add<BoxCollider>(Vec3{1});
        const Ref<Rigidbody> body = part->Add<Rigidbody>();
        body->useGravity = false;
        body->velocity = {0, 0, 10};
        return body;
    };
    const Ref<Rigidbody> bumper = mover("Untagged");
    Run(0.6f);
    EXPECT_FALSE(zone->IsInsideSpawnZone);
    // The untagged part made the same trip unnoticed. It is removed so that only the tagged one
    // can set the flag.
    bumper->Owner().Destroy();
    mover("kavor_kaput");
    Run(0.6f);
    EXPECT_TRUE(zone->IsInsideSpawnZone);
    Run(0.6f);
    EXPECT_FALSE(zone->IsInsideSpawnZone);
}

}  // namespace
