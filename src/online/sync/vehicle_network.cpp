/*
 * Prepares a vehicle according to its kind and makes replicas follow their owner. Awake finds the
 * components and registers for the stream, and Start takes the controller or holds the pose. From
 * then on FixedUpdate feeds the last received inputs and pose into a replica's controller in each
 * physics step, so a value lasts until the next record replaces it. Lights of a kit car are the
 * exception: LightReplica runs when a record is read.
 */
#include "online/sync/vehicle_network.h"

#include "online/sync/modification_sync.h"
#include "platform/kits/drive/drive_sounds.h"
#include "platform/kits/hexel_vehicle.h"
#include "platform/physics/rigidbody.h"
#include "world/motorbike/bike_control.h"

void Solvar_NimbraNetwork::Awake() {
    // The stream needs this reference: OnSerializeView and GetValues do nothing without it.
    rpcModifiye = Owner().Get<CarModificationSync>();
    if (!Vekrin_carLight) Vekrin_carLight = Owner().GetInChildren<Torvik::CarLighting>(Inactive::Include);
    if (!bikeControl) bikeControl = Owner().GetInChildren<BikeControl>(Inactive::Include);
    Owner().Get<NetworkView>()->Observe(this);
    // What follows concerns only a hexel_car, whose hexelController is used unchecked.
    if (!hexel_car) return;
    const bool inRoom = The<Rooms>().InRoom();
    // Outside a room the car takes input whoever its view says it belongs to.
    if (!inRoom || IsOwned()) hexelController->input.ver = true;
    if (inRoom && IsOwned()) SetActive({kamera}, true);
}

void Solvar_NimbraNetwork::Start() {
    if (hexel_car && IsOwned()) SetActive({kamera, Hexel_gostergeFalan}, true);
    if (hexel_car && !The<Rooms>().InRoom()) {
        isMinee = hexelController->steering.isMine = true;
        hexelController->soundManager->SesBaslat();
    }
    if (Vehicle || bike) TakeController();
    if (hexel_car || isVekrin) pose.Hold(Owner());
    if (IsReplica(*Owner().Get<NetworkView>())) SetActive({icObjeler}, false);
}

// Only for a Vehicle or a bike; other kinds leave rigid to be looked up in FollowOwner.
void Solvar_NimbraNetwork::TakeController() {
    carController = Owner().Get<Solvar_CarControllerV3>();
    rigid = Owner().Get<Rigidbody>();
    NetworkView& view = *Owner().Get<NetworkView>();
    view.synchronization = ViewSynchronization::Unreliable;
    // Otherwise the received fields are filled from the live ones, so that the first DriveReplica
    // or RideReplica repeats the present state and not the fields' defaults.
    if (!pose.heard) GetValues();  // a replica keeps what its owner has already sent
    // Tells vehicles of one model apart: "Car" with view 1001 becomes "Car1001".
    Owner().name += std::to_string(view.ViewId());
}

void Solvar_NimbraNetwork::UpdateInside(bool inside) {
    if (!hexel_car || !IsOwned() || !cameraInside) return;
    cameraInside->isInsideVehicle = inside;
    cameraInside->UpdateInside();
}

void Solvar_NimbraNetwork::FixedUpdate() {
    if (!The<Rooms>().IsConnectedAndReady()) return;
    const bool replica = IsReplica(*Owner().Get<NetworkView>());
    if (Vehicle) {
        if (!carController) return;
        // Asked anew in each step, so that a change of ownership shows at the next one.
        isMinee = IsOwned();
        if (replica) DriveReplica();
    } else if (bike) {
        if (!bikeControl) return;
        isMinee = IsOwned();
        if (replica) RideReplica();
    } else if (replica) {
        FollowOwner();
    }
    if (replica) SetActive({Oyuncu_isim_Panel}, true);
}

void Solvar_NimbraNetwork::FollowOwner() {
    const Ref<Rigidbody> body = rigid ? rigid : Owner().Get<Rigidbody>();
    pose.Follow(Owner(), body.Get());
}

/// The copy of another player's car answers none of this player's input, only what its owner sends.
void Solvar_NimbraNetwork::DriveReplica() {
    FollowOwner();
    Solvar_CarControllerV3& car = *carController;
    // Both switches are set before the inputs are written, and again in each step, so the
    // controller stays under outside control.
    car.externalController = true;
    car.canControl = false;
    car.throttleInput = gasInput, car.brakeInput = brakeInput, car.steerInput = steerInput;
    car.handbrakeInput = handbrakeInput, car.boostInput = boostInput, car.clutchInput = clutchInput;
    car.hornInput = hornInput, car.currentGear = gear, car.direction = direction;
    car.changingGear = changingGear, car.semiAutomaticGear = semiAutomaticGear, car.fuelInput = fuelInput;
    car.engineRunning = engineRunning;
    car.lowBeamHeadLightsOn = lowBeamHeadLightsOn, car.highBeamHeadLightsOn = highBeamHeadLightsOn;
    car.indicatorsOn = indicatorsOn;
}

void Solvar_NimbraNetwork::RideReplica() {
    FollowOwner();
    BikeControl& ride = *bikeControl;
    // The bike borrows the car's fields: BikeBlock stored the wheelie in clutchInput and the two
    // directions of acceleration in gasInput and brakeInput.
    ride.Wheelie = clutchInput, ride.accelFwd = gasInput, ride.accelBack = brakeInput;
    ride.steerAmount = steerInput, ride.currentGear = gear;
    ride.Yatss = Yat, ride.curyeAnimBool = KuryeBool;
    if (rpcModifiye) rpcModifiye->emojiVer = EmojiVer;
    // The received lamps and indicators are only kept: other players see a motorbike's lamps as its copy has them.
}

// Acts only on differences, as it is called after each complete kit car record. Blocks has checked
// Vekrin_carLight before that.
void Solvar_NimbraNetwork::LightReplica() {
    static constexpr const char* kTurnNames[] = {"Off", "Left", "Right", "Alarm"};
    Torvik::CarLighting& lights = *Vekrin_carLight;
    if (lights.MainLightsIsOn != mainLights) lights.SetActiveMainLights(lights.MainLightsIsOn = mainLights);
    if (lights.InBrake != brake) lights.SetActiveBrake(lights.InBrake = brake);
    if (lights.CurrentTurnsState == turnsState) return;
    lights.TurnsEnable(turnsState);
    // The state serves as an index into the four names; Valid admits only Off to Alarm before
    // turnsState is stored.
    LogInfo("KARŞI {}", kTurnNames[static_cast<int>(turnsState)]);
}
