/*
 * Checks the button that puts a car back on the road: it picks the nearest road point, moves the
 * car there at a standstill, and later brings back its trailer. The click acts at once on the car,
 * while releasing the car and moving the trailer take further frames, so the order of the clicks,
 * runs and checks matters.
 */
#include "world/driver/road_reset.h"

#include "content/screens/buttons.h"
#include "content/screens/panels.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/ui/button.h"
#include "support/test_drive.h"
#include "world/driver/car_player.h"

namespace {

/// A car on the proving ground, with two road points as near to it as each other and a third farther off.
class RoadReset : public TestDrive {
protected:
    void SetUp() override {
        Spawn(4);
        Place({0, 0.6f, 0}, 30, 5);
        launcher = Object::Create("Road reset")->Add<KODLAR::ObjectLauncher>();
        launcher->sceneManager = Solvar_SceneManager::Instance();
        launcher->launchButton = content::AddButton(content::AddCanvas("Canvas"), "Reset");
        // The first two points are both 20 away from the car and the third is 40 away, so the tie
        // must go to the lower index, 0.
        for (const Vec3& at : {Vec3{20, 0.6f, 0}, Vec3{-20, 0.6f, 0}, Vec3{0, 0.6f, 40}})
            launcher->spawnPos.push_back(Object::Create("Road point", {at, Euler(0, 90, 0)}));
    }

    Ref<KODLAR::ObjectLauncher> launcher;
};

TEST_F(RoadReset, TheCarStandsStillOnTheFirstNearestPointAndItsTrailerComesBackLater) {
    Car_Player& player = *vehicle->Get<Car_Player>();
    const Ref<Object> trailer = Object::Create("Trailer", {{50, 0, 50}});
    const Ref<Rigidbody> load = trailer->Add<Rigidbody>();
    // The list holds an empty entry and there are two trailers for one place, so the reset must
    // cope with gaps and with lists of unequal length.
    player.rigid = {nullptr, load};
    player.Romork = {trailer, Object::Create("Spare trailer")};
    player.romorkTransform = {Object::Create("Trailer's place", {{5, 0.6f, -5}})};
    EXPECT_EQ(launcher->GetClosestPositionId(vehicle->Position()), 0);

    launcher->OnPositionButtonClick();
    EXPECT_FALSE(launcher->launchButton->interactable);
    EXPECT_TRUE(Near(vehicle->Position(), launcher->spawnPos[0]->Position()));
    // Checked before any frame runs: the car has already been moved and stopped, and the button is
    // locked until the next frame.
    EXPECT_EQ(Length(chassis->velocity), 0);
    RunFrames(1);
    EXPECT_TRUE(launcher->launchButton->interactable);
    EXPECT_FALSE(chassis->isKinematic);
    EXPECT_TRUE(load->isKinematic);

    // The trailer moves about 3 s after the click: it is still in its old place just before that
    // and in the new one just after. Its body stays kinematic through the move and is freed within
    // another second.
    Run(2.9f);
    EXPECT_TRUE(Near(trailer->Position(), {50, 0, 50}, 0.01f));
    Run(0.2f);
    EXPECT_TRUE(Near(trailer->Position(), {5, 0.6f, -5}, 0.01f));
    EXPECT_TRUE(load->isKinematic);
    Run(1);
    EXPECT_FALSE(load->isKinematic);
}

TEST_F(RoadReset, WithoutRoadPointsTheCarStaysWhereItIs) {
    launcher->spawnPos.clear();
    const Vec3 before = vehicle->Position();
    // With no points there is no index to give, so the result is -1. The click must then leave the
    // car alone and still unlock the button.
    EXPECT_EQ(launcher->GetClosestPositionId(before), -1);
    launcher->OnPositionButtonClick();
    RunFrames(1);
    EXPECT_TRUE(Near(vehicle->Position(), before, 0.2f));
    EXPECT_TRUE(launcher->launchButton->interactable);
}

}  // namespace
