/*
 * Drives the kit car with gamepad and key events and checks its handling, lights, damage, repair,
 * trailer and camera. The fixture's constructor spawns a settled car at the origin, and tests that
 * compare two settings call Fresh between runs. Most crashes go through HitTheWall, whose damage
 * adds up until a repair or a fresh car. Where a thing must not happen for a while, the test
 * expects RunUntil to time out and return false.
 */
#include "content/scenes/proving_ground.h"
#include "content/vehicles/catalogue.h"
#include "garage/parts/part_slots.h"
#include "platform/render/camera.h"
#include "platform/render/detail_group.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/loading.h"
#include "support/test_drive.h"
#include "vehicle/camera/camera_controller.h"
#include "vehicle/car_controller.h"
#include "vehicle/damage/damage_controller.h"
#include "vehicle/damage/detachable_object.h"
#include "vehicle/lights/light_object.h"
#include "vehicle/trailer_controller.h"
#include "vehicle/wheel.h"

namespace {

using namespace Torvik;
using namespace content::proving_ground;

class KitCar : public TestDrive {
protected:
    KitCar() { Fresh(); }

    // Spawning replaces the vehicle, so the controller has to be fetched again; a reference from
    // before belongs to the old car.
    void Fresh(int id = 0) {
        Spawn(id);
        car = vehicle->Get<CarController>();
    }
    // Speeds up from wherever the car is, without a respawn, and leaves the throttle fully open
    // with the steering centred until the next Drive.
    void ReachKmh(float kmh) {
        Drive(1);
        ASSERT_TRUE(RunUntil([&] { return Kmh() >= kmh; }, 60));
    }
    // The car always travels towards the wall, whatever way it faces: yaw 180 strikes with the
    // nose, 0 with the tail, 90 and 270 with a side. Place would send it along its own nose, so
    // the velocity is set again afterwards.
    void HitTheWall(float speed, float yaw = 180) {
        Place(kWall + kForward * 4.f, yaw);
        chassis->velocity = -kForward * speed;
        Run(2);
    }
    // Counts the lamps lit at this instant, so an indicator in the dark half of its blink counts
    // as 0. The owner check keeps the car's lamps apart from the trailer's.
    int Lit(const Object& on, CarLightType type) {
        return std::ranges::count_if(FindComponents<LightObject>(), [&](const Ref<LightObject>& lamp) {
            return lamp->Owner().IsBelow(on) && lamp->CarLightType == type && lamp->LightIsOn;
        });
    }
    /// Stands the car with its hitch by the trailer's.
    Ref<TrailerController> PullUpToTheTrailer() {
        Place(kTrailer + kForward * 4.7f);
        Run(0.5f);
        return FindComponent<TrailerController>();
    }
    template <class T>
    int Dead() {
        // Searches the whole scene, not just the player's car.
        return std::ranges::count_if(FindComponents<T>(), [](const Ref<T>& part) { return part->IsDead(); });
    }

