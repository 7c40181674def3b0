/*
 * Starts an online map, puts the chosen vehicle into the room and ties the controller to it. Start
 * either connects or spawns, and sets up one binding after a second and a check every second.
 * Spawn clears _carControllerV3, which blocks the cabin actions until InvokeGuncelle has found the
 * new vehicle's parts and switched on its controls. startBound tells Spawn whether it must
 * schedule that binding itself.
 */
#include "world/play/online_play.h"

#include "online/sync/vehicle_network.h"
#include "platform/kits/hexel_vehicle.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/net/network_view.h"
#include "platform/store/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "vehicle/player/game_controller.h"
#include "world/driver/car_player.h"
#include "world/hud/driving_hud.h"

const Solvar_NimbraDemoVehicles* Solvar_NimbraDemoVehicles::Load() {
    const Solvar_NimbraDemoVehicles& list = The<Solvar_NimbraDemoVehicles>();
    return list.vehicles.empty() ? nullptr : &list;
}

namespace {

/// The turn about the vertical of a rotation, with its tilt dropped.
Quat YawOnly(Quat rotation) {
    // Dropping x and z and scaling back to length 1 leaves the turn about y: (0.5, 0.5, 0.5, 0.5)
    // becomes (0.71, 0, 0.71, 0), a yaw of 90 degrees.
    const Quat yaw{rotation.w, 0, rotation.y, 0};
    // Upside down about a level axis, there is no yaw left to keep.
    return glm::dot(yaw, yaw) < 1e-6f ? Quat{} : glm::normalize(yaw);
}

}  // namespace

// Slots count from 1, so callers subtract 1 for an index. With 4 points actor 4 gets slot 4, and
// actors 5 and 9 get slot 1. `count` must be at least 1 for the loop to end; Spawn returns early
// when there are no points.
int Solvar_NimbraDemo::SpawnSlot(int actor, int count) {
    // Outside a room there is no actor number; the first point is as good as any.
    if (actor < 1) return 1;
    while (actor > count) actor -= count;
    return actor;
}

void Solvar_NimbraDemo::Start() {
    // Added before Connect, so that the news of the connection has a receiver.
    Owner().Add<NimbraRoomNews>()->demo = this;
    InvokeRepeating([this] { UpdateInvoke(); }, 1, 1);
    Invoke(
        [this] {
            InvokeGuncelle();
            // Set only after the binding, so a car spawned within the first second is left to this
            // timer and not bound twice.
            startBound = true;
        },
        1);
    const Rooms& rooms = The<Rooms>();
    if (reconnectIfFails && !rooms.IsConnectedAndReady())
        Connect();
    else if (rooms.IsConnectedAndReady())
        Spawn();
}

void Solvar_NimbraDemo::Spawn() {
    const Solvar_NimbraDemoVehicles* list = Solvar_NimbraDemoVehicles::Load();
    const int id = Prefs().GetInt("CarID");
    // Checked before anything is touched: a bad CarID or a map without spawn points leaves the
    // present car as it is.
    if (!list || id < 0 || id >= std::ssize(list->vehicles) || spawnPoints.empty()) return;
    const Ref<Solvar_CarControllerV3> old = sceneManager->activePlayerVehicle;
    Pose pose = old ? old->Owner().GetPose() : Pose{};
    // A position within 0.00001 of the origin counts as no place at all. That covers the default
    // pose used when there was no old car.
    if (SquaredLength(pose.position) < 1e-10f)
        pose = spawnPoints[SpawnSlot(The<Rooms>().LocalActor(), std::ssize(spawnPoints)) - 1]->GetPose();
    if (old) The<Rooms>().Destroy(&old->Owner());
    // From here Bound is false, so the buttons cannot act on the car just destroyed.
    _carControllerV3 = nullptr;
    if (in_Buton) in_Buton->interactable = false;
    const Ref<Object> root = The<Rooms>().Instantiate("Nimbra Vehicles/" + list->vehicles[id],
                                                      {pose.position + kUp, YawOnly(pose.rotation)});
    if (!root) return;
    // Must precede the delayed binding, which looks the vehicle up through sceneManager.
    sceneManager->RegisterPlayer(root->Get<Solvar_CarControllerV3>());
    StartRoutine(BindDisplay());
    // A car that comes after the start's binding, from the room's menu or a respawn, is bound in its turn.
    if (startBound) Invoke([this] { InvokeGuncelle(); }, 1);
}

Routine Solvar_NimbraDemo::BindDisplay() {
    co_await Seconds{2};
    mainCam->Booller();
}

void Solvar_NimbraDemo::InvokeGuncelle() {
    LogInfo("INVOKE ÇALIŞIYOR");
    const Ref<Solvar_CarControllerV3> vehicle = sceneManager->activePlayerVehicle;
    if (!vehicle) return;
    Car_Player::CarPlayer_Instance = vehicle->Owner().Get<Car_Player>();
    // Fills nimbraNetwork, rpc_modifiye and player, which the lines below read.
    FindParts();
    _carControllerV3 = vehicle;
    GateGetOut(*vehicle);
    FPS_Player = player->FPS_KARAKTER;
    FPS_PLAYER_POS = player->FPS_SPAWN_POS;
    const Ref<Hexel_VehicleController> hexel = nimbraNetwork->hexelController;
    const bool ownsHexel = nimbraNetwork->hexel_car && vehicle->Owner().Get<NetworkView>()->IsMine();
    // SwitchOnControls activates the objects shared with single-player maps; the cases add only
    // what the online map shows besides.
    switch (SwitchOnControls(ownsHexel)) {
        case ControlSet::Car:
            SetActive(arabaAktifken, true);
            break;
        case ControlSet::Bike:
            SetActive(motorAktifken, true);
            break;
        case ControlSet::Hexel:
            if (hexel) hexel->steering.isMine = true;
            SetActive(hexelAktifken, true);
            break;
        case ControlSet::Kit:
            LogInfo("VEKRIN KONTROLLER AÇILDI");
            break;
        case ControlSet::None:
            break;
    }
    // Comes last, so listeners find the parts in place and the controls on.
    VehicleFound.SafeInvoke();
}

void Solvar_NimbraDemo::UpdateInvoke() {
    // Once the bound vehicle has gone, there is nothing to gate until the next start.
    if (_carControllerV3) GateGetOut(*_carControllerV3);
    // The gate above runs outside a room too; only the two labels need one.
    const Rooms& rooms = The<Rooms>();
    if (!rooms.InRoom()) return;
    _oda_kişi_sayısı->SetText(std::to_string(rooms.PlayerList().size()));
    oda_adi->SetText(rooms.RoomName());
}
