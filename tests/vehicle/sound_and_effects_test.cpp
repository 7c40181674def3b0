/*
 * Drives a car on the proving ground and checks what a player would hear and see of it: engine,
 * tyres, crash, particles, skid marks and dashboards. The fixture loads the scene, hangs a camera
 * and listener behind the car and swaps its control for one that the tests write to. A test then
 * either launches the car at a set velocity and lets physics act, or freezes it and writes its
 * state by hand. Sound is judged from recordings of the mixer or from the sources playing, effects
 * from live particles and trails.
 */
#include "content/content.h"
#include "content/instruments/kit_dashboard.h"
#include "content/scenes/proving_ground.h"
#include "content/sounds/sounds.h"
#include "platform/audio/audio_mixer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/loading.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"
#include "support/listening.h"
#include "vehicle/car_controller.h"
#include "vehicle/effects/car_vfx.h"
#include "vehicle/sound/car_sfx.h"
#include "vehicle/ui/car_state_ui.h"
#include "vehicle/ui/dashboard_inside_car.h"
#include "vehicle/ui/disappearing_text.h"
#include "vehicle/wheel.h"

namespace {

using namespace Torvik;
namespace ground = content::proving_ground;

// A driver whose throttle and handbrake are plain fields for the tests to set; the remaining
// inputs stay at rest.
struct Feet : Component, ICarControl {
    float throttle = 0;
    bool handBrake = false;

    float Acceleration() const override { return throttle; }
    float BrakeReverse() const override { return 0; }
    float Horizontal() const override { return 0; }
    float Pitch() const override { return 0; }
    bool HandBrake() const override { return handBrake; }
    bool Boost() const override { return false; }
};

class CarSenses : public EngineTest {
protected:
    void SetUp() override {
        content::Register();
        The<Library>().LoadScene("ProvingGround");
        // The scene may need some frames to bring the car in, so the condition searches again at
        // each check and keeps what it finds.
        ASSERT_TRUE(RunUntil([&] { return bool(car = FindComponent<CarController>()); }, 1));
        const Ref<Object> chaser = car->Owner().AddChild("Chaser", {0, 2, -6});
        chaser->Add<Camera>();
        Run(1);
        // The listener comes a second after the camera, once the car has had time to settle from
        // its spawn.
        chaser->Add<AudioListener>();
        car->CarControl = feet = car->Owner().Add<Feet>();
        sounds = car->Owner().GetInChildren<CarSFX>();
        effects = car->Owner().GetInChildren<CarVFX>();
    }

    // Turns the car along the velocity, so it starts out rolling and not sliding sideways. The
    // velocity must not be zero, as it also gives the direction. The 5 cm keep the wheels from
    // starting inside the ground.
    void Launch(Vec3 from, Vec3 velocity) {
        car->SetPosition(from + kUp * 0.05f);
        car->SetRotation(LookRotation(velocity));
        car->RB->velocity = velocity;
    }
    /// Holds the car's state still but for what the test writes into it.
    void Freeze(float rpm) {
        car->SetEnabled(false);
        car->EngineIsOn = true;
        car->EngineRPM = rpm;
    }
    // Loops can keep playing at almost no volume, so a source counts as heard above 0.1 and with
    // the named clip.
    bool Hears(std::string_view clip) const {
        return std::ranges::any_of(car->Owner().GetAllInChildren<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->volume > 0.1f && source->clip == content::Clip(clip);
        });
    }
    // Searches the whole scene, not the car's children. It counts particles still alive, so a
    // system stays in the air for a while after it stops emitting.
    static bool InTheAir(std::string_view system) {
        return std::ranges::any_of(FindComponents<ParticleSystem>(), [&](const Ref<ParticleSystem>& each) {
            return each->Owner().name == system && !each->Particles().empty();
        });
    }

    Ref<CarController> car;
    Ref<Feet> feet;
    Ref<CarSFX> sounds;
    Ref<CarVFX> effects;
};

TEST_F(CarSenses, TheEngineIsHeardAtItsFiringRateAndItsBandsCrossfade) {
    struct Case {
        float revs, low, medium, high;
    };
    // Revs are a share of the way from MinRPM to MaxRPM. At 0.45 the three bands overlap, with the
    // low one fading out, the medium one full and the high one coming in.
    for (auto [revs, low, medium, high] : {Case{0.1f, 1, 0, 0}, {0.45f, 0.5f, 1, 0.25f}, {0.95f, 0, 0, 1}}) {
        SCOPED_TRACE(revs);
        Freeze(Lerp(car->MinRPM(), car->MaxRPM(), revs));
        const Samples heard = Side(The<AudioMixer>().Record([&] { Run(1); }), 0);
        // Two firings per turn: revolutions per minute / 60 * 2, so 3000 rpm sounds at 100 Hz.
        const float firingRate = car->EngineRPM / 30;
        // Measured against a pitch a tenth higher, so that loud noise without the right tone does
        // not pass.
        EXPECT_GT(Strength(heard, firingRate), 4 * Strength(heard, firingRate * 1.1f));
        for (int band = 0; float volume : {low, medium, high})
            EXPECT_NEAR(sounds->EngineSources[band++]->volume, volume, 0.001f);
    }
    // The car is still frozen, so the test must bring the revs down itself. Three seconds leave
    // time for the sound to die away.
    car->EngineIsOn = false;
    car->EngineRPM = 0;
    Run(3);
    EXPECT_LT(Peak(The<AudioMixer>().Record([&] { Run(0.2f); })), 0.001f);
}

