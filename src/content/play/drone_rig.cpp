/*
 * Builds the camera drone, its page of touch controls and the buttons that start and end a flight.
 * The flying body carries the camera and the input component, and the sticks, drag area and
 * buttons of the page are wired to them. Starting shows the drone, puts the driving controls away
 * and gives the drone the current vehicle as its target; landing hides it and brings the controls
 * back. Body and page both start hidden, and the play controller receives them to switch.
 */
#include "content/play/play.h"
#include "content/play/sticks.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "world/cameras/camera_helpers.h"
#include "world/cameras/drone.h"
#include "world/cameras/joysticks.h"
#include "world/hud/cabin_animations.h"
#include "world/play/play_controller.h"

namespace content {
namespace {

using namespace theme;

template <class Stick>
View<Stick> AddStick(View<> page, std::string_view name, Vec2 size, Vec2 corner, Vec2 offset, const char* icon) {
    const View<Stick> stick = AddView<Stick>(page, name, size).At(corner, offset);
    AddIcon(DressStick(stick, size), icon, 30, kOnAccent);
    return stick;
}

Ref<CharacterControl> AddBody() {
    Object& body = *Object::Create("Drone");
    // The body is switched off before it gets its camera, listener and controllers, so that they
    // do not start working beside the driving camera while the scene is being built.
    body.SetActive(false);
    body.SetLayer(Layer::Character);
    body.Add<CharacterController>()->height = 1.8f;
    const Ref<CharacterControl> drone = body.Add<CharacterControl>();
    // The camera sits on a child 1.5 above the body's origin, so it can be turned apart from the
    // body that carries it.
    drone->playerCamera = body.AddChild("Gimbal", kUp * 1.5f)->Add<Camera>();
    drone->playerCamera->depth = 2;
    drone->playerCamera->fieldOfView = 65;
    drone->playerCamera->Owner().Add<AudioListener>();
    drone->isVehicleLockEnabled = true;
    drone->walkingSpeed = drone->droneMoveSpeed = 10;
    drone->runningSpeed = 35;
    drone->droneVerticalSpeed = 8;
    drone->lookSpeed = 0.15f;
    return drone;
}

/// The zoom and the roll of the picture.
void AddLens(View<> page, View<> row, Ref<Camera> camera) {
    const Ref<CameraFovController> zoom = camera->Owner().Add<CameraFovController>();
    zoom->joystick = AddStick<JoyStick>(page, "Zoom", {64, 200}, kBottomRight, {-kMargin - 104, kMargin}, "zoom_in");
    zoom->targetCamera = camera;
    zoom->maxFov = 80;

    const auto roll = camera->Owner().Add<TransformRotationController>();
    roll->joystick = AddStick<JoyStickYaty>(page, "Roll", {220, 64}, kBottomCenter, {0, kMargin}, "screen_rotation");
    // The camera's parent is the drone's body, so the roll turns the body and takes the camera
    // along.
    roll->targetObject = camera->Owner().Parent();
    roll->rotationSpeed = 4;
    AddAction(row, "horizontal_rule").Calls("CheckYatay", roll, &TransformRotationController::CheckYatay);
}

}  // namespace

void AddDrone(const Play& play) {
    const Ref<CharacterControl> drone = AddBody();
    const View<> page = AddPage(play.controls, "DroneController").Hidden();
    // It lives on the drone itself and is therefore idle whenever the drone is switched off.
    const Ref<MobileInput> input = drone->Owner().Add<MobileInput>();
    input->sceneManager = play.demo->sceneManager;
    input->TouchField = AddDragArea<FixedTouchField>(page, "TouchField");
    input->joyStick = AddStick<JoyStick>(page, "joyStick", {80, 240}, kBottomRight, {-kMargin, kMargin}, "height");
    // Elsewhere the keys do the flying, and joyStick1 is left unset.
    if (IsMobilePlatform())
        input->joyStick1 = AddStick<JoyStick3>(page, "joyStick1", Vec2{220}, kBottomLeft, Vec2{kMargin}, "open_with");
    AddKeyHints(
        page,
        "<b>W A S D</b> fly   <b>E Q</b> up and down\nDrag to look   <b>C</b> follow the car or not\n<b>G</b> land");

    const View<> row = AddActionRow(page, "Actions");
    AddLens(page, row, drone->playerCamera);
    AddAction(row, "center_focus_strong").Calls("ResetDroneToDefault", drone, &CharacterControl::ResetDroneToDefault);
    input->vehicleLockButton =
        WithHotkey(AddAction(row, "lock"), Key::C, PadControl::RightStickPress).Named("vehicleLockButton");
    // The handlers are added in this order so that the drone is dismissed before the driving
    // controls open. G also launches the drone, but from the driving row, which the control sets
    // put away during a flight.
    WithHotkey(AddAction(row, "close"), Key::G, PadControl::ButtonEast)
        .Named(play.names.droneOff)
        .OnClick([demo = play.demo] { demo->ShowDrone(false); })
        .OnClick([sets = play.controlSets] { sets->ButonAc(); });

    play.demo->drone = &drone->Owner();
    play.demo->DroneController = page;
    WithHotkey(AddAction(play.driving, "flight"), Key::G)
        .Named(play.names.droneOn)
        .OnClick([demo = play.demo] { demo->ShowDrone(true); })
        .OnClick([drone, sets = play.controlSets] {
            // The vehicle is looked up at each launch, not when the button is made, because the
            // player may have changed vehicles since the last flight.
            sets->ButonKapa();
            drone->SetVehicleTarget(&sets->sceneManager->activePlayerVehicle->Owner());
        });
}

}  // namespace content
