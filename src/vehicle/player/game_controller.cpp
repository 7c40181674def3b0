/*
 * Binds the player rig to a car, and serves commands that step through the cars, change the pace
 * of time and reload the scene. A delayed call from Start adds the player's own vehicle to AllCars
 * and binds the first entry. SetNextCar later moves the rig along that list, with PlayerCar1
 * marking the place. Both go through UpdateSelectedCar.
 */
#include "vehicle/player/game_controller.h"

#include "platform/core/number_format.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/net/network_view.h"
#include "platform/net/rooms.h"
#include "platform/scene/loading.h"
#include "platform/ui/text.h"
#include "vehicle/car_controller.h"
#include "vehicle/math_extensions.h"
#include "vehicle/player/player_controller.h"

namespace Torvik {
namespace {

constexpr float kBindingDelay = 2;  ///< seconds
constexpr float kSlowest = 0.1f;
constexpr float kFastest = 2;

bool HasOwnVehicle(const Solvar_SceneManager& manager) {
    // Outside a room an active vehicle is enough. In a room it must also have a network view that
    // belongs to this player.
    const Ref<NetworkView> view = manager.OnPlayerVehicle<NetworkView>();
    return manager.activePlayerVehicle && (!The<Rooms>().InRoom() || (view && view->IsMine()));
}

}  // namespace

void GameController::Start() {
    Invoke([this] { UpdateSelectedCars(); }, kBindingDelay);
}

void GameController::UpdateSelectedCars() {
    ShowTimeScale(false);
    // Cars already listed stay in front of the player's own, so the first of those is bound when
    // there is one.
    if (sceneManager && HasOwnVehicle(*sceneManager)) AllCars.push_back(sceneManager->OnPlayerVehicle<CarController>());
    if (AllCars.empty()) return;
    PlayerCar1 = AllCars.front();
    Player1 = UpdateSelectedCar(Player1, PlayerCar1);
}

Ref<InitializePlayer> GameController::UpdateSelectedCar(Ref<InitializePlayer> player, Ref<CarController> car) {
    if (!player) player = FindComponent<InitializePlayer>();
    if (!player) player = PlayerController::Create();
    // An empty car makes Initialize give false, so the car's name is read only when there is a
    // car.
    if (player->Initialize(car)) {
        player->Owner().name = "PlayerController_" + car->Owner().name;
        LogInfo("Player for {} is initialized", car->Owner().name);
    }
    return player;
}

void GameController::SetNextCar() {
    if (AllCars.empty()) return;
    // Done while PlayerCar1 still names the car being left.
    if (PlayerCar1) RemoveListenerFrom(*PlayerCar1);
    const auto place = std::ranges::find(AllCars, PlayerCar1);
    // A car that is not on the list counts as -1, which makes the first entry the next one. With
    // three cars, place 2 leads to 3, which Repeat wraps to 0.
    const int current = !PlayerCar1 ? 0 : place == AllCars.end() ? -1 : static_cast<int>(place - AllCars.begin());
    PlayerCar1 = AllCars[MathExtentions::Repeat(current + 1, 0, static_cast<int>(AllCars.size()) - 1)];
    ShowTimeScale(false);
    Player1 = UpdateSelectedCar(Player1, PlayerCar1);
}

void GameController::ChangeTimeScale(float delta) {
    // In a room everyone's game must run at one pace.
    if (The<Rooms>().InRoom()) return;
    // A step too far stops at the limit: 1.95 plus 0.1 gives 2.
    Time().scale = Clamp(Time().scale + delta, kSlowest, kFastest);
    // Repeated float steps may miss 1 by a hair, so an exact comparison could leave the text on
    // screen at normal pace.
    ShowTimeScale(!Approximately(Time().scale, 1));
    if (TimeScaleText) TimeScaleText->SetText("Time scale: " + FormatGeneral(Time().scale));
}

void GameController::RestartScene() {
    // A scene with a negative index can't be loaded by number, so it is loaded by name.
    const SceneInfo& scene = The<Library>().ActiveScene();
    // Through the room service, so that in a room the old car goes for everyone and the other players' come along.
    if (scene.index >= 0)
        The<Rooms>().LoadLevel(scene.index);
    else
        The<Library>().LoadScene(scene.name);
}

void GameController::ShowTimeScale(bool shown) {
    if (TimeScaleText) TimeScaleText->Owner().SetActive(shown);
}

}  // namespace Torvik