TEST_F(CarSenses, RevvingAtAStandstillPullsAwayInFirstGear) {
    feet->throttle = 1;
    Run(2);
    EXPECT_EQ(car->CurrentGear, 1);
    EXPECT_GT(car->CurrentSpeed, 2);
}

TEST_F(CarSenses, ADriveThroughTheGearsNeitherClicksNorClips) {
    feet->throttle = 1;
    const Samples heard = Side(The<AudioMixer>().Record([&] { Run(12); }), 0);
    EXPECT_GE(car->CurrentGear, 2);
    // The loudness floor comes first, since silence would pass both checks after it. A peak near 1
    // would mean clipping, and a big jump between neighbouring samples a click.
    EXPECT_GT(Rms(heard), 0.05f);
    EXPECT_LT(Peak(heard), 0.99f);
    EXPECT_LT(LargestStep(heard), 0.3f);
}

TEST_F(CarSenses, EachSurfaceRollsAndSlidesInItsOwnWay) {
    struct Case {
        Vec3 place;
        const char *rolling, *sliding, *thrownUp;
    };
    for (auto [place, rolling, sliding, thrownUp] :
         {Case{{0, 0, 0}, "roll_asphalt", "slide_asphalt", "tyre_smoke"},
          {ground::Strip(2), "roll_gravel", "slide_gravel", "gravel_spray"}}) {
        SCOPED_TRACE(rolling);
        // The case before leaves the handbrake on, which would make this one slide where it should
        // roll.
        feet->handBrake = false;
        Launch(place + kForward * 10.f, kForward * 25.f);
        Run(2);
        EXPECT_TRUE(Hears(rolling));
        feet->handBrake = true;
        car->StartEngine();
        Run(1.5f);
        EXPECT_TRUE(Hears(sliding));
        EXPECT_TRUE(InTheAir(thrownUp));
    }
    // The car is now on gravel, so the asphalt loops of the first case must have stopped.
    EXPECT_FALSE(Hears("slide_asphalt") || Hears("roll_asphalt"));
}

TEST_F(CarSenses, SkidMarksStayBehindAtAResetAndAreUsedAgainOnceFaded) {
    // Marks fade after three seconds, so the five that follow the reset outlast them.
    effects->TrailRef->time = 3;
    const auto skid = [&] {
        Launch({}, kForward * 20.f);
        feet->handBrake = true;
        Run(1.5f);
        // While the wheel slides, its trail hangs under it. The reset must hand the trail to the
        // effects' parent with its points kept, or the mark would jump away with the car.
        EXPECT_TRUE(car->Wheels[2]->Owner().GetInChildren<TrailRenderer>());
        car->ResetVehicle();
        EXPECT_FALSE(car->Owner().GetInChildren<TrailRenderer>());
        EXPECT_GT(effects->ParentForEffects->GetInChildren<TrailRenderer>()->PointCount(), 1);
        Run(5);
        EXPECT_TRUE(FindComponents<TrailRenderer>().empty());
        // Faded trails are inactive, not gone, so the count includes them. An equal count after
        // the second skid shows that they were taken up again.
        return FindComponents<TrailRenderer>(Inactive::Include).size();
    };
    const std::size_t made = skid();
    EXPECT_EQ(skid(), made);
}

TEST_F(CarSenses, ACrashIsHeardAndThrowsSparksAndGlass) {
    // Six metres at 25 m/s take under a quarter of a second, so the crash falls well inside the
    // 0.4 s recorded.
    Launch(ground::kWall + kForward * 6.f, kForward * -25.f);
    const Samples heard = The<AudioMixer>().Record([&] { Run(0.4f); });
    EXPECT_GT(Peak(heard), 0.5f);
    EXPECT_LT(Peak(heard), 0.99f);
    EXPECT_TRUE(InTheAir("crash_sparks"));
    EXPECT_TRUE(InTheAir("glass_shards"));
}

