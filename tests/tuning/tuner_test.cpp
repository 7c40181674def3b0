/*
 * Spawns cars with chosen tuning preferences and compares what the drivetrain, the rigid body and
 * the tuning components then hold. Preferences outlive the restart inside Spawn, so a test writes
 * them first and spawns afterwards, or saves in one visit and looks in the next.
 */
#include "platform/kits/drive/drivetrain.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/preferences.h"
#include "support/test_drive.h"
#include "tuning/axles.h"
#include "tuning/differentials.h"
#include "tuning/wheels.h"

namespace {

constexpr int kSixWheeler = 28;

class TuningInAMap : public TestDrive {
protected:
    Drivetrain& Machinery() const { return *vehicle->Get<Drivetrain>(); }
};

TEST_F(TuningInAMap, OnlyACarsOwnAckermannFlagApplies) {
    // The string names the key of car 38 only, so its stored 0 must not reach the six-wheeler.
    Prefs().SetString("ackermanString", "ackerman38");
    Prefs().SetInt("ackerman38", 0);
    for (const auto& [car, flag] : {std::pair{38, false}, {kSixWheeler, true}}) {
        Spawn(car);
        EXPECT_EQ(Machinery().wheelGroups[0].ackermann, flag);
        EXPECT_EQ(vehicle->Get<Hexle_rear>()->ackermanToggle_, flag);
    }
}

TEST_F(TuningInAMap, ASavedStanceReachesTheSnapshotAndBothRearAxles) {
    Spawn(kSixWheeler);
    vehicle->Get<Hexel_Wheel>()->RearCamber(-7);
    vehicle->Get<Hexel_Wheel>()->SaveWheel();
    EXPECT_EQ(Prefs().GetFloat("rearCamberss28"), -7);

    Spawn(kSixWheeler);
    EXPECT_EQ(vehicle->Get<Hexel_Wheel>()->snapshot[8], -7);
    // Wheels 0 and 1 are the front axle and keep no camber; 2 to 5 are the two rear axles.
    for (int wheel = 0; wheel < 6; ++wheel) EXPECT_EQ(Machinery().wheels.at(wheel)->camber, wheel < 2 ? 0 : -7);
}

TEST_F(TuningInAMap, AReceivedDifferentialValueNeedsItsKeyOnThisDevice) {
    Prefs().SetFloat("biasAb28", 0.3f);
    Spawn(kSixWheeler);
    vehicle->Get<Hexel_Awd>()->BiasAB(0.7f);
    vehicle->Get<Hexel_Awd>()->SlipTork(900);
    // The bias has a stored key for car 28, so 0.7 is taken; the slip torque has none, so 900 is
    // ignored and 300 stays.
    for (const Differential& each : Machinery().differentials) {
        EXPECT_EQ(each.biasAB, 0.7f);
        EXPECT_EQ(each.slipTorque, 300);
    }
    // The snapshot keeps the stored 0.3, not the received 0.7.
    EXPECT_EQ(vehicle->Get<Hexel_Awd>()->snapshot, (std::vector{0.3f, 300.f, 0.5f}));
}

TEST_F(TuningInAMap, OtherPlayersAreToldTheCentreOfMassThatTheCarHas) {
    // The pass without a key must come first, since the preference written in the second would
    // outlive a respawn.
    for (const std::optional<float> stored : {std::optional<float>{}, std::optional<float>{0.4f}}) {
        if (stored) Prefs().SetFloat("centerX28", *stored);
        Spawn(kSixWheeler);
        const float centre = vehicle->Get<Rigidbody>()->centerOfMass.value().z;
        EXPECT_EQ(vehicle->Get<Hexel_Awd>()->centerValue, centre);
        EXPECT_EQ(centre, stored.value_or(vehicle->Get<Hexel_Awd>()->centerZ_pos));
        EXPECT_NE(centre, 0);
    }
}

}  // namespace
