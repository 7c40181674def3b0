/*
 * Checks the driving display: gear and speed texts for three kinds of vehicle, the motorbike
 * panel's buttons, the camera views and the line of sight. SpawnShown spawns a vehicle and then
 * binds a display whose three panels start with empty labels, so an untouched panel can be told
 * from one that shows zero. Tests change the vehicle by driving it or writing its fields, run a
 * frame for the display to catch up, and read the labels.
 */
#include "world/hud/driving_hud.h"

#include "content/screens/panels.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/test_drive.h"
#include "world/motorbike/bike_control.h"

namespace {

constexpr Color kGreen{0, 1, 0}, kRed{1, 0, 0};

/// The proving ground, with a display of every kind's panel bound to the vehicle.
class DrivingDisplay : public TestDrive {
protected:
    void SpawnShown(int id) {
        Spawn(id);
        const content::View<> canvas = content::AddCanvas("Display");
        display = Object::Create("Display")->Add<BikeCamera>();
        display->sceneManager = Solvar_SceneManager::Instance();
        for (BikeCamera::Panel* panel : {&display->BikeUI, &display->HexeleUI, &display->SolvarUI})
            *panel = {content::AddLabel(canvas, ""), content::AddLabel(canvas, "")};
        // Called last, once the scene manager and the panels are in place.
        display->Booller();
    }

    void ExpectGear(const BikeCamera::Panel& panel, const std::string& gear, Color color) const {
        EXPECT_EQ(panel.GearText->GetText(), gear);
        EXPECT_EQ(panel.GearText->color, color);
    }

    Ref<BikeCamera> display;
};

TEST_F(DrivingDisplay, ACarShowsNeutralAtRestTheGearForwardsAndReverseBackwards) {
    SpawnShown(4);
    RunFrames(2);
    ExpectGear(display->SolvarUI, "N", kWhite);
    EXPECT_EQ(display->SolvarUI.speedText->GetText(), "0");
    Drive(0.4f);
    ASSERT_TRUE(RunUntil([&] { return Kmh() > 3; }, 10));
    RunFrames(1);
    ExpectGear(display->SolvarUI, "1", kGreen);
    Drive(0, 1);
    // The brake pedal first stops the car and then backs it up, so the wait is for a velocity
    // against its own forward direction.
    ASSERT_TRUE(RunUntil([&] { return Dot(chassis->velocity, vehicle->Forward()) < -1; }, 20));
    RunFrames(1);
    ExpectGear(display->SolvarUI, "R", kRed);
    // Only a vehicle-physics car fills its own panel.
    EXPECT_EQ(display->HexeleUI.speedText->GetText(), "");
}

TEST_F(DrivingDisplay, AVehiclePhysicsCarShowsKilometresAnHourOnItsOwnPanelOnly) {
    SpawnShown(18);
    // Placed already moving at 10 m/s, which is 36 km/h.
    Place({0, 0.6f, 0}, 0, 10);
    RunFrames(1);
    EXPECT_EQ(display->HexeleUI.speedText->GetText(), "36");
    EXPECT_NE(display->HexeleUI.GearText->GetText(), "");
    EXPECT_EQ(display->SolvarUI.speedText->GetText(), "");
}

TEST_F(DrivingDisplay, AManualMotorbikeInGearZeroIsInReverseUnlessInNeutral) {
    SpawnShown(25);
    const Ref<BikeControl> bike = vehicle->Get<BikeControl>();
    // An automatic gearbox could change the gear that the test writes.
    bike->bikeSetting.automaticGear = false;
    // Gear 0 stands for both neutral and reverse; NeutralGear tells them apart.
    bike->currentGear = 0;
    struct Case {
        bool neutral;
        const char* gear;
        Color color;
    };
    for (auto [neutral, gear, color] : {Case{true, "N", kWhite}, {false, "R", kRed}}) {
        bike->NeutralGear = neutral;
        RunFrames(1);
        ExpectGear(display->BikeUI, gear, color);
    }
}

TEST_F(DrivingDisplay, TheMotorbikesPanelLaysTheRiderDownAndOpensTheCourierBoxThroughTheDisplay) {
    Spawn(25);
    const Ref<BikeControl> bike = vehicle->Get<BikeControl>();
    const auto press = [](const char* name) {
        FindObject("Vehicle controls")->Find(name)->Get<Button>()->onClick.SafeInvoke();
    };
    // The same button lays the rider down and raises him again, so it is pressed twice.
    for (bool lying : {true, false}) {
        press("BikeYat");
        EXPECT_EQ(bike->Yatss, lying);
    }
    press("BikeKurye");
    EXPECT_TRUE(bike->curyeAnimBool);
}

TEST_F(DrivingDisplay, TheViewsGoRoundAndTheLineOfSightEndsAtTheGround) {
    SpawnShown(4);
    display->cameraSwitchView = {Object::Create("Near"), Object::Create("Far")};
    std::vector<int> views;
    // The view is noted before each switch. Two extra cameras make three states, so the fourth
    // entry is 0 again.
    for (int i = 0; i < 4; ++i, display->CameraSwitch()) views.push_back(display->Switch);
    EXPECT_EQ(views, (std::vector{0, 1, 2, 0}));

    const Vec3 eye = vehicle->Position() + Vec3{12, 3, 0};
    // The box is centred 2 m above the eye and reaches half a metre down, so the ray upwards ends
    // at 1.5. To the side nothing is hit and the full distance comes back.
    Object::Create("Roof", {eye + kUp * 2.f})->Add<BoxCollider>();
    RunFrames(1);
    display->lineOfSightMask = {Layer::Default};
    EXPECT_NEAR(display->AdjustLineOfSight(eye, kUp), 1.5f, 0.01f);
    EXPECT_FLOAT_EQ(display->AdjustLineOfSight(eye, kRight), display->distance);
    // The roof is not on this layer, so the same ray now passes through it.
    display->lineOfSightMask = {Layer::Vehicle};
    EXPECT_FLOAT_EQ(display->AdjustLineOfSight(eye, kUp), display->distance);
}

}  // namespace
