/*
 * Checks what the online city does once a player is in it: which spawn point an actor gets, where
 * a respawned car stands, which controls its kind switches on, how mobile controller numbers are
 * taken, and when the way out can be pressed. The plain tests feed tables to static functions,
 * while the OnlineCity tests load the real scene. There, Enter has to come first because it finds
 * the demo, and Spawn has to come before Vehicle is used. Time moves only when a test runs frames,
 * so what is checked straight after Spawn is its immediate effect.
 */
#include "world/play/online_play.h"

#include "content/content.h"
#include "content/maps/maps.h"
#include "online/sync/vehicle_network.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/kits/solvar_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/loading.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "support/engine_test.h"

namespace {

using ControlSet = PlayController::ControlSet;

/// The online city, entered without a connection, so that the controller's spawn is called by hand.
class OnlineCity : public EngineTest {
protected:
    // Restart comes first so that a test can call this once per car, each time in a fresh world.
    // The car id is stored before the scene loads.
    void Enter(int car) {
        Restart();
        content::Register();
        Prefs().SetInt("CarID", car);
        The<Library>().LoadScene("City_Online");
        ASSERT_TRUE(RunUntil([] { return The<Library>().ActiveScene().name == "City_Online"; }, 60));
        demo = FindComponent<Solvar_NimbraDemo>();
        EXPECT_TRUE(TakeLog("Connecting to server"));
    }
    Ref<Solvar_CarControllerV3> Vehicle() const { return Solvar_SceneManager::Instance()->activePlayerVehicle; }
    Pose FirstSpawn() const { return content::MapNamed("City").spawns.front(); }

    Ref<Solvar_NimbraDemo> demo;
};

TEST(SpawnSlot, ActorsTakeTheSpawnPointsInTurn) {
    struct Case {
        int actor, count, slot;
    };
    // Actors and slots both count from one, so the slot is (actor - 1) % count + 1. Actor 11 with
    // 10 points gives 10 % 10 + 1 = 1, and actor 5 with 3 points gives 4 % 3 + 1 = 2.
    for (auto [actor, count, slot] : {Case{1, 10, 1}, {10, 10, 10}, {11, 10, 1}, {21, 10, 1}, {5, 3, 2}, {7, 3, 1}}) {
        SCOPED_TRACE(actor);
        EXPECT_EQ(Solvar_NimbraDemo::SpawnSlot(actor, count), slot);
    }
}

TEST_F(OnlineCity, ARespawnStandsOnTheOldCarFacingItsWayUnlessThatStoodAtTheOrigin) {
    Enter(0);
    demo->Spawn();
    RunFrames(1);
    EXPECT_TRUE(Near(Vehicle()->Owner().Position(), FirstSpawn().position + kUp, 0.05f));
    struct Case {
        Pose old;
        Pose expected;
    };
    const Pose away{{30, 2, -40}, Euler(8, 70, -5)};
    // The first row keeps only the yaw of 70 and drops the pitch of 8 and the roll of -5, one unit
    // above the old car. The second leaves the old car at the origin, which counts as having no
    // place, so the first spawn point is used again.
    for (auto [old, expected] : {Case{away, {away.position + kUp, Euler(0, 70, 0)}},
                                 {Pose{}, {FirstSpawn().position + kUp, FirstSpawn().rotation}}}) {
        const Ref<Solvar_CarControllerV3> before = Vehicle();
        before->Owner().SetPose(old);
        demo->Spawn();
        // Read before a frame runs, so physics has not yet moved the new car.
        const Object& after = Vehicle()->Owner();
        EXPECT_TRUE(Near(after.Position(), expected.position));
        EXPECT_TRUE(Near(after.Up(), kUp));
        EXPECT_LT(Angle(after.Forward(), expected.rotation * kForward), 1.5f);
        RunFrames(1);
        // The old car is gone only after a frame has passed, and its reference then tests false.
        EXPECT_FALSE(before);
    }
}

TEST_F(OnlineCity, EachKindGetsItsOwnControls) {
    struct Case {
        int car;
        ControlSet set;
    };
    for (auto [car, set] :
         {Case{4, ControlSet::Car}, {25, ControlSet::Bike}, {18, ControlSet::Hexel}, {0, ControlSet::Kit}}) {
        SCOPED_TRACE(car);
        Enter(car);
        demo->Spawn();
        // The controls are switched by a delayed call, so they are read only after its log line
        // has had time to appear.
        Run(1.1f);
        EXPECT_TRUE(TakeLog("INVOKE ÇALIŞIYOR"));
        EXPECT_EQ(demo->arabaKontrol->ActiveSelf(), set == ControlSet::Car);
        EXPECT_EQ(demo->motorKontrol->ActiveSelf(), set == ControlSet::Bike);
        EXPECT_EQ(demo->hexelKontrol->ActiveSelf(), set == ControlSet::Hexel);
        EXPECT_EQ(demo->vekrinAktifken.front()->ActiveSelf(), set == ControlSet::Kit);
        EXPECT_EQ(TakeLog("VEKRIN KONTROLLER AÇILDI"), set == ControlSet::Kit);
    }
}

TEST(ControlSetChoice, AVehiclePhysicsCarOfAnotherPlayerFallsThrough) {
    struct Case {
        bool Vehicle, bike, hexel, kit, owned;
        ControlSet set;
    };
    // The third and fourth rows differ only in ownership: the same flag gives Hexel to the owner
    // and None to others. In the fifth row the kit flag catches what fell through.
    for (auto c : {Case{true, false, false, false, false, ControlSet::Car},
                   {false, true, false, false, false, ControlSet::Bike},
                   {false, false, true, false, true, ControlSet::Hexel},
                   {false, false, true, false, false, ControlSet::None},
                   {false, false, true, true, false, ControlSet::Kit},
                   {false, false, false, true, true, ControlSet::Kit}}) {
        Solvar_NimbraNetwork kind;
        kind.Vehicle = c.Vehicle, kind.bike = c.bike, kind.hexel_car = c.hexel, kind.isVekrin = c.kit;
        EXPECT_EQ(PlayController::ChooseControlSet(kind, c.owned), c.set);
    }
}

TEST_F(OnlineCity, TheMobileControllerTakesOnlyItsFourModes) {
    Enter(4);
    // The rows run in order on one controller. Both 4 and -1 expect the mode that the row before
    // them set, so reordering the rows would change what they prove.
    for (auto [index, mode] : {std::pair{2, MobileController::SteeringWheel},
                               {4, MobileController::SteeringWheel},
                               {3, MobileController::Joystick},
                               {-1, MobileController::Joystick},
                               {0, MobileController::TouchScreen}}) {
        demo->SetMobileController(index);
        EXPECT_EQ(The<Solvar_Settings>().mobileController, mode) << index;
    }
}

TEST_F(OnlineCity, TheWayOutIsGreyedWhileTheCarMoves) {
    Enter(4);
    demo->Spawn();
    Run(2);
    const Ref<Rigidbody> body = Vehicle()->Owner().Get<Rigidbody>();
    EXPECT_TRUE(demo->in_Buton->interactable);
    body->velocity = Vehicle()->Owner().Forward() * 6.f;
    // The button may follow the speed with a delay, so both changes are awaited up to a limit
    // instead of being read on the next frame.
    EXPECT_TRUE(RunUntil([&] { return !demo->in_Buton->interactable; }, 1.2f));
    body->velocity = {};
    EXPECT_TRUE(RunUntil([&] { return demo->in_Buton->interactable; }, 2.5f));
}

}  // namespace
