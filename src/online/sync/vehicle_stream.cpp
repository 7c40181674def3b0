/*
 * Defines the records in which vehicles stream their state, and reads and writes them with the
 * same code. Each block is a chain of sync calls on pairs of live and received values; Writer
 * sends the first of a pair, Reader fills the second from the stream, and Copier copies directly.
 * The order of the calls is therefore the layout of the record, and both sides must agree on it.
 * OnSerializeView picks the direction, and Blocks picks the blocks by the vehicle's kind.
 */
#include "online/sync/doors.h"
#include "online/sync/vehicle_network.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/drive/drivetrain.h"
#include "platform/kits/hexel_vehicle.h"
#include "platform/physics/rigidbody.h"
#include "world/motorbike/bike_control.h"
#include "world/motorbike/bike_devices.h"

namespace {

// Reader calls the overload that fits the field's type, so a new type in a block needs one here.
bool Valid(float value) { return std::isfinite(value); }
bool Valid(Vec3 value) { return IsFinite(value); }
// A rotation has length 1, while all zeros has length 0 and could not be used as one. The bound of
// 0.5 leaves room for rounding.
bool Valid(Quat value) { return AllFinite(value.x, value.y, value.z, value.w) && glm::length(value) > 0.5f; }
// Shared by the gear, the direction and the cargo's gorevId: -1 and 16 pass, -2 and 17 do not.
bool Valid(int value) { return value >= -1 && value <= Solvar_NimbraNetwork::kMostGears; }
bool Valid(bool) { return true; }
bool Valid(IndicatorsOn value) { return value >= IndicatorsOn::Off && value <= IndicatorsOn::All; }
bool Valid(Torvik::TurnsStates value) {
    return value >= Torvik::TurnsStates::Off && value <= Torvik::TurnsStates::Alarm;
}

/// The owner's side: sends the first of each pair.
struct Writer {
    NetworkStream& stream;
    // Always true, so the chain of && runs to its end and the whole block is sent.
    template <class T>
    bool operator()(const T& source, T&) const {
        stream.SendNext(source);
        return true;
    }
};

/// A replica's side: keeps each value in the second of its pair, until one is missing, mistyped or out of range.
struct Reader {
    NetworkStream& stream;
    template <class T>
    bool operator()(const T&, T& target) const {
        // Read into a temporary first, so that a refused value leaves the target as it was.
        T value{};
        if (!stream.ReceiveNext(value)) return false;
        if (!Valid(value)) {
            LogWarning("A vehicle's record with a value out of range was dropped");
            // Returning false ends the && chain: later fields are not read, but those before this
            // one keep their new values.
            return false;
        }
        target = value;
        return true;
    }
};

/// Takes the live values as if they had been received.
struct Copier {
    // Needs no stream and checks no range, since the values come from this client's own
    // components.
    template <class T>
    bool operator()(const T& source, T& target) const {
        target = source;
        return true;
    }
};

}  // namespace

// Inserting, removing or moving a field changes the record for both sides. The pose and the doors
// come last.
template <class Sync>
bool Solvar_NimbraNetwork::CarBlock(Sync&& sync) {
    Solvar_CarControllerV3& c = *carController;
    return sync(c.throttleInput, gasInput) && sync(c.brakeInput, brakeInput) && sync(c.steerInput, steerInput) &&
           sync(c.handbrakeInput, handbrakeInput) && sync(c.boostInput, boostInput) &&
           sync(c.clutchInput, clutchInput) && sync(c.hornInput, hornInput) && sync(c.currentGear, gear) &&
           sync(c.direction, direction) && sync(c.changingGear, changingGear) &&
           sync(c.semiAutomaticGear, semiAutomaticGear) && sync(c.fuelInput, fuelInput) &&
           sync(c.engineRunning, engineRunning) && sync(c.lowBeamHeadLightsOn, lowBeamHeadLightsOn) &&
           sync(c.highBeamHeadLightsOn, highBeamHeadLightsOn) && sync(c.indicatorsOn, indicatorsOn) &&
           PoseAndDoors(sync);
}

