/*
 * Walks a first-person character about and swaps it for a car and back. TryEnterCar switches the
 * walker's object off and hands the car to the player controller, whose exit event brings OnExit
 * to put the walker back beside the car. One camera serves both and is moved from parent to
 * parent.
 */
#include "control/demo/demo_walker.h"

#include "control/player/character_input.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/queries.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "vehicle/camera/main_camera.h"
#include "vehicle/car_controller.h"
#include "vehicle/math_extensions.h"
#include "vehicle/player/player_controller.h"

namespace Torvik {

void SimpleCharacterController::Start() {
    body = Owner().Get<CharacterController>();
    if (!Input) {
        LogError("Input for CharacterController is null");
        // Update reads Input without a check, so the component must not run without it.
        return SetEnabled(false);
    }
    Input->OnEntrerInCar.Subscribe(this, &SimpleCharacterController::TryEnterCar);
    if (!Camera) Camera = FindOrCreateMainCamera(*CameraParent);
    HoldCameraAt(CameraParent);
}

void SimpleCharacterController::Update() {
    const Vec3 walk = Owner().TransformDirection({Input->MoveInput.x, 0, Input->MoveInput.y});
    // Gravity is added as a steady velocity and doesn't build up from frame to frame.
    body->Move((walk * MaxSpeed + kGravity) * Time().delta);
    const Vec2 turn = Input->ViewInput * CameraSensitivity;
    // Sideways looking turns the whole walker, but up and down tilts only the camera's parent, so
    // walking stays level.
    Owner().Rotate({0, turn.x, 0});
    CameraVerticlaAngle = Clamp(CameraVerticlaAngle - turn.y, -45, 45);
    CameraParent->SetLocalRotation(Euler(CameraVerticlaAngle, 0, 0));
}

void SimpleCharacterController::TryEnterCar() {
    if (!IsLive()) return;
    PlayerControllerForCar = PlayerController::GetOrCreatePlayerController();
    // The ray reaches 2 units, and the car is looked for upwards from the collider, so hitting one
    // of its parts is enough.
    const RaycastHit hit = Raycast(Camera->Owner().Position(), Camera->Owner().Forward(), 2);
    const Ref<CarController> car = hit ? hit.collider->Owner().GetInParent<CarController>() : nullptr;
    if (!car) return;
    Owner().SetActive(false);
    PlayerControllerForCar->EnterInCar(car);
    // Subscribed anew for each ride; OnExit unsubscribes, so that handlers don't pile up.
    PlayerControllerForCar->OnExitAction.Subscribe(this, &SimpleCharacterController::OnExit);
    HoldCameraAt(CameraParentInCar);
}

void SimpleCharacterController::OnExit(Ref<CarController> car) {
    PlayerControllerForCar->OnExitAction.Unsubscribe(this);
    const Object& vehicle = car->Owner();
    // The walker gets out on the steering wheel's side: a wheel at x = -0.4 gives -1, the left.
    // Without a wheel it is the right.
    const float side = car->SteerWheel ? Sign(vehicle.InverseTransformPoint(car->SteerWheel->Position()).x) : 1;
    const Vec3 half = car->Bounds.Extents();
    // A half width of 0.9 and a radius of 0.3 place it 1.2 from the car's middle. The heading is
    // flattened, so that a car on a slope doesn't leave the walker leaning.
    Owner().SetPose({vehicle.TransformPoint({side * (half.x + body->radius), half.y, 0}),
                     LookRotation(VectorExtentions::ZeroHeight(vehicle.Forward()))});
    Owner().SetActive(true);
    HoldCameraAt(CameraParent);
}

void SimpleCharacterController::HoldCameraAt(Ref<Object> parent) {
    Camera->Owner().SetParent(parent, false);
    Camera->Owner().SetLocalPose({});
}

}  // namespace Torvik
