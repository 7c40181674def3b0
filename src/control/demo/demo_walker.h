#pragma once

#include "platform/prelude.h"

namespace platform {
class Camera;
class CharacterController;
}  // namespace platform

namespace Torvik {

class CarController;
class CharacterInput;
class PlayerController;

/// The kit's sample walker: first person, it gets into the kit car that it looks at, and out again beside it.
class SimpleCharacterController : public Component {
public:
    Ref<platform::Camera> Camera;  ///< the scene's main one unless set
    Ref<Object> CameraParent, CameraParentInCar;
    Ref<CharacterInput> Input;
    float CameraSensitivity = 5;
    float MaxSpeed = 5;
    Ref<PlayerController> PlayerControllerForCar;

private:
    void Start() override;
    void Update() override;
    void TryEnterCar();
    void OnExit(Ref<CarController> car);
    void HoldCameraAt(Ref<Object> parent);

    Ref<CharacterController> body;
    float CameraVerticlaAngle = 0;
};

}  // namespace Torvik
