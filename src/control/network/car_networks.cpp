#include "control/network/replica_pose.h"
#include "control/network/vehicle_networks.h"
#include "vehicle/car_controller.h"

namespace Torvik {
namespace {

/// Whether the lights already show what was heard. The vehicle's own stream may have brought a turn signal first,
/// and a signal that is asked for again goes out.
bool AlreadyShown(const CarLighting& lighting, CarLightType type, bool on) {
    using enum CarLightType;
    if (type != TurnLeft && type != TurnRight && type != Alarm) return false;
    const TurnsStates asked = type == TurnLeft    ? TurnsStates::Left
                              : type == TurnRight ? TurnsStates::Right
                                                  : TurnsStates::Alarm;
    return lighting.CurrentTurnsState == (on ? asked : TurnsStates::Off);
}

}  // namespace

void CarNetworkss::Awake() {
    if (!SyncCar) SyncCar = Owner().Get<CarController>();
    if (!pw) pw = Owner().Get<NetworkView>();
    if (!CarLighting) CarLighting = Owner().GetInChildren<Torvik::CarLighting>(Inactive::Include);
    VehicleNetworks::Awake();
    pw->Observe(this);
    pw->Bind("RpcSendGear", this, &CarNetworkss::RpcSendGear);
    pw->Bind("RpcSendLighting", this, &CarNetworkss::RpcSendLighting);
}

void CarNetworkss::Start() {
    VehicleNetworks::Start();
    if (!SyncCar) return;
    if (!heard) HoldOwnState();
    SyncCar->OnChangeGearAction.Subscribe(this, &CarNetworkss::OnChangeGear);
    if (CarLighting) CarLighting->OnSetActiveLight.Subscribe(this, &CarNetworkss::SyncLighting);
    if (!IsReplica(*pw)) return;
    SyncCar->CarControl = this;
    // Its owner's machine works out the car's crashes and sends the dents; a dent of its own would be a second one.
    SyncCar->IsLocalVehicle = false;
}

/// Until the owner is heard, a replica keeps the car as it was made.
void CarNetworkss::HoldOwnState() {
    BNM_currentGear = SyncCar->CurrentGear;
    BNM_engine = SyncCar->Engine.isStartedEngine;
    BNM_horizontal = SyncCar->steerConfig.CurrentsteerAngle_;
    benimHorn = SyncCar->steerConfig.basti;
}

/// A replica takes the owner's gear, steering angle, engine and horn as they are, without the events of a change.
void CarNetworkss::FixedUpdate() {
    if (!SyncCar || !IsReplica(*pw)) return;
    SyncCar->CurrentGear = BNM_currentGear;
    SyncCar->steerConfig.CurrentsteerAngle_ = BNM_horizontal;
    SyncCar->Engine.isStartedEngine = BNM_engine;
    SyncCar->steerConfig.basti = benimHorn;
}

void CarNetworkss::OnSerializeView(NetworkStream& stream) {
    if (!SyncCar) return;
    if (stream.IsWriting()) return Write(stream);
    if (FromRemoteOwner(*pw)) Read(stream);
}

void CarNetworkss::Write(NetworkStream& stream) const {
    const ICarControl* driver = SyncCar->CarControl.Get();
    stream.SendNext(driver ? driver->Acceleration() : 0.f);
    stream.SendNext(SyncCar->CurrentGear);
    stream.SendNext(driver ? driver->BrakeReverse() : 0.f);
    stream.SendNext(SyncCar->steerConfig.CurrentsteerAngle_);
    stream.SendNext(driver && driver->HandBrake());
    stream.SendNext(SyncCar->Engine.isStartedEngine);
    stream.SendNext(SyncCar->steerConfig.basti);
    stream.SendNext(driver && driver->Boost());
    stream.SendNext(driver ? driver->Pitch() : 0.f);
}

/// Takes a whole record, or none of it.
void CarNetworkss::Read(NetworkStream& stream) {
    float acceleration = 0, brake = 0, steer = 0, pitch = 0;
    int gear = 0;
    bool handBrake = false, engine = false, horn = false, boost = false;
    if (!(stream.ReceiveNext(acceleration) && stream.ReceiveNext(gear) && stream.ReceiveNext(brake) &&
          stream.ReceiveNext(steer) && stream.ReceiveNext(handBrake) && stream.ReceiveNext(engine) &&
          stream.ReceiveNext(horn) && stream.ReceiveNext(boost) && stream.ReceiveNext(pitch)))
        return LogWarning("A kit car's record of the wrong shape was dropped");
    if (!AllFinite(acceleration, brake, steer, pitch) || !ValidGear(gear))
        return LogWarning("A kit car's record out of range was dropped");
    m_Acceleration = Clamp01(acceleration), m_BrakeReverse = Clamp01(brake), m_Pitch = Clamp(pitch, -1, 1);
    BNM_currentGear = gear, BNM_horizontal = steer;
    m_HandBrake = handBrake, BNM_engine = engine, benimHorn = horn, m_Boost = boost;
    heard = true;
}

bool CarNetworkss::ValidGear(int gear) const { return SyncCar && gear >= -1 && gear <= SyncCar->TopGear(); }

void CarNetworkss::RpcSendGear(std::uint8_t gear) {
    if (!Accepts() || !SyncCar) return;
    if (!ValidGear(gear - 1)) return LogWarning("A gear out of range was dropped: {}", gear);
    // Newer than the last record, which would put the old gear back at the next step.
    BNM_currentGear = gear - 1;
    SyncCar->SetCurrentGear(gear - 1);
}

void CarNetworkss::RpcSendLighting(CarLightType type, bool value) {
    if (!Accepts() || !CarLighting) return;
    if (type < CarLightType::Main || type > CarLightType::Alarm) return LogWarning("An unknown light was dropped");
    if (!AlreadyShown(*CarLighting, type, value)) CarLighting->SetLights(type, value);
}

void CarNetworkss::OnChangeGear(int gear) {
    if (gear >= -1 && gear < 255) SendOwned("RpcSendGear", static_cast<std::uint8_t>(gear + 1));
}

void CarNetworkss::SyncLighting(CarLightType type, bool value) {
    if (type != CarLightType::Brake && type != CarLightType::Reverse) SendOwned("RpcSendLighting", type, value);
}

}  // namespace Torvik