TEST_F(CarSenses, ADamagedEngineSmokesByStagesUntilRepaired) {
    DamageableObject& engine = *car->EngineDamageableObject;
    struct Case {
        float health;
        bool steam, smoke, fire;
    };
    // Steam gives way to smoke between 0.6 and 0.4 of full health, and fire joins the smoke by
    // 0.2. Repair clears all three.
    for (auto [health, steam, smoke, fire] : {Case{0.6f, true, false, false},
                                              {0.4f, false, true, false},
                                              {0.2f, false, true, true},
                                              {1, false, false, false}}) {
        SCOPED_TRACE(health);
        // SetDamage takes an amount to remove, not a target: with a full health of 100, going from
        // 60 to 40 asks for 20.
        health < 1 ? engine.SetDamage(engine.Health - health * engine.InitHealth) : engine.RestoreObject();
        Run(0.3f);
        EXPECT_EQ(InTheAir("engine_steam"), steam);
        EXPECT_EQ(InTheAir("engine_smoke"), smoke);
        EXPECT_EQ(InTheAir("engine_fire"), fire);
    }
}

TEST_F(CarSenses, TheDashboardShowsTheCarThatItIsBoundTo) {
    Ref<CarStateUI> dashboard;
    Instantiate("Rig", [&](Object& rig) { dashboard = content::AddKitDashboard(rig); });
    // Bound twice to the same car, since a second binding must leave the display working as the
    // first did.
    for (int binding = 0; binding < 2; ++binding) dashboard->Initialize(car);
    struct Case {
        int gear;
        float belowCutOff;
        const char* label;
        Color color;
    };
    // The arrow's colour depends on how far the revs are below the cut-off: 200 below is high,
    // 1300 medium, 1600 low.
    for (auto [gear, belowCutOff, label, color] : {Case{3, 200, "3", dashboard->HighRpmColor},
                                                   {0, 1300, "N", dashboard->MediumRpmColor},
                                                   {-1, 1600, "R", dashboard->LowRpmColor}}) {
        Freeze(car->Engine.CutOffRPM - belowCutOff);
        car->CurrentGear = gear;
        // 25 m/s is 90 km/h, which the speed text is checked for after the loop.
        car->CurrentSpeed = 25;
        Run(0.5f);
        EXPECT_EQ(dashboard->CurrentGearText->GetText(), label);
        EXPECT_EQ(dashboard->ArrowImage->color, color);
        EXPECT_NEAR(dashboard->FillTachometrImage->fillAmount / dashboard->MaxRpmFill, car->EngineRPM / car->MaxRPM(),
                    0.01f);
    }
    EXPECT_EQ(dashboard->CurrentSpeedText->GetText(), "90");
    EXPECT_EQ(dashboard->TurboStateGO->IsActive(), car->Engine.EnableTurbo);

    // No frame runs between the kill and the checks, so the icon must change colour at once.
    car->Wheels[1]->Kill();
    const Ref<Object> frontRight = dashboard->Owner().Find("Wheel_1");
    EXPECT_EQ(frontRight->Get<Image>()->color, dashboard->DeadPartColor);
    // Both coordinates must be positive, which puts the icon at the upper right, as befits the
    // front right wheel.
    EXPECT_GT(std::min(frontRight->LocalPosition().x, frontRight->LocalPosition().y), 0);
    EXPECT_EQ(dashboard->Owner().Find("Wheel_0")->Get<Image>()->color, dashboard->FullHPPartColor);
}

TEST_F(CarSenses, TheCabinNeedlesFollowTheCarUntilTheyBreak) {
    const auto cabin = car->Owner().GetInChildren<DashboardInsideCar>();
    // Signed, so a needle just below zero reads as a small negative angle and not as almost 360.
    const auto turn = [&] { return DeltaAngle(0, EulerAngles(cabin->RPMArrow->LocalRotation()).z); };
    Freeze(4000);  // at the top of the dial
    RunFrames(1);
    EXPECT_NEAR(turn(), 0, 0.1f);
    cabin->Kill();
    // The revs change after the kill, yet the needle must stay where it broke.
    Freeze(car->MaxRPM());
    RunFrames(1);
    EXPECT_NEAR(turn(), 0, 0.1f);
    // Disabling puts the needle back to its lowest mark without a frame being run, broken or not.
    cabin->SetEnabled(false);
    EXPECT_NEAR(turn(), cabin->MinRPMAngle, 0.1f);
}

TEST_F(CarSenses, ATextFadesAwayOnceTheCarHasPassedItsTrigger) {
    const Ref<Object> gate = Object::Create("Gate", {{0, 1, 10}});
    gate->Add<BoxCollider>(Vec3{6, 2, 1})->isTrigger = true;
    const auto text = gate->Add<DisappearingText>()->Text = AddRect(*gate, "Hint")->Owner().Add<Text>();
    // At 20 m/s the car meets the trigger, 10 m ahead, after about half a second. The text is half
    // faded at 1.9 s.
    Launch({}, kForward * 20.f);
    Run(1.9f);
    EXPECT_NEAR(text->color.a, 0.5f, 0.05f);
    Run(2);
    // The reference turns empty once the text is destroyed, so this asks for more than
    // transparency.
    EXPECT_FALSE(text);
}

}  // namespace
