/*
 * Plays through what a player sees and handles in a car, from touch controls and lamps to cameras,
 * cabin sound and mud, and then checks the stored form of colours. The driving tests take a car,
 * send keys, fingers or pedal values, let game time pass and read the result off the car or its
 * components. The colour tests need no car and go through the preferences alone.
 */
#include <set>

#include "content/scenes/proving_ground.h"
#include "kits_test.h"
#include "online/sync/vehicle_network.h"
#include "platform/audio/audio_mixer.h"
#include "platform/kits/drive/drive_looks.h"
#include "platform/kits/solvar_camera.h"
#include "platform/kits/solvar_mobile_buttons.h"
#include "platform/kits/solvar_prefs.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/preferences.h"
#include "world/props/mud_effect.h"

namespace {

class KitTouch : public KitDriving {
protected:
    // A car is taken first, since the buttons are looked up in the scene it brings. They may be
    // switched off by then, hence the search among inactive objects.
    KitTouch() {
        Take(kSaloon);
        buttons = FindComponent<Solvar_MobileButtons>(Inactive::Include);
        buttons->Owner().SetActive(true);
    }

    /// `place` runs from -1 to 1 across the control.
    void Finger(int id, TouchPhase phase, Ref<Solvar_UIController> control, Vec2 place = {}) {
        RunFrames(2);
        const Rect rect = control->GetRect().ScreenRect();
        // A place of 1 is half the size away from the centre: 0.8 on a control 200 wide lands 80
        // to the right.
        The<Input>().Push(TouchEvent{id, phase, rect.Center() + place * rect.Size() / 2.f});
        Run(0.4f);
    }

    Ref<Solvar_MobileButtons> buttons;
};

TEST_F(KitTouch, EachControlModeSteersWhileAnotherFingerAccelerates) {
    using enum TouchPhase;
    const auto slide = [&](auto from, Vec2 start, auto to, Vec2 end) {
        Finger(1, Began, from, start);
        Finger(1, Moved, to, end);
    };
    // Indexed by the value of MobileController, so the order here must match that enumeration.
    const std::function<void()> steerRight[] = {
        [&] { slide(buttons->leftButton, {}, buttons->rightButton, {}); },
        [&] {
            The<Input>().Push(TiltEvent{{0.4f, -0.9f, 0}});
        },
        [&] {
            slide(buttons->steeringWheel, {0, 0.8f}, buttons->steeringWheel, {0.8f, 0});
        },
        [&] {
            slide(buttons->joystick, {}, buttons->joystick, {0.8f, 0});
        }};
    // Finger 0 stays down through all four modes, so the throttle must hold at 1 whatever finger 1
    // does.
    Finger(0, Began, buttons->gasButton);
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        The<Solvar_Settings>().mobileController = MobileController(mode);
        Run(0.5f);
        // Steering must be back at zero before each round, although the tilt pushed in the second
        // round is never reset.
        EXPECT_EQ(car->steerInput, 0);
        steerRight[mode]();
        Run(0.4f);
        EXPECT_GT(car->steerInput, 0.6f);
        EXPECT_EQ(car->throttleInput, 1);
        Finger(1, Ended, buttons->leftButton);
    }
}

TEST_F(KitTouch, TheLeverPicksTheDirectionAndTheGradualPedalHowHard) {
    buttons->useGradualThrottle = true;
    SetActive({&buttons->gearLever->Owner(), &buttons->gradualGasButton->Owner()}, true);
    // The lever is pulled below its centre for reverse, and the pedal then sets only the strength:
    // about half throttle, but a negative forward speed.
    Finger(0, TouchPhase::Began, buttons->gearLever, {0, -0.7f});
    Finger(1, TouchPhase::Began, buttons->gradualGasButton, {0, -0.2f});
    Run(2);
    EXPECT_NEAR(car->throttleInput, 0.5f, 0.1f);
    EXPECT_LT(drivetrain->ForwardSpeed(), -1);
}

TEST_F(KitDriving, TheLampsFollowTheSwitchesAndPedals) {
    using enum Solvar_Light::Kind;
    Take(kVan);
    const auto lit = [&] {
        std::set<Solvar_Light::Kind> kinds;
        // Gathers lamps over 50 frames, because a flashing indicator is dark in some of them and a
        // single look could miss it.
        for (int frame = 0; frame < 50; ++frame, RunFrames(1))
            for (const Ref<Solvar_Light>& lamp : vehicle->GetAllInChildren<Solvar_Light>())
                if (lamp->lens->materials[0]->emission.r > 0.3f) kinds.insert(lamp->kind);
        return kinds;
    };
    EXPECT_TRUE(lit().empty());
    Tap(Key::L);
    Tap(Key::Q);
    EXPECT_EQ(lit(), (std::set{Head, Tail, TurnLeft}));
    for (Key key : {Key::L, Key::L, Key::Q}) Tap(key);
    DriveFor(2, 0, 1);
    EXPECT_EQ(lit(), std::set{Reverse});
}

