/*
 * Checks that keys, a gamepad, touch arrows, the on-screen wheel and tilt can all drive. Each of
 * these tests opens the proving ground, holds the accelerator in its own way and hands its
 * steering to a shared check. Choices kept in preferences are tested by restarting the game.
 */
#include "support/playtest.h"

namespace {

void OpenProvingGround(Playtest& game) {
    game("load ProvingGround");
    game.Wait(1);
}

// The short wait lets the game see this touch before the next one arrives.
void Finger(Playtest& game, int id, const char* phase, Vec2 at) {
    game("touch {} {} {} {}", id, phase, at.x, at.y);
    game.Wait(0.05f);
}

/// With the accelerator held, the car runs straight until `steerRight` is called, and then turns right.
void ExpectToDriveAndTurn(Playtest& game, const std::function<void()>& steerRight) {
    game.Wait(4);
    EXPECT_GT(game.PlayerVehicle()["speed"], 5);
    // Straight ahead is a yaw of about 0 and a right turn makes it grow, so steering left by
    // mistake cannot reach 25.
    EXPECT_NEAR(game.PlayerVehicle()["yaw"], 0, 3);
    steerRight();
    EXPECT_TRUE(game.WaitUntil([&] { return game.PlayerVehicle()["yaw"] > 25; }, 3));
}

TEST(DrivingControls, Keys) {
    Playtest game;
    OpenProvingGround(game);
    EXPECT_EQ(game.Widget("AccelerationBtn"), nullptr);
    game("key w down");
    ExpectToDriveAndTurn(game, [&] { game("key d down"); });
}

TEST(DrivingControls, AGamepadPluggedInLate) {
    Playtest game;
    OpenProvingGround(game);
    // The first pad command comes after the scene is running, so the gamepad has to be picked up
    // there.
    game("pad rightTrigger 1");
    ExpectToDriveAndTurn(game, [&] { game("pad leftStick/x 0.7"); });
}

TEST(DrivingControls, AFingerSlidesFromOneArrowToTheOther) {
    Playtest game{"--touch"};
    OpenProvingGround(game);
    Finger(game, 0, "down", game.CenterOf("AccelerationBtn"));
    ExpectToDriveAndTurn(game, [&] {
        Finger(game, 1, "down", game.CenterOf("LeftSteerBtn"));
        // The finger never lifts. A left arrow that stayed pressed would spoil the right turn.
        Finger(game, 1, "move", game.CenterOf("RightSteerBtn"));
    });
}

TEST(DrivingControls, TheDrawerSlidesDownAndOpensAgainWhereItWasLeft) {
    Playtest game{"--touch"};
    OpenProvingGround(game);
    // Screen y grows downwards, so a larger value means that the drawer is lower.
    const auto top = [&] { return game.Widget("SelectNextControl")["rect"][1].get<float>(); };
    const float closed = top();
    game.Click("OpenButton");
    // Short enough to catch the drawer on its way.
    game.Wait(0.05f);
    const float sliding = top();
    game.Wait(0.5f);
    const float open = top();
    EXPECT_GT(sliding, closed);
    EXPECT_GT(open, sliding);
    EXPECT_EQ(game.Pref("ButtonsPanelIsOpen"), 1);
    game.Restart();
    OpenProvingGround(game);
    // After the restart nothing is clicked, so the position must come from the stored preference.
    EXPECT_EQ(top(), open);
    EXPECT_FALSE(game.Widget("CloseButton").is_null());
}

TEST(DrivingControls, TheWheelIsRememberedAndSteers) {
    Playtest game{"--touch"};
    OpenProvingGround(game);
    game.Click("OpenButton");
    game.Wait(0.5f);
    // Moves on from the arrows to the wheel; the restart then shows that the choice was stored.
    game.Click("SelectNextControl");
    game.Restart();
    OpenProvingGround(game);
    Finger(game, 0, "down", game.CenterOf("AccelerationBtn"));
    ExpectToDriveAndTurn(game, [&] {
        const Vec2 hub = game.CenterOf("SteerWheelUI");
        // From 70 above the hub to 70 right of it is a quarter turn clockwise.
        Finger(game, 1, "down", hub + Vec2{0, -70});
        Finger(game, 1, "move", hub + Vec2{70, 0});
    });
}

TEST(DrivingControls, TiltSteersBeyondItsDeadZone) {
    Playtest game{"--touch"};
    game("pref MobileControlsIndex int 2");
    OpenProvingGround(game);
    // A sideways tilt of 0.1 must still run straight, while 0.45 below must turn the car.
    game("tilt 0.1 -0.7 -0.7");
    Finger(game, 0, "down", game.CenterOf("AccelerationBtn"));
    ExpectToDriveAndTurn(game, [&] { game("tilt 0.45 -0.6 -0.6"); });
}

}  // namespace
