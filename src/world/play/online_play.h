#pragma once

#include "platform/net/rooms.h"
#include "world/play/play_controller.h"

namespace platform {
class Text;
}
class BikeCamera;

/// The vehicle templates of online play, by car id: each has the address "Nimbra Vehicles/" and its name.
struct Solvar_NimbraDemoVehicles : Service {
    std::vector<std::string> vehicles;

    /// The list; null when the game has none.
    static const Solvar_NimbraDemoVehicles* Load();
};

/// The controller of an online map. It puts the player's vehicle into the room, switches on the controls of its
/// kind, and serves the map's buttons with the forms of the cabin actions that every player sees. Opened without a
/// connection, it connects by itself and joins a room.
class Solvar_NimbraDemo : public PlayController {
public:
    Ref<BikeCamera> mainCam;                              ///< bound two seconds after a spawn
    Objects arabaAktifken, motorAktifken, hexelAktifken;  ///< shown while a vehicle of that kind is driven
    std::vector<Ref<Object>> spawnPoints;                 ///< one a player, by actor number
    Ref<Object> menu;                                     ///< shown once the connection of its own is in a room
    Ref<Text> oda_adi, _oda_kişi_sayısı;                  ///< the room's name and its number of players

    bool reconnectIfFails = true;    ///< connects when the scene starts without a connection
    bool connectedWithThis = false;  ///< that connection is this controller's, so the room's news is its business

    Ref<Solvar_CarControllerV3> _carControllerV3;  ///< of the vehicle bound a second after its spawn
    Ref<Object> FPS_Player, FPS_PLAYER_POS;        ///< its character and the door it gets out at

    /// The spawn point of an actor, from 1: actors 1 and `count` + 1 share the first.
    static int SpawnSlot(int actor, int count);

    /// Replaces the player's vehicle in the room: where it stood, one metre higher, or at the player's spawn point.
    /// Until the new one is bound, a second later, the player can neither leave it nor work its doors and cabin.
    void Spawn() override;
    void arabadan_in() override;
    void arabaya_bin() override;
    /// The drone on, and off. It starts and lands at the car's door.
    void Drone_AktifEt() { ShowDrone(true); }
    void Drone_Kapat() { ShowDrone(false); }

    // The front left, front right, rear left and rear right doors, the trunk and the hood, for every player.
    void OnSol() { ToggleLid(Lid::FrontLeft); }
    void OnSag() { ToggleLid(Lid::FrontRight); }
    void ArkaSol() { ToggleLid(Lid::RearLeft); }
    void ArkaSag() { ToggleLid(Lid::RearRight); }
    void Bagaj() { ToggleLid(Lid::Trunk); }
    void Kaput() { ToggleLid(Lid::Hood); }
    void ToggleLid(Lid lid) override;
    /// Sits down next to the car, and stands up.
    void OturButton() { Sit(true); }
    void KalkButton() { Sit(false); }
    void Sit(bool seated) override;
    void Ic(bool ic) override;
    /// Sends the whole car to the room again, five and ten seconds from now.
    void OnlineYansit();

    /// Only chooses the behaviour, for `InitBehavior`.
    void SetBehavior(int index) override { selectedBehaviorIndex = index; }
    /// Leaves the room, so that the car goes for everyone at once, ends the connection, and goes to the garage.
    void Quit() override;

    // The news of the connection that this controller made.
    void ConnectedToMaster();
    void JoinedLobby();
    void JoinRandomFailed();
    void JoinedRoom();

private:
    /// Whether the cabin actions have a vehicle to act on: the one spawned last, once it is bound.
    bool Bound() const { return _carControllerV3 && rpc_modifiye; }
    void Start() override;
    void PlaceDrone(bool shown) override;
    void Connect();
    void InvokeGuncelle();
    void UpdateInvoke();
    Routine BindDisplay();

    bool startBound = false;  ///< the binding a second after the start has been
};

/// Passes the room service's news on to the online map's controller.
class NimbraRoomNews : public RoomsCallbacks {
public:
    Ref<Solvar_NimbraDemo> demo;

private:
    void OnConnectedToMaster() override { demo->ConnectedToMaster(); }
    void OnJoinedLobby() override { demo->JoinedLobby(); }
    void OnJoinRandomFailed(RoomError, const std::string&) override { demo->JoinRandomFailed(); }
    void OnJoinedRoom() override { demo->JoinedRoom(); }
    void OnCreatedRoom() override { LogInfo("kUrdu"); }
};