TEST_F(KitDriving, TheCameraRunsThroughItsModesAndStaysOutOfWalls) {
    Take(kVan);
    const Ref<Solvar_Camera> camera = Solvar_SceneManager::Instance()->activePlayerCamera;
    for (CameraMode mode : {CameraMode::FPS, CameraMode::WHEEL, CameraMode::TOP, CameraMode::TPS}) {
        Tap(Key::C);
        DriveFor(1, 1, 0, 0.5f);
        EXPECT_EQ(camera->cameraMode, mode);
        EXPECT_TRUE(camera->actualCamera->Sees(Bounds::Around(vehicle->TransformPoint({0, 1, 2}), Vec3{0.1f})));
    }
    Place(content::proving_ground::kWall + kForward * 5.f);
    DriveFor(1, 0);
    // The car stands 5 in front of the wall, so a camera trailing it at a greater distance would
    // end up behind the wall's z.
    EXPECT_GT(camera->Owner().Position().z, content::proving_ground::kWall.z);
}

TEST_F(KitDriving, TheShowroomCameraGlidesToItsOrbitAndZoomsWithinBounds) {
    Take(kVan);
    const auto orbit = Object::Create("Showroom camera")->Add<Solvar_ShowroomCamera>();
    orbit->target = vehicle;
    RunFrames(1);
    // 450 is one full turn and 90 degrees, which puts the camera on the -kRight side of the car.
    // The scroll of 100 overshoots, so the distance must stop at the lower end of its range.
    orbit->orbitX = 450;
    orbit->orbitY = 0;
    The<Input>().Push(ScrollEvent{{0, 100}});
    Run(2);
    EXPECT_TRUE(Near(orbit->Owner().Position(), vehicle->Position() - kRight * orbit->distanceRange.x, 0.01f));
}

TEST_F(KitDriving, OfflineAVanIsThePlayersOwnWithAQuietCabinAndWheelsThatGetMuddy) {
    Take(kVan);
    const Ref<Solvar_NimbraNetwork> network = vehicle->Get<Solvar_NimbraNetwork>();
    EXPECT_TRUE(network->hexel_car && network->isTransit && network->isMinee && !network->Vehicle);
    network->UpdateInside(true);
    EXPECT_LT(The<AudioMixer>().GetFloat("lowPassFrequency"), 2000);

    const Ref<MudEffect> mud = vehicle->GetInChildren<MudEffect>();
    const auto dirt = [&] { return mud->meshes[0]->materials[mud->meshId[0]]->dirt; };
    Place(content::proving_ground::Strip(3) + kForward * 20.f);
    Run(6);
    EXPECT_GT(dirt(), 0.4f);
    Place(kStart);
    Run(20);
    EXPECT_EQ(dirt(), 0);

    Take(kSaloon);
    // Taking another car must undo the cabin filter that the van switched on, and the destroyed
    // van must have left the list of vehicles.
    EXPECT_GT(The<AudioMixer>().GetFloat("lowPassFrequency"), 20'000);
    EXPECT_EQ(Solvar_SceneManager::Instance()->allVehicles, std::vector{car});
}

using StoredColours = EngineTest;

TEST_F(StoredColours, KeepTheirTextFormAndReadAsClearWhenDamaged) {
    using namespace Solvar_PrefsX;
    SetColor("paint", kWhite);
    // Pins the stored text itself: a changed encoding could still pass the round trip below, but
    // not this.
    EXPECT_EQ(Prefs().GetString("paint"), "AAAAgD8AAIA/AACAPwAAgD8=");
    SetColor("paint", {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(GetColor("paint"), (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(GetColor("absent", kWhite), kWhite);
    for (auto [text, error] : {std::pair{"AAAAgD8AAIA/", ""},
                               {"AAAAgD8AAIA/AA==", "Corrupt preference file for paint"},
                               {"not Base64!", "Corrupt preference file for paint"},
                               {"AQAAgD8AAIA/AACAPwAAgD8=", "paint is not a Float array"}}) {
        Prefs().SetString("paint", text);
        // Damaged text gives clear and not the caller's default, which is kept for a missing key
        // and for values that are no number.
        EXPECT_EQ(GetColor("paint", kWhite), kClear) << text;
        EXPECT_TRUE(!*error || TakeLog(error)) << text;
    }
}

TEST_F(StoredColours, ThatAreNoNumberReadAsTheDefaultAndTheRestStayInRange) {
    using namespace Solvar_PrefsX;
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN(), kInfinite = std::numeric_limits<float>::infinity();
    for (const Color damaged : {Color{kNaN, 0, 0, 1}, Color{0, 0, -kInfinite, 1}, Color{0, 0, 0, kNaN}}) {
        SetColor("paint", damaged);
        EXPECT_EQ(GetColor("paint", kWhite), kWhite);
        EXPECT_TRUE(TakeLog("paint holds a colour that is no number"));
    }
    SetColor("paint", {-1e38f, 1e38f, 0.5f, 7});
    EXPECT_EQ(GetColor("paint"), (Color{0, 100, 0.5f, 1}));
}

}  // namespace
