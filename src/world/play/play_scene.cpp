#include "world/play/play_scene.h"

#include "online/sync/modification_sync.h"
#include "online/sync/vehicle_network.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/kits/virtual_camera.h"
#include "platform/scene/loading.h"
#include "platform/ui/button.h"
#include "vehicle/car_controller.h"
#include "vehicle/player/game_controller.h"
#include "world/driver/car_player.h"
#include "world/driver/walk_animation.h"
#include "world/driver/walker.h"
#include "world/loading/map_loading.h"

void Solvar_Demo::Start() {
    InvokeRepeating([this] { InvokeUpdate(); }, 1, 1);
}

void Solvar_Demo::InvokeUpdate() {
    if (!sceneManager->activePlayerVehicle) return;
    if (!Car_Player::CarPlayer_Instance) Car_Player::CarPlayer_Instance = sceneManager->OnPlayerVehicle<Car_Player>();
    in_Buton->interactable = sceneManager->activePlayerVehicle->speed <= 1;
    if (nimbraNetwork) return;
    FindParts();
    SwitchOnControls();
    VehicleFound.SafeInvoke();
}

void Solvar_Demo::FindParts() {
    nimbraNetwork = sceneManager->OnPlayerVehicle<Solvar_NimbraNetwork>();
    rpc_modifiye = sceneManager->OnPlayerVehicle<CarModificationSync>();
    player = sceneManager->OnPlayerVehicle<Car_Player>();
    primset = player->FPS_KARAKTER->Get<PrimsetInputs>();
    third_Person = player->FPS_KARAKTER->Get<ThirdPersonController>();
    animator_Kontrol = player->FPS_KARAKTER->Get<Animator_Kontrol>();
    animator_Kontrol->joystick = tps.joystick;
}

void Solvar_Demo::SwitchOnControls() {
    const Solvar_NimbraNetwork& kind = *nimbraNetwork;
    if (kind.isVekrin) return StartKitCar();
    SetActive({solvar_Camera, kind.Vehicle ? arabaKontrol : kind.bike ? motorKontrol : hexelKontrol}, true);
    if (kind.Vehicle) SetActive(grafikteAraba, true);
    if (kind.hexel_car) SetActive(grafiktekiHexel, true);
}

void Solvar_Demo::StartKitCar() {
    SetActive(vekrinAktifken, true);
    if (!Vekrin_Controller->Enabled()) return Vekrin_Controller->SetEnabled(true);
    // The controller binds only once by itself, so a respawned car is handed to it.
    Vekrin_Controller->AllCars.clear();
    Vekrin_Controller->UpdateSelectedCars();
}

void Solvar_Demo::SetOnFoot(bool onFoot) {
    player->arabadakiKarakter->SetActive(!onFoot);
    player->FPS_KARAKTER->SetActive(onFoot);
    primset->_playerDurum = onFoot ? PrimsetInputs::player_Durum::disarida : PrimsetInputs::player_Durum::arabada;
    if (nimbraNetwork->isVekrin) SetActive(vekrinAktifken, !onFoot);
}

void Solvar_Demo::arabadan_in() {
    const Object& exit = *player->FPS_SPAWN_POS;
    player->FPS_KARAKTER->SetPose({exit.Position(), LookRotation(ProjectOnPlane(exit.Forward(), kUp))});
    SetOnFoot(true);
    tps.camera->Follow = primset->cameraPos;
}

void Solvar_Demo::arabaya_bin() { SetOnFoot(false); }

void Solvar_Demo::UseView(const WalkingView& view, const WalkingView& other) {
    const bool own = &view == &fps;
    animator_Kontrol->joystick = view.joystick;
    other.rig->SetActive(false);
    view.rig->SetActive(true);
    view.camera->Follow = own ? primset->fps_Pos : primset->cameraPos;
    third_Person->_mainCamera = &view.camera->Owner();
    third_Person->LenzorCameraTarget = own ? third_Person->kameraPos2 : third_Person->kameraPos1;
}

void Solvar_Demo::ShowDrone(bool shown) {
    if (nimbraNetwork->isVekrin) SetActive(vekrinAktifken, !shown);
    SetActive({DroneController, drone}, shown);
}

void Solvar_Demo::DroneAktif_Et() {
    ShowDrone(true);
    drone->SetPose(player->FPS_SPAWN_POS->GetPose());
}

void Solvar_Demo::SolToggle() { rpc_modifiye->OnSol(); }
void Solvar_Demo::SagToggle() { rpc_modifiye->OnSag(); }
void Solvar_Demo::arka_SolToggle() { rpc_modifiye->ArkaSol(); }
void Solvar_Demo::arka_SagToggle() { rpc_modifiye->ArkaSag(); }
void Solvar_Demo::KaputToggle() { rpc_modifiye->Bagajs(); }
void Solvar_Demo::On_KaputToggle() { rpc_modifiye->Kaputs(); }
void Solvar_Demo::otur_Button() { rpc_modifiye->SingleoturClicked(); }
void Solvar_Demo::kalk_Button() { rpc_modifiye->SinglekalkClicked(); }
void Solvar_Demo::Ic(bool ic) { rpc_modifiye->IcSingle(ic); }

void Solvar_Demo::Spawn() {
    const std::string address = SelectedVehicleAddress();
    if (address.empty()) return;
    Pose pose{spawnPos->Position()};
    if (const Ref<Solvar_CarControllerV3> old = sceneManager->activePlayerVehicle) {
        pose.rotation = Euler(0, EulerAngles(old->Owner().Rotation()).y, 0);
        old->Owner().DestroyNow();
    }
    sceneManager->Spawn(address, pose, true, true, true);
    InvokeUpdate();
}

void Solvar_Demo::RestartScene() { The<Library>().LoadScene(The<Library>().ActiveScene().index); }