template <class Sync>
bool Solvar_NimbraNetwork::BikeBlock(Sync&& sync) {
    BikeControl& b = *bikeControl;
    // The motorbike's own car controller has its lamps; they travel, and change nothing on a replica.
    const bool low = carController && carController->lowBeamHeadLightsOn;
    // These locals exist only to be sent. Reader ignores the first of a pair, so received lamps
    // reach the members and not the bike's controller.
    const bool high = carController && carController->highBeamHeadLightsOn;
    const IndicatorsOn indicators = carController ? carController->indicatorsOn : IndicatorsOn::Off;
    return sync(b.Wheelie, clutchInput) && sync(b.accelFwd, gasInput) && sync(b.accelBack, brakeInput) &&
           sync(b.steerAmount, steerInput) && sync(b.currentGear, gear) && sync(b.Yatss, Yat) &&
           sync(b.curyeAnimBool, KuryeBool) && sync(rpcModifiye->emojiVer, EmojiVer) && PoseOnly(sync) &&
           sync(low, lowBeamHeadLightsOn) && sync(high, highBeamHeadLightsOn) && sync(indicators, indicatorsOn) &&
           Doors(sync);
}

// Without a body a zero velocity is sent, which keeps the record at three values.
template <class Sync>
bool Solvar_NimbraNetwork::PoseOnly(Sync&& sync) {
    const Ref<Rigidbody> body = rigid ? rigid : Owner().Get<Rigidbody>();
    return sync(Owner().Position(), pose.correctPlayerPos) && sync(Owner().Rotation(), pose.correctPlayerRot) &&
           sync(body ? body->velocity : Vec3{}, pose.velocity);
}

template <class Sync>
bool Solvar_NimbraNetwork::Doors(Sync&& sync) {
    CarModificationSync& car = *rpcModifiye;
    // Both halves of the pair are the same member, so a received door state goes straight into
    // CarModificationSync, and Copier changes nothing. The order of kDoors is part of the layout.
    for (const DoorInfo& door : kDoors)
        if (!sync(car.*door.open, car.*door.open)) return false;
    return true;
}

template <class Sync>
bool Solvar_NimbraNetwork::HexelBlock(Sync&& sync) {
    CarModificationSync& car = *rpcModifiye;
    // The two cargo fields are in the record only if Saman has entries, so the owner's vehicle and
    // its copy must agree on that. Without cargo the record ends after the doors.
    const bool cargo = !car.Saman.empty();
    return PoseAndDoors(sync) && (!cargo || (sync(car.gorevAlindi, car.gorevAlindi) && sync(car.gorevId, car.gorevId)));
}

// The lamp switches are overwritten in place on a replica, whereas brake and horn are received
// into relayed, apart from the vehicle's own command.
template <class Sync>
bool HexelLampStream::Lamps(Sync&& sync) {
    Solvar_CarControllerV3& switches = *Owner().Get<Solvar_CarControllerV3>();
    Hexel_VehicleController& vehicle = *Owner().Get<Hexel_VehicleController>();
    const DriveCommand& command = vehicle.powertrain->command;
    DriverInputs& relayed = vehicle.relayed;
    return sync(switches.lowBeamHeadLightsOn, switches.lowBeamHeadLightsOn) &&
           sync(switches.highBeamHeadLightsOn, switches.highBeamHeadLightsOn) &&
           sync(switches.indicatorsOn, switches.indicatorsOn) && sync(command.brake, relayed.brake) &&
           sync(command.horn, relayed.horn);
}

template <class Sync>
bool Solvar_NimbraNetwork::KitBlock(Sync&& sync) {
    Torvik::CarLighting& lights = *Vekrin_carLight;
    return PoseAndDoors(sync) && sync(lights.MainLightsIsOn, mainLights) && sync(lights.InBrake, brake) &&
           sync(lights.CurrentTurnsState, turnsState);
}

