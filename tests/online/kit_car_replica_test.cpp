/*
 * A car owned by this player and a replica owned by another stand in one engine, and state is
 * passed between them as stream records or as named calls with a chosen sender. The tests compare
 * gear, steering, engine, horn, lights and body shape on the replica with what was sent. They also
 * check that local input and collisions, and calls from a player who does not own the car, leave
 * the replica unchanged. Most checks run frames after delivery, because the replica's own updates
 * could overwrite what it heard.
 */
#include "content/vehicles/catalogue.h"
#include "control/network/vehicle_networks.h"
#include "online/room_pair.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/loading.h"
#include "vehicle/car_controller.h"
#include "world/driver/car_player.h"

namespace {

class KitCarReplica : public RoomPair {
protected:
    KitCarReplica() { Pair(0); }

    Torvik::CarController& Car(const Ref<Object>& copy) const { return *copy->Get<Torvik::CarController>(); }
    /// Changes wherever any of the body's vertices move.
    float Shape(const Ref<Object>& copy) const {
        float sum = 0;
        for (const auto& renderer : copy->GetAllInChildren<MeshRenderer>())
            if (renderer->mesh)
                for (Vec3 vertex : renderer->mesh->vertices) sum += Length(vertex - Vec3{0.1f, 0.2f, 0.3f});
        return sum;
    }
    float Shape() const { return Shape(replica); }
};

TEST_F(KitCarReplica, TheReplicaDrivesInTheOwnersGearWithItsSteeringEngineAndHorn) {
    Torvik::CarController& own = Car(vehicle);
    own.CurrentGear = 3;
    own.steerConfig.CurrentsteerAngle_ = -12;
    own.Engine.isStartedEngine = true;
    own.steerConfig.basti = true;
    Stream();
    engine->RunFrame(0.02f);
    const Torvik::CarController& copy = Car(replica);
    EXPECT_EQ(copy.CurrentGear, 3);
    // The steering angle is compared with a tolerance of 1, whereas the gear and the switches must
    // match exactly.
    EXPECT_NEAR(copy.steerConfig.CurrentsteerAngle_, -12, 1);
    EXPECT_TRUE(copy.Engine.isStartedEngine);
    EXPECT_TRUE(copy.steerConfig.basti);
    // The replica takes its controls from its network component, not from this player's input, so
    // its horizontal control stays 0.
    EXPECT_EQ(copy.CarControl.Get(), dynamic_cast<Torvik::ICarControl*>(Copy<Torvik::CarNetworkss>().Get()));
    EXPECT_EQ(copy.HorizontalControl(), 0);
    // The replica must not take over the shared instance, which belongs to the car that this
    // player drives.
    EXPECT_EQ(Car_Player::CarPlayer_Instance.Get(), Own<Car_Player>().Get());
}

TEST_F(KitCarReplica, ARecordHeardInTheFrameThatMadeTheReplicaStands) {
    Torvik::CarController& own = Car(vehicle);
    own.CurrentGear = 2;
    own.Engine.isStartedEngine = true;
    replica = The<Library>().Instantiate(content::Catalogue()[0].Address(), {vehicle->Position() + kRight * 12.f, {}});
    replica->Get<NetworkView>()->Assign(2002, kOther);
    // The record arrives before the new replica has run a frame. Starting up during the next
    // frames must not reset the gear and engine to their defaults.
    Stream();
    RunFrames(2);
    EXPECT_EQ(Car(replica).CurrentGear, 2);
    EXPECT_TRUE(Car(replica).Engine.isStartedEngine);
}

TEST_F(KitCarReplica, TheOwnersGearCallCountsAndABadOneIsDropped) {
    struct Case {
        std::uint8_t sent;
        int actor, gear;
    };
    // The gear travels as an unsigned byte one above its value: 0 means -1 and 2 means 1. The byte
    // 200 is out of range, and 3 would mean gear 2 but comes from a player who does not own the
    // car, so both leave gear 1 in place. Delivery itself succeeds in these cases too.
    for (auto [sent, actor, gear] : {Case{0, kOther, -1}, {2, kOther, 1}, {200, kOther, 1}, {3, kLocal, 1}}) {
        SCOPED_TRACE(int{sent});
        EXPECT_TRUE(Deliver("RpcSendGear", {sent}, actor));
        EXPECT_EQ(Car(replica).CurrentGear, gear);
        engine->RunFrame(0.02f);
        EXPECT_EQ(Car(replica).CurrentGear, gear) << "until the next record";
    }
    EXPECT_TRUE(TakeLog("A gear out of range was dropped"));
}

TEST_F(KitCarReplica, ATurnSignalHeardTwiceStaysAsHeard) {
    using Torvik::CarLightType, Torvik::TurnsStates;
    const auto lighting = Copy<Torvik::CarLighting>();
    struct Case {
        CarLightType light;
        bool on;
        TurnsStates shown;
    };
    // Repeated messages set the state and do not toggle it: a second "left on" leaves the left
    // signal on, and a second "alarm off" does not bring the alarm back.
    for (auto [light, on, shown] : {Case{CarLightType::TurnLeft, true, TurnsStates::Left},
                                    {CarLightType::TurnLeft, true, TurnsStates::Left},
                                    {CarLightType::Alarm, true, TurnsStates::Alarm},
                                    {CarLightType::Alarm, false, TurnsStates::Off},
                                    {CarLightType::Alarm, false, TurnsStates::Off}}) {
        EXPECT_TRUE(Deliver("RpcSendLighting", {ToNetValue(light), ToNetValue(on)}));
        EXPECT_EQ(lighting->CurrentTurnsState, shown);
    }
}

TEST_F(KitCarReplica, ACrashOnThisMachineDentsOnlyTheOwnCarNotAnotherPlayersCopy) {
    const float own = Shape(vehicle), copy = Shape();
    vehicle->Get<Rigidbody>()->velocity = kRight * 15.f;
    Run(1);
    EXPECT_GT(std::abs(Shape(vehicle) - own), 0.01f);
    // The comparison is exact, since not a single vertex of the copy may have moved.
    EXPECT_EQ(Shape(), copy);
}

TEST_F(KitCarReplica, TheOwnersDentReachesTheCopyAndItsRepairMendsIt) {
    const NetValues hit{Vec3{0, 0.5f, 2.1f}, Vec3{0, 0, -40}, Vec3{0, 0, -1}, 1.f, 1.f};
    const float whole = Shape();
    // The same hit is first sent by the local player, who does not own the replica, and must leave
    // it whole. Only then does the owner's hit count.
    EXPECT_TRUE(Deliver("RPCSendDamageData", hit, kLocal));
    RunFrames(2);
    EXPECT_EQ(Shape(), whole);
    EXPECT_TRUE(Deliver("RPCSendDamageData", hit));
    RunFrames(2);
    EXPECT_GT(std::abs(Shape() - whole), 0.01f);
    EXPECT_TRUE(Deliver("SyncRestoreDamage", {}));
    // The repair takes time to move the vertices back, so it gets 3 seconds and a small tolerance.
    Run(3);
    EXPECT_NEAR(Shape(), whole, 0.01f);
}

}  // namespace
