/*
 * Does the work that single-player and online maps share. FindParts collects the parts of the
 * player's vehicle and its character, and SwitchOnControls then activates the one control set that
 * fits the vehicle. The walking, view and drone methods move the player between car, character and
 * drone, and they lean on what FindParts stored. The kit car has its own controller and objects,
 * which are put away while the player walks or flies the drone.
 */
#include "world/play/play_controller.h"

#include "online/sync/modification_sync.h"
#include "online/sync/vehicle_network.h"
#include "platform/kits/solvar_mobile_buttons.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/kits/solvar_settings.h"
#include "platform/kits/virtual_camera.h"
#include "platform/net/rooms.h"
#include "platform/render/graphics.h"
#include "platform/scene/loading.h"
#include "platform/ui/button.h"
#include "vehicle/player/game_controller.h"
#include "world/driver/car_player.h"
#include "world/driver/walk_animation.h"
#include "world/driver/walker.h"
#include "world/driver/walker_devices.h"

// The order settles vehicles with several flags: with both `Vehicle` and `bike` set, the result is
// Car. A `hexel_car` that is not owned falls through to isVekrin, so it gets Kit or None.
PlayController::ControlSet PlayController::ChooseControlSet(const Solvar_NimbraNetwork& kind, bool ownsHexel) {
    if (kind.Vehicle) return ControlSet::Car;
    if (kind.bike) return ControlSet::Bike;
    if (kind.hexel_car && ownsHexel) return ControlSet::Hexel;
    return kind.isVekrin ? ControlSet::Kit : ControlSet::None;
}

// Needs a player vehicle with a Car_Player and a character, as their members are read straight
// away.
void PlayController::FindParts() {
    nimbraNetwork = sceneManager->OnPlayerVehicle<Solvar_NimbraNetwork>();
    rpc_modifiye = sceneManager->OnPlayerVehicle<CarModificationSync>();
    player = sceneManager->OnPlayerVehicle<Car_Player>();
    primset = player->FPS_KARAKTER->Get<PrimsetInputs>();
    playerInput = player->FPS_KARAKTER->Get<WalkerDevices>();
    third_Person = player->FPS_KARAKTER->Get<ThirdPersonController>();
    animator_Kontrol = player->FPS_KARAKTER->Get<Animator_Kontrol>();
    // Starts on the third-person joystick; UseView swaps it with the view.
    animator_Kontrol->joystick = tps.joystick;
}

// Call FindParts first, since the choice reads nimbraNetwork. The set is returned so that the
// caller can add objects of its own for it.
PlayController::ControlSet PlayController::SwitchOnControls(bool ownsHexel) {
    const ControlSet set = ChooseControlSet(*nimbraNetwork, ownsHexel);
    switch (set) {
        case ControlSet::None:
            break;
        case ControlSet::Kit:
            StartKitCar();
            break;
        case ControlSet::Car:
            SetActive({solvar_Camera, arabaKontrol}, true);
            SetActive(grafikteAraba, true);
            break;
        case ControlSet::Bike:
            SetActive({solvar_Camera, motorKontrol}, true);
            break;
        case ControlSet::Hexel:
            SetActive({solvar_Camera, hexelKontrol}, true);
            SetActive(grafiktekiHexel, true);
            break;
    }
    return set;
}

void PlayController::StartKitCar() {
    SetActive(vekrinAktifken, true);
    // A controller that is still disabled marks the first car, and enabling it is enough.
    if (!Vekrin_Controller->Enabled()) return Vekrin_Controller->SetEnabled(true);
    // The controller binds only once by itself, so a respawned car is handed to it.
    Vekrin_Controller->AllCars.clear();
    Vekrin_Controller->UpdateSelectedCars();
}

// Exactly 1 still lets the player out. The button changes only when this is called, so it can lag
// behind the speed; the online map calls it once a second.
void PlayController::GateGetOut(const Solvar_CarControllerV3& vehicle) { in_Buton->interactable = vehicle.speed <= 1; }

void PlayController::ShowDrone(bool shown) {
    // nimbraNetwork is null until a vehicle has been found, and the drone may be asked for before
    // that.
    if (nimbraNetwork && nimbraNetwork->isVekrin) SetActive(vekrinAktifken, !shown);
    SetActive({DroneController, drone}, shown);
    PlaceDrone(shown);
}

void PlayController::StepOut() {
    const Object& exit = *player->FPS_SPAWN_POS;
    // Flattening the forward direction keeps the character upright on a slope: a forward of (0,
    // 0.6, 0.8) becomes (0, 0, 0.8).
    player->FPS_KARAKTER->SetPose({exit.Position(), LookRotation(ProjectOnPlane(exit.Forward(), kUp))});
}

void PlayController::SetWalking(bool onFoot) {
    primset->_playerDurum = onFoot ? PrimsetInputs::player_Durum::disarida : PrimsetInputs::player_Durum::arabada;
    // Only stepping out moves the camera's target; getting back in leaves it as it was.
    if (onFoot) tps.camera->Follow = primset->cameraPos;
    if (nimbraNetwork->isVekrin) SetActive(vekrinAktifken, !onFoot);
}

void PlayController::UseView(const WalkingView& view, const WalkingView& other) {
    // Compares addresses, so the argument must be the member `fps` or `tps` itself; a copy of
    // `fps` would be taken for the third-person view.
    const bool own = &view == &fps;
    animator_Kontrol->joystick = view.joystick;
    // The other rig goes off first, so the controls of both views are never active together.
    other.rig->SetActive(false);
    view.rig->SetActive(true);
    view.camera->Follow = own ? primset->fps_Pos : primset->cameraPos;
    third_Person->_mainCamera = &view.camera->Owner();
    third_Person->LenzorCameraTarget = own ? third_Person->kameraPos2 : third_Person->kameraPos1;
}

void PlayController::GearToggle(bool on) { gear->SetActive(on); }

// One flag sets all three, so the pedal on show matches the throttle mode in use.
void PlayController::GradualToggle(bool on) {
    mobileButtons->useGradualThrottle = on;
    gradualgas->SetActive(on);
    normalgas->SetActive(!on);
}

void PlayController::InitBehavior() { The<Solvar_Settings>().SetBehavior(selectedBehaviorIndex); }

void PlayController::SetMobileController(int index) {
    // The range check comes before the cast, so -1 or 4 leaves the present controller in place.
    if (index >= 0 && index <= 3) The<Solvar_Settings>().mobileController = static_cast<MobileController>(index);
}

void PlayController::SetQuality(int index) { The<Graphics>().SetQualityLevel(index); }

// Through the room service, so that in a room the old car goes for everyone and the other players' come along.
void PlayController::RestartScene() { The<Rooms>().LoadLevel(The<Library>().ActiveScene().index); }