/// The blocks of the kinds that are set, in their order. A replica that reads one notes the time of it, and that it
/// has heard its owner: what came before its first frame then stands.
template <class Sync>
bool Solvar_NimbraNetwork::Blocks(Sync&& sync) {
    // Known at compile time from the type passed in; the decay strips a reference, so Reader&
    // counts as Reader too.
    constexpr bool reading = std::is_same_v<std::decay_t<Sync>, Reader>;
    const auto received = [this] {
        // Runs only after a whole block was read, because it stands last in the && chain. A record
        // cut short therefore does not set heard, and GetValues may still fill the fields.
        if (reading) pose.updateTime = static_cast<float>(Time().now), pose.heard = true;
        return true;
    };
    // A kind that is set but lacks its component stops here, and no later block is handled.
    if (Vehicle && !(carController && CarBlock(sync) && received())) return false;
    if (bike && !(bikeControl && BikeBlock(sync) && received())) return false;
    if (hexel_car && !(HexelBlock(sync) && received())) return false;
    if (isVekrin && !(Vekrin_carLight && KitBlock(sync) && received())) return false;
    // Comes after the early returns, so the lights change only once the whole kit block has
    // arrived.
    if (reading && isVekrin) LightReplica();
    return true;
}

void Solvar_NimbraNetwork::OnSerializeView(NetworkStream& stream) {
    // The blocks dereference rpcModifiye without a check of their own.
    if (!rpcModifiye) return;
    if (stream.IsWriting()) {
        Blocks(Writer{stream});
        return;
    }
    const NetworkView& view = *Owner().Get<NetworkView>();
    // The sender is checked before anything is read. Failed separates a record of the wrong shape
    // from a value out of range, which Reader has already logged.
    if (FromRemoteOwner(view) && !Blocks(Reader{stream}) && stream.Failed())
        LogWarning("A vehicle's record of the wrong shape was cut short");
}

// Covers only the two kinds that go through TakeController. The same blocks serve as for the
// stream, so a field added there is copied here as well.
void Solvar_NimbraNetwork::GetValues() {
    if (!rpcModifiye) return;
    if (Vehicle && carController) CarBlock(Copier{});
    if (bike && bikeControl) BikeBlock(Copier{});
}

void HexelLampStream::OnSerializeView(NetworkStream& stream) {
    // Lamps dereferences both components, so a vehicle that lacks either one neither sends nor
    // reads this record.
    if (!Owner().Get<Solvar_CarControllerV3>() || !Owner().Get<Hexel_VehicleController>()) return;
    if (stream.IsWriting()) {
        Lamps(Writer{stream});
        return;
    }
    const NetworkView& view = *Owner().Get<NetworkView>();
    if (FromRemoteOwner(view) && !Lamps(Reader{stream}) && stream.Failed())
        LogWarning("A vehicle's lamp record of the wrong shape was cut short");
}

void BikeHornStream::Awake() {
    // Without devices horn stays empty, and OnSerializeView then leaves the stream alone.
    if (const Ref<BikeDevices> devices = Owner().Get<BikeDevices>()) horn = devices->horn;
    Owner().Get<NetworkView>()->Observe(this);
}

void BikeHornStream::OnSerializeView(NetworkStream& stream) {
    if (!horn) return;
    if (stream.IsWriting()) return stream.SendNext(horn->IsPlaying());
    const NetworkView& view = *Owner().Get<NetworkView>();
    bool now = false;
    // Only a change acts: a horn held over ten records is started once and not restarted ten
    // times. As sounding begins as false, a first record of false does nothing.
    if (!FromRemoteOwner(view) || !stream.ReceiveNext(now) || now == sounding) return;
    sounding = now;
    sounding ? horn->Play() : horn->Stop();
}
