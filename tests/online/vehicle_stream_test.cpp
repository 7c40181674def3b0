/*
 * Sends the state of a player's own vehicle through its network stream and checks what arrives on
 * the replica that another player owns. Pair makes the two copies, a test changes fields on the
 * own copy, and one view writes the records that the other reads. The checks then look at the
 * replica's Solvar_NimbraNetwork and the components it feeds. The easing test sets the received
 * pose by hand instead, and runs one frame to see how far the body moves.
 */
#include "content/vehicles/catalogue.h"
#include "content/vehicles/trailer.h"
#include "online/room_pair.h"
#include "platform/kits/solvar_car_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/loading.h"
#include "vehicle/lights/car_lighting.h"
#include "world/motorbike/bike_control.h"

namespace {

class VehicleStream : public RoomPair {
protected:
    Solvar_NimbraNetwork& Network() const { return *Copy<Solvar_NimbraNetwork>(); }
    std::size_t RecordLength() const {
        // A vehicle may write several records; only the first is measured, and front() needs at
        // least one to be there.
        std::vector<NetValues> records;
        vehicle->Get<NetworkView>()->WriteStream(records);
        return records.front().size();
    }
};

TEST_F(VehicleStream, EachKindSendsItsBlockAndTheReplicaKeepsIt) {
    struct Case {
        int id;
        std::size_t values;
        std::function<void(Object&)> set;
        std::function<bool(const Solvar_NimbraNetwork&)> kept;
    };
    const Case cases[] = {
        {4, 25, [](Object& car) { car.Get<Solvar_CarControllerV3>()->throttleInput = 0.75f; },
         [](const Solvar_NimbraNetwork& copy) { return copy.gasInput == 0.75f; }},
        {25, 20,
         [](Object& car) {
             // The bike's wheelie is kept by the replica as clutchInput, so the 12 must come out
             // there.
             car.GetInChildren<BikeControl>()->Wheelie = 12;
             car.Get<Solvar_CarControllerV3>()->lowBeamHeadLightsOn = true;
         },
         [](const Solvar_NimbraNetwork& copy) { return copy.clutchInput == 12 && copy.lowBeamHeadLightsOn; }},
        {18, 11,  // its lamps follow in a record of their own
         [](Object& car) {
             car.Get<CarModificationSync>()->gorevId = 1;
             car.Get<Solvar_CarControllerV3>()->indicatorsOn = IndicatorsOn::Left;
         },
         [](const Solvar_NimbraNetwork& copy) {
             return copy.rpcModifiye->gorevId == 1 &&
                    copy.Owner().Get<Solvar_CarControllerV3>()->indicatorsOn == IndicatorsOn::Left;
         }},
        {0, 12,
         [](Object& car) { car.GetInChildren<Torvik::CarLighting>()->CurrentTurnsState = Torvik::TurnsStates::Left; },
         [](const Solvar_NimbraNetwork& copy) {
             return copy.Vekrin_carLight->CurrentTurnsState == Torvik::TurnsStates::Left;
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.id);
        Pair(each.id);
        each.set(*vehicle);
        Own<CarModificationSync>()->KaputO = true;
        EXPECT_EQ(RecordLength(), each.values);
        Stream();
        EXPECT_TRUE(each.kept(Network()));
        EXPECT_TRUE(Copy<CarModificationSync>()->KaputO);
        EXPECT_TRUE(Near(Network().pose.correctPlayerPos, vehicle->Position()));
        // Only model 0 may leave this line in the log; for the other three TakeLog has to find
        // nothing.
        EXPECT_EQ(TakeLog("KARŞI Left"), each.id == 0);
    }
}

// The records are read before the fresh copy has run a frame, so nothing in its first two frames
// may put defaults over them. The copy stands 12 metres away from the sender, so a received pose
// equal to the sent place cannot be its own.
TEST_F(VehicleStream, WhatACopyHearsBeforeItsFirstFrameStands) {
    for (const int id : {25, 18, 0}) {
        SCOPED_TRACE(id);
        Pair(id);
        if (const Ref<BikeControl> bike = vehicle->GetInChildren<BikeControl>()) bike->Wheelie = 12;
        // Another player's copy, made a little ahead, hears the owner in the frame that makes it.
        const Ref<Object> fresh =
            The<Library>().Instantiate(content::Catalogue()[id].Address(), {vehicle->Position() + Vec3{0, 0, 12}, {}});
        fresh->Get<NetworkView>()->Assign(3001, kOther);
        std::vector<NetValues> records;
        vehicle->Get<NetworkView>()->WriteStream(records);
        fresh->Get<NetworkView>()->ReadStream(records, &Player(kOther));
        const Vec3 sent = vehicle->Position();
        RunFrames(2);
        const Solvar_NimbraNetwork& heard = *fresh->Get<Solvar_NimbraNetwork>();
        EXPECT_TRUE(Near(heard.pose.correctPlayerPos, sent));
        EXPECT_EQ(heard.clutchInput, id == 25 ? 12 : 0);
    }
}

TEST_F(VehicleStream, ARecordCutShortOrMistypedKeepsWhatCameBeforeTheFault) {
    struct Case {
        std::function<void(NetValues&)> spoil;
        bool horn, posed, doors;
    };
    // The record is read in order: the horn lies before index 7, the place is at 16 and the doors
    // come after it. Cutting the record to 17 values keeps indexes 0 to 16, so the place still
    // arrives and the doors do not. A bad value ends the reading there, and what was read earlier
    // stays.
    const Case cases[] = {
        {[](NetValues& record) { record[7] = 2.5f; }, true, false, false},  // a float for the gear
        {[](NetValues& record) { record.resize(17); }, true, true, false},  // ends after the place
        {[](NetValues& record) {
             record[16] = Vec3{kInfinity, 0, 0};
         },
         true, false, false},  // no place
    };
    for (const Case& each : cases) {
        Pair(4);
        Own<Solvar_CarControllerV3>()->hornInput = true;
        Own<CarModificationSync>()->BagajO = true;
        const Vec3 before = Network().pose.correctPlayerPos;
        Stream(each.spoil);
        EXPECT_EQ(Network().hornInput, each.horn);
        EXPECT_EQ(Network().pose.correctPlayerPos != before, each.posed);
        EXPECT_EQ(Copy<CarModificationSync>()->BagajO, each.doors);
        TakeLog("out of range");
    }
}

TEST_F(VehicleStream, AStreamFromAnotherPlayerThanTheOwnerChangesNothing) {
    Pair(4);
    Own<Solvar_CarControllerV3>()->throttleInput = 1;
    std::vector<NetValues> records;
    vehicle->Get<NetworkView>()->WriteStream(records);
    // The replica belongs to kOther, so a record from kLocal must leave gasInput at 0 although it
    // carries a throttle of 1.
    replica->Get<NetworkView>()->ReadStream(records, &Player(kLocal));
    EXPECT_EQ(Network().gasInput, 0);
}

TEST_F(VehicleStream, AReplicaEasesWithinFifteenMetresAndJumpsBeyond) {
    // A gap of 14.9 closes by a tenth, 1.49, while 15 is crossed at once. With no gap, 0.2 s at
    // speed 10 puts the target 2 metres ahead, and a tenth of that is 0.2.
    struct Case {
        float gap, age, speed, moved;
    };
    // 10 % of the way in a 0.02 s step; the target lies ahead by the velocity times the age of the record.
    for (auto [gap, age, speed, moved] : {Case{14.9f, 0, 0, 1.49f}, {15, 0, 0, 15}, {0, 0.2f, 10, 0.2f}}) {
        SCOPED_TRACE(gap);
        Pair(0);
        Rigidbody& body = *replica->Get<Rigidbody>();
        body.isKinematic = true;
        const Vec3 start = body.Position();
        Network().pose.correctPlayerPos = start + kRight * gap;
        Network().pose.correctPlayerRot = Euler(0, 90, 0);
        Network().pose.velocity = kRight * speed;
        Network().pose.updateTime = static_cast<float>(Time().now) - age;
        engine->RunFrame(0.02f);
        EXPECT_NEAR(body.Position().x - start.x, moved, 0.05f);
        // A jump takes the whole 90 degree turn along with the place; an easing step leaves the
        // body well short of it.
        EXPECT_EQ(Angle(body.Rotation(), Euler(0, 90, 0)) < 1, gap >= 15);
    }
}

TEST_F(VehicleStream, ATrailerFollowsItsOwnersTrailer) {
    Pair(0);
    const auto trailer = [&](Vec3 at, int view, int owner) {
        const Ref<Object> made = The<Library>().Instantiate(content::kTrailerAddress, {at, {}});
        made->Get<NetworkView>()->Assign(view, owner);
        made->Get<Rigidbody>()->isKinematic = true;
        return made;
    };
    const Ref<Object> own = trailer({20, 0, 0}, 1002, kLocal), copy = trailer({30, 0, 0}, 2002, kOther);
    RunFrames(2);
    std::vector<NetValues> records;
    own->Get<NetworkView>()->WriteStream(records);
    copy->Get<NetworkView>()->ReadStream(records, &Player(kOther));
    engine->RunFrame(0.02f);
    // The copy starts 10 metres from the owner's trailer, within easing range, and covers a tenth
    // of that in the step: 30 becomes 29.
    EXPECT_NEAR(copy->Get<Rigidbody>()->Position().x, 29, 0.05f);
    EXPECT_NEAR(own->Get<Rigidbody>()->Position().x, 20, 0.05f);
}

}  // namespace