    Ref<CarController> car;
};

TEST_F(KitCar, StartsPullsThroughTheGearsStopsAndReverses) {
    EXPECT_FALSE(car->EngineIsOn);
    ReachKmh(100);
    EXPECT_GE(car->CurrentGear, 3);
    // Full throttle through the gears must not pull the car off its line.
    EXPECT_NEAR(vehicle->Position().x, 0, 0.5f);

    Drive(0, 1);
    Run(0.5f);
    EXPECT_EQ(Lit(*vehicle, CarLightType::Brake), 2);
    // The brake is still held: once the car has stopped, the same trigger drives it backwards, and
    // the brake lamps give way to the reversing ones.
    ASSERT_TRUE(RunUntil([&] { return car->VehicleDirection() == -1; }, 8));
    EXPECT_EQ(car->CurrentGear, -1);
    EXPECT_EQ(Lit(*vehicle, CarLightType::Reverse), 2);
    EXPECT_EQ(Lit(*vehicle, CarLightType::Brake), 0);
}

TEST_F(KitCar, AntiLockBrakesKeepTheFrontWheelsTurning) {
    for (float abs : {1.f, 0.f}) {
        Fresh();
        car->Steer.ABS = abs;
        ReachKmh(60);
        // The speed just reached is carried over to loose ground, where the wheels lock easily.
        Place(Strip(1), 0, Speed());
        Drive(0, 1);
        Run(0.5f);
        int locked = 0;
        for (int frame = 0; frame < 60; ++frame, RunFrames(1)) locked += car->Wheels[0]->RPM() < 10;
        // More than 45 of 60 frames below 10 rpm counts as locked, which must be so without the
        // anti-lock brakes and must not be so with them.
        EXPECT_EQ(locked > 45, abs == 0) << locked;
    }
}

TEST_F(KitCar, TractionControlTamesWheelspin) {
    const auto spin = [&](float tcs) {
        Fresh();
        car->Steer.TCS = tcs;
        Place(Strip(1) + kForward * 10.f);
        Drive(1);
        Run(3);
        float sum = 0;
        // One frame's slip says little, so a second's worth is added up after three seconds of
        // full throttle.
        for (int frame = 0; frame < 60; ++frame, RunFrames(1)) sum += car->Wheels[2]->CurrentForwardSlip;
        return sum;
    };
    EXPECT_LT(spin(1), spin(0) / 2);
}

TEST_F(KitCar, LooseGroundGripsLess) {
    const auto stop = [&](Vec3 from) {
        Fresh();
        ReachKmh(60);
        // The run-up is made elsewhere, so all three stops begin at the same speed and only the
        // ground differs.
        Place(from, 0, Speed());
        Drive(0, 1);
        RunUntil([&] { return Kmh() < 2; }, 20);
        return Distance(from, vehicle->Position());
    };
    const float asphalt = stop({}), gravel = stop(Strip(2)), sand = stop(Strip(1));
    // Each surface must add over 15 percent: if asphalt takes 20 m, gravel needs more than 23, and
    // sand more than 26.45 if gravel took just 23.
    EXPECT_GT(gravel, asphalt * 1.15f);
    EXPECT_GT(sand, gravel * 1.15f);
}

TEST_F(KitCar, BothPedalsMakeABurnout) {
    ReachKmh(2);
    Drive(1, 1);
    Run(4);
    EXPECT_LT(Kmh(), 8);
    EXPECT_TRUE(car->Wheels[2]->HasForwardSlip());
}

TEST_F(KitCar, TheHandBrakeTightensAUTurn) {
    const auto width = [&](bool handBrake) {
        Fresh();
        ReachKmh(45);
        Drive(1, 0, 1);
        // Without the hand brake this sends a mere release, so both runs have the same events and
        // timing.
        Press(Key::Space, handBrake);
        Run(0.8f);
        Press(Key::Space, false);
        // A forward z below -0.9 means that the car has turned more than about 154 degrees. It set
        // off along x = 0, so its x is then the width of the turn.
        EXPECT_TRUE(RunUntil([&] { return vehicle->Forward().z < -0.9f; }, 8));
        return vehicle->Position().x;
    };
    EXPECT_LT(width(true), width(false) * 0.7f);
}

TEST_F(KitCar, ADriftCanBeHeldAndCaught) {
    ReachKmh(60);
    Drive(1, 0, 1);
    Press(Key::Space);
    Run(0.7f);
    Press(Key::Space, false);
    // The drift counts as held if for five seconds the slide stays between 12 and 70 degrees and
    // the speed does not fall below 20 km/h.
    EXPECT_FALSE(RunUntil([&] { return Slide() < 12 || Slide() > 70 || Kmh() < 20; }, 5)) << Slide() << " at " << Kmh();
    // Easing the throttle also centres the steering, and that alone has to straighten the car.
    Drive(0.3f);
    Run(2.5f);
    EXPECT_LT(Slide(), 4);
}

TEST_F(KitCar, ASwerveByKeyboardAtSpeedDoesNotSpinIt) {
    ReachKmh(150);
    for (Key key : {Key::D, Key::A}) {
        Press(key);
        EXPECT_FALSE(RunUntil([&] { return Slide() > 15; }, 0.8f));
        Press(key, false);
    }
    Run(2);
    // At most 0.05 radians a second, about 3 degrees, of turning may be left.
    EXPECT_LT(std::abs(YawRate()), 0.05f);
}

TEST_F(KitCar, SignalsBlinkAndTheSameKeyStopsThem) {
    Tap(Key::L);
    Tap(Key::Q);
    EXPECT_EQ(Lit(*vehicle, CarLightType::Main), 4);
    EXPECT_TRUE(Lit(*vehicle, CarLightType::TurnLeft) && !Lit(*vehicle, CarLightType::TurnRight));
    Run(0.6f);
    EXPECT_EQ(Lit(*vehicle, CarLightType::TurnLeft), 0);
    Tap(Key::X);
    EXPECT_TRUE(Lit(*vehicle, CarLightType::TurnLeft) && Lit(*vehicle, CarLightType::TurnRight));
    Tap(Key::X);
    // A single look could fall in the dark half of a blink, so the lamps are watched for two
    // seconds.
    EXPECT_FALSE(RunUntil([&] { return Lit(*vehicle, CarLightType::TurnLeft) > 0; }, 2));
}

TEST_F(KitCar, ACrashDentsOnlyTheEndThatHit) {
    const Ref<MeshRenderer> shell = vehicle->Find("Shell")->Get<MeshRenderer>();
    const Ref<MeshRenderer> standIn = vehicle->Find("StandIns")->Find("Middle")->Get<MeshRenderer>();
    // This holds on to the mesh that the shell had before the crash. Denting must give the car a
    // mesh of its own, because others may draw this one; its bounds are checked below to be
    // unchanged.
    const MeshPtr shared = shell->mesh;
    const Bounds before = shared->bounds, standInBefore = standIn->mesh->bounds;
    HitTheWall(16);
    EXPECT_LT(shell->mesh->bounds.max.z, before.max.z - 0.02f);
    EXPECT_LT(standIn->mesh->bounds.max.z, standInBefore.max.z - 0.02f) << "what stands in for it is dented with it";
    // Exact equality: not even a small part of the dent may reach the tail.
    EXPECT_EQ(shell->mesh->bounds.min.z, before.min.z);
    EXPECT_EQ(shared->bounds.max.z, before.max.z);
    // Lamps ahead of the car's origin must be broken, and those behind it whole.
    for (const auto& lamp : vehicle->GetAllInChildren<LightObject>())
        EXPECT_EQ(lamp->IsDead(), vehicle->InverseTransformPoint(lamp->Owner().Position()).z > 0) << lamp->Owner().name;
}

TEST_F(KitCar, FromTheMiddleDistanceOneMeshStandsInForTheBodyButNotForItsWheelsAndLampsNorForAnOpenDoorOrAShopPart) {
    const auto group = vehicle->GetInChildren<DetailGroup>();
    const auto drawn = [&](const char* name) { return group->Shows(*vehicle->Find(name)->Get<MeshRenderer>(), 20); };
    Tap(Key::L);
    Drive(1, 0, 1);
    Run(2);
    EXPECT_TRUE(drawn("Middle"));
    for (const char* name : {"Shell", "StockSeats", "StockSteeringWheel", "Far"}) EXPECT_FALSE(drawn(name)) << name;
    for (const char* name : {"LeftTyre0", "RightStockRim1", "LeftWheel0", "LeftLamp0"})
        EXPECT_TRUE(drawn(name)) << name;
    const Ref<Object> door = vehicle->Find("LeftFrontDoor");
    const Quat shut = door->LocalRotation();
    door->SetLocalRotation(shut * Euler(0, -30, 0));
    Run(0.1f);
    EXPECT_TRUE(drawn("Shell") && !drawn("Middle"));
    door->SetLocalRotation(shut);
    Run(0.1f);
    EXPECT_TRUE(drawn("Middle"));
    vehicle->Get<Yeni_Modifiye>()->Fit(ItemType::FrontBumper, 1);
    Run(0.1f);
    EXPECT_TRUE(drawn("Shell") && !drawn("Middle")) << "the stand-in has the stock bumper";
}

TEST_F(KitCar, ABumperFittedOnTheRoadDentsToo) {
    // Listed before the fitting, so that whatever renderer is missing from this list belongs to
    // the new bumper.
    const auto before = vehicle->GetAllInChildren<MeshRenderer>();
    vehicle->Get<Yeni_Modifiye>()->Fit(ItemType::FrontBumper, 1);
    Run(0.1f);
    std::vector<std::pair<Ref<MeshRenderer>, std::vector<Vec3>>> fitted;
    for (const Ref<MeshRenderer>& renderer : vehicle->GetAllInChildren<MeshRenderer>())
        if (std::ranges::find(before, renderer) == before.end())
            fitted.emplace_back(renderer, renderer->mesh->vertices);
    // With nothing fitted, the last check would fail as though the bumper had not dented.
    ASSERT_FALSE(fitted.empty());
    HitTheWall(16);
    EXPECT_TRUE(
        std::ranges::any_of(fitted, [](const auto& part) { return part.first->mesh->vertices != part.second; }));
}

TEST_F(KitCar, APassengerOnFootByTheBumperIsNotDentedWithIt) {
    const Ref<Object> walker = vehicle->Find("Walker");
    walker->SetActive(true);
    // 2.3 m ahead of the car's origin puts the figure where the bumper gets dented.
    walker->SetLocalPosition(kForward * 2.3f);
    std::vector<std::pair<Ref<MeshRenderer>, std::vector<Vec3>>> figure;
    for (const Ref<MeshRenderer>& part : walker->GetAllInChildren<MeshRenderer>())
        figure.emplace_back(part, part->mesh->vertices);
    HitTheWall(16);
    for (const auto& [part, shape] : figure) EXPECT_TRUE(part->mesh->vertices == shape) << part->Owner().name;
}

TEST_F(KitCar, ABumperHangsAndThenFalls) {
    const auto bumper = vehicle->Find("RearBumper")->Get<DetachableObject>();
    // Hits tail first and stops at the first one that loosens the bumper, since another could tear
    // it off and skip the hanging stage.
    for (int hit = 0; hit < 5 && !bumper->IsLoose; ++hit) HitTheWall(11, 0);
    EXPECT_TRUE(bumper->IsLoose && !bumper->IsDetached);
    Drive(1);
    EXPECT_TRUE(RunUntil([&] { return bumper->IsDetached; }, 20));
}

TEST_F(KitCar, RepairBringsBackAllThatWasWrecked) {
    const Ref<MeshRenderer> shell = vehicle->Find("Shell")->Get<MeshRenderer>();
    const std::vector<Vec3> shape = shell->mesh->vertices;
    // Gathered before the crashes, because a part that has come off is no longer below the vehicle
    // and a later search would miss it.
    const auto parts = vehicle->GetAllInChildren<DetachableObject>();
    const float mass = chassis->mass;
    // Within its tyre a hub shows only from outside the car; once the tyre is off, from anywhere.
    const auto hubsShownFromEverySide = [&] {
        return std::ranges::count_if(car->Wheels, [](const Ref<Wheel>& wheel) {
            return wheel->WheelHub->Get<MeshRenderer>()->openSide == Vec3{0};
        });
    };
    EXPECT_EQ(hubsShownFromEverySide(), 0);
    // No repair comes between these, so the damage of six hits at 33 m/s, about 119 km/h, adds up
    // on the nose, corners, sides and tail.
    for (float yaw : {180, 150, 90, 180, 210, 270}) HitTheWall(33, yaw);
    EXPECT_GT(Dead<Wheel>(), 0);
    EXPECT_EQ(hubsShownFromEverySide(), Dead<Wheel>());
    EXPECT_GT(Dead<GlassDO>(), Dead<LightObject>());
    EXPECT_LT(car->EngineHealth(), 0.5f);

    Place({});
    Tap(Key::F2);
    // The repair started by the key is gradual, so it gets four seconds to finish.
    Run(4);
    EXPECT_EQ(Dead<DamageableObject>(), 0);
    EXPECT_EQ(hubsShownFromEverySide(), 0);
    EXPECT_TRUE(shell->mesh->vertices == shape);
    // Exact equality again: all that the lost parts took from the mass must come back.
    EXPECT_EQ(chassis->mass, mass);
    for (const auto& part : parts) EXPECT_TRUE(!part->IsLoose && part->Owner().IsBelow(*vehicle));
    // A mended car must also drive straight, which a wheel or axle left out of place would
    // prevent.
    ReachKmh(80);
    EXPECT_NEAR(vehicle->Position().x, 0, 0.5f);
}

TEST_F(KitCar, AnInstantRepairTakesOverFromASmoothOne) {
    HitTheWall(16);
    Place({});
    Tap(Key::F2);
    Run(0.1f);
    // Proves that the gradual repair is still under way, holding the body kinematic. The instant
    // one must release the body and mend everything within the call, as no frame runs before the
    // checks.
    ASSERT_TRUE(chassis->isKinematic);
    vehicle->Get<VehicleDamageController>()->ForceRestoreCar();
    EXPECT_FALSE(chassis->isKinematic);
    EXPECT_EQ(Dead<DamageableObject>(), 0);
}

TEST_F(KitCar, LampsMendedAfterACrashShowTheLightsAsTheyAreNow) {
    for (int presses : {0, 1, 2}) {
        SCOPED_TRACE(presses);
        Fresh();
        Tap(Key::L);
        HitTheWall(16);
        ASSERT_TRUE(std::ranges::any_of(vehicle->GetAllInChildren<LightObject>(), [](const Ref<LightObject>& lamp) {
            return lamp->CarLightType == CarLightType::Main && lamp->IsDead();
        }));
        // The lights were on at the crash, and each press switches them while some lamps are
        // broken. After 0 or 2 presses the mended lamps must light, after 1 they must stay dark.
        for (int press = 0; press < presses; ++press) Tap(Key::L);
        Place({});
        Tap(Key::F2);
        Run(4);
        EXPECT_EQ(Lit(*vehicle, CarLightType::Main), presses % 2 == 0 ? 4 : 0);
    }
}

TEST_F(KitCar, ATrailerHitchedWithTheLightsOnTakesThemAsTheyAre) {
    const Ref<TrailerController> trailer = PullUpToTheTrailer();
    Tap(Key::L);
    Tap(Key::Q);
    Run(0.2f);
    Tap(Key::T);
    EXPECT_EQ(Lit(trailer->Owner(), CarLightType::Main), 2);
    // Compared on each of 90 frames, so that the trailer blinks in step with the car and not
    // merely as often. Only lit or dark is compared, as the two may have different numbers of
    // lamps.
    for (int frame = 0; frame < 90; ++frame, RunFrames(1))
        ASSERT_EQ(Lit(trailer->Owner(), CarLightType::TurnLeft) > 0, Lit(*vehicle, CarLightType::TurnLeft) > 0);
    Tap(Key::Q);
    Tap(Key::L);
    EXPECT_FALSE(RunUntil([&] { return Lit(trailer->Owner(), CarLightType::TurnLeft) > 0; }, 2));
    EXPECT_EQ(Lit(trailer->Owner(), CarLightType::Main), 0);
}

TEST_F(KitCar, ATrailerFollowsBrakesAndLightsUntilUnhitched) {
    const Ref<TrailerController> trailer = PullUpToTheTrailer();
    Tap(Key::T);
    Tap(Key::L);
    Run(2);
    ReachKmh(70);
    Drive(0.4f, 0, -0.4f);
    Run(2);
    // Checked in a bend under power, where a loose hitch would let the trailer stray or tip; an
    // upward component of 0.95 allows about 18 degrees.
    EXPECT_LT(Distance(trailer->Position(), car->Position()), 5);
    EXPECT_GT(trailer->Owner().Up().y, 0.95f);
    Drive(0, 1);
    Run(0.5f);
    EXPECT_TRUE(Lit(trailer->Owner(), CarLightType::Main) && Lit(trailer->Owner(), CarLightType::Brake));
    EXPECT_GT(trailer->Wheels[0]->CurrentBrakeTorque, 0);
    RunUntil([&] { return Kmh() < 2; }, 10);
    Drive(0);

    const auto rival =
        The<Library>().Instantiate(content::Catalogue()[0].Address(), {{50, 0, 0}})->Get<CarController>();
    // Another car is handed the trailer while it is hitched, and its attempt must not take it from
    // the player's.
    rival->NearestTrailer = trailer;
    rival->TryConnectDisconnectTrailer();
    EXPECT_EQ(trailer->ConnectedToCar, car);

    Tap(Key::T);
    ReachKmh(40);
    EXPECT_LT(trailer->CurrentSpeed, 0.1f);
    // The car's own lights are still on, so the trailer must have gone dark through the
    // unhitching.
    EXPECT_EQ(Lit(trailer->Owner(), CarLightType::Main), 0);
}

TEST_F(KitCar, TheChaseCameraStaysOnThisSideOfAWall) {
    // The car faces away from the wall with 4 m behind it, less than the distance of over 8 m at
    // which the camera follows in the open, as checked below.
    Place(kWall + kForward * 4.f);
    Run(1);
    EXPECT_GT(Camera::Main()->Owner().Position().z, kWall.z);
    Place({});
    Run(2);
    EXPECT_LT(Camera::Main()->Owner().Position().z, -8);
}

TEST_F(KitCar, NoMashingOfTheControlsBreaksIt) {
    // The throttle key is listed three times, so 3 picks in 15 fall on it and the car keeps
    // moving.
    constexpr std::array kKeys{Key::W,        Key::W,       Key::W, Key::A,  Key::S, Key::D, Key::Space, Key::LeftShift,
                               Key::LeftCtrl, Key::LeftAlt, Key::R, Key::F2, Key::T, Key::C, Key::I};
    RandomStream random;
    Place(kWall + kForward * 25.f, 180);
    for (int change = 0; change < 1500; ++change) {
        // Half the events are releases, so keys are also released without having been pressed and
        // pressed again while held.
        Press(random.Pick(kKeys), random.Chance(0.5f));
        RunFrames(random.Range(1, 12));
        ASSERT_TRUE(IsFinite(chassis->velocity) && std::isfinite(car->EngineRPM) &&
                    IsFinite(Camera::Main()->Owner().Position()));
        // Below -0.5 the car has sunk through the ground, and above 30 the physics has flung it
        // away.
        ASSERT_TRUE(vehicle->Position().y > -0.5f && vehicle->Position().y < 30) << vehicle->Position().y;
    }
}

TEST_F(KitCar, AnIncompleteTemplateLogsOneErrorAndIsDisabled) {
    // Each fault pairs the words expected in the log with a function that takes that thing away.
    const std::pair<const char*, void (*)(CarController&)> faults[] = {
        {"rigid body", [](CarController& broken) { broken.Owner().Get<Rigidbody>()->DestroyNow(); }},
        {"centre of mass", [](CarController& broken) { broken.COM = nullptr; }},
        {"mesh",
         [](CarController& broken) {
             for (auto& mesh : broken.Owner().GetAllInChildren<MeshRenderer>()) mesh->Owner().SetActive(false);
         }},
        {"drive wheels", [](CarController& broken) {
             for (auto& wheel : broken.Wheels) wheel->DriveWheel = false;
         }}};
    for (const auto& [missing, damage] : faults) {
        Ref<CarController> broken;
        // The damage is done in the same build step as the instantiation, so the controller starts
        // up with the part already gone.
        Build([&, damage = damage] {
            broken = The<Library>().Instantiate(content::Catalogue()[0].Address(), {{20, 0, 0}})->Get<CarController>();
            damage(*broken);
        });
        Run(0.5f);
        EXPECT_FALSE(broken->Enabled());
        EXPECT_TRUE(TakeLog(missing)) << missing;
        // The next broken car is put on the same spot, so this one has to go.
        broken->Owner().Destroy();
    }
}

TEST_F(KitCar, TwoKnocksAtCitySpeedLeaveTheWheelsOnAndAHardOneOnTheCornerTearsOneOff) {
    HitTheWall(20);
    HitTheWall(20);
    EXPECT_EQ(Dead<Wheel>(), 0);
    // At yaw 150 the nose is 30 degrees off square to the wall, so one corner takes the blow. The
    // first two hits, at 72 km/h, have left their damage, but no lost wheel.
    HitTheWall(33, 150);
    EXPECT_GT(Dead<Wheel>(), 0);
}

}  // namespace
