#pragma once

#include "vehicle/singleton.h"

namespace platform {
class Solvar_SceneManager;
class Text;
}  // namespace platform

namespace Torvik {

class CarController;
class InitializePlayer;

/// Binds the player rig to the player's kit car two seconds after its own start, and serves the debug commands.
class GameController : public Singleton<GameController> {
public:
    static constexpr bool SplitScreen = false;

    Ref<Text> TimeScaleText;  ///< optional; shown while the time scale is not 1
    Ref<Solvar_SceneManager> sceneManager;
    std::vector<Ref<CarController>> AllCars;
    Ref<InitializePlayer> Player1;  ///< found or made when it is empty
    Ref<CarController> PlayerCar1;

    /// Adds the player's vehicle to AllCars, and binds the rig to the first of them.
    void UpdateSelectedCars();
    /// Binds `player` (or the scene's rig, or a new one) to the car, and gives it back.
    Ref<InitializePlayer> UpdateSelectedCar(Ref<InitializePlayer> player, Ref<CarController> car);
    /// Moves the rig to the next of AllCars; does nothing when there are none.
    void SetNextCar();
    /// Within 0.1 to 2, until the next scene; in a room nothing changes.
    void ChangeTimeScale(float delta);
    void RestartScene();

private:
    void Start() override;
    void ShowTimeScale(bool shown);
};

}  // namespace Torvik
