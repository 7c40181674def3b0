#include "online/sync/vehicle_network.h"

#include "platform/kits/drive/drive_sounds.h"
#include "platform/kits/hexel_vehicle.h"
#include "platform/net/network_view.h"

bool Solvar_NimbraNetwork::IsOwned() const { return Owner().Get<NetworkView>()->IsMine(); }

void Solvar_NimbraNetwork::Awake() {
    if (hexel_car && IsOwned()) hexelController->input.ver = true;
}

void Solvar_NimbraNetwork::Start() {
    if (!IsOwned()) return SetActive({icObjeler}, false);
    if (!hexel_car) return;
    SetActive({kamera, Hexel_gostergeFalan}, true);
    hexelController->soundManager->SesBaslat();
    if (!The<Rooms>().InRoom()) isMinee = hexelController->steering.isMine = true;
}

void Solvar_NimbraNetwork::UpdateInside(bool inside) {
    if (!hexel_car || !IsOwned()) return;
    cameraInside->isInsideVehicle = inside;
    cameraInside->UpdateInside();
}
