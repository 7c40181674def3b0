/*
 * Creates the driving camera and the on-screen controls for cars, trucks, bikes and kit cars, then
 * hands them to the play controller and to the control sets that open and close them. Panels are
 * built first, then given zoom and instruments, and only then listed in the sets, because the
 * lists hold the roots that AddInstruments returns hidden. Two components work each frame from the
 * player's active vehicle: one moves the dial's needle, the other the driver's foot and hand. The
 * sets are opened when the controller reports a vehicle.
 */
#include "content/controls/bike_controls.h"
#include "content/instruments/dial.h"
#include "content/play/play.h"
#include "control/player/car_controller_input.h"
#include "platform/kits/drive/drivetrain.h"
#include "platform/kits/solvar_camera.h"
#include "platform/kits/solvar_mobile_buttons.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/loading.h"
#include "vehicle/car_controller.h"
#include "vehicle/player/game_controller.h"
#include "vehicle/player/player_controller.h"
#include "world/hud/cabin_animations.h"
#include "world/hud/camera_zoom.h"
#include "world/hud/driving_hud.h"
#include "world/motorbike/bike_control.h"
#include "world/play/play_controller.h"

namespace content {
namespace {

constexpr std::string_view kDrivingKeys =
    "<b>W A S D</b> drive   <b>Space</b> hand brake\n<b>C</b> camera   <b>L</b> lights   <b>H</b> horn\n"
    "<b>F</b> get out   <b>M</b> map   <b>Esc</b> menu\n<b>Backspace</b> back to the road";

/// Turns a dial's needle with the engine of the player's vehicle.
class RevCounter : public Component {
public:
    explicit RevCounter(Dial dial) : dial(dial) {}

private:
    void Update() override {
        const Solvar_SceneManager& scene = *Solvar_SceneManager::Instance();
        // A bike is looked for first and has no redline to read, so 1.1 times its shift-up speed
        // stands in for one. With neither a bike nor a drivetrain the needle stays where it was.
        if (const Ref<BikeControl> bike = scene.OnPlayerVehicle<BikeControl>())
            return Show(bike->motorRPM, bike->bikeSetting.shiftUpRPM * 1.1f);
        const Ref<Drivetrain> drivetrain = scene.activePlayerVehicle ? scene.activePlayerVehicle->drivetrain : nullptr;
        if (drivetrain) Show(drivetrain->engine.rpm, drivetrain->engine.redline);
    }

    void Show(float rpm, float redline) {
        // The scale ends a tenth past the redline, so that the needle can pass it. A redline of
        // 6000 gives a top of 6600 and a second mark at 5580, and 3300 rpm is half way round.
        const float top = redline * 1.1f;
        // Each frame closes part of the gap, about 23% at 60 frames a second, so the needle glides
        // between readings instead of jumping.
        shown = Lerp(shown, rpm / top, 14 * Time().delta);
        // Set anew each frame because the same dial serves whichever vehicle is active, and the
        // next may have another redline.
        dial.scale->SetRange(top, redline * 0.93f);
        dial.needle->SetLocalRotation(Euler(0, 0, Lerp(Dial::kZeroAngle, Dial::kFullAngle, shown)));
        dial.arc->fillAmount = Dial::kFullFill * Clamp01(shown);
    }

    const Dial dial;
    float shown = 0;
};

/// Moves the driver's foot and hand with whatever the player presses, on any device.
class DriverMime : public Component {
public:
    // Must be set, along with its SceneManager, before the first Update, which uses both without a
    // test.
    Ref<Animasyonlar> animations;

private:
    void Update() override {
        const Ref<Solvar_CarControllerV3> vehicle = animations->SceneManager->activePlayerVehicle;
        if (!vehicle) return;
        // A kit car keeps its pedal and horn state in its own controller; for other vehicles the
        // state comes from DriverControls.
        const Ref<Torvik::CarController> kit = vehicle->Owner().Get<Torvik::CarController>();
        const DriverInputs inputs = kit ? DriverInputs{.accelerator = kit->CurrentAcceleration,
                                                       .brake = kit->CurrentBrake,
                                                       .horn = kit->steerConfig.basti}
                                        : DriverControls::For(vehicle->Owner());
        // The brake wins when both pedals are pressed, and the foot comes off when neither is.
        inputs.brake > 0 ? animations->FrenVer() : inputs.accelerator > 0 ? animations->GazVer() : animations->GazCek();
        inputs.horn ? animations->KamyonKorna() : animations->KamyonKornaCek();
    }
};

/// The driver's hand goes to the switch that is tapped.
void MimeSwitches(Object& panel, Ref<Animasyonlar> hands) {
    // The names must match buttons inside the panel, as each is looked up and used at once.
    for (const auto& [name, reach] : {std::pair{"RightSignal", &Animasyonlar::SagSinyalAnim},
                                      {"Hazards", &Animasyonlar::Dortlu},
                                      {"Lights", &Animasyonlar::KamyonFar}})
        panel.Find(name)->Get<Button>()->onClick.Subscribe(hands.Get(), reach);
}

Ref<Object> AddInstruments(const DrivePanel& panel, BikeCamera::Panel& texts) {
    const Dial dial = AddDial(*panel.root);
    dial.root->Add<RevCounter>(dial);
    dial.unit->SetText("km/h");
    texts = {dial.speed, dial.gear};
    AddKeyHints(panel.root->Get<UiRect>(), kDrivingKeys);
    panel.root->SetActive(false);
    return panel.root;
}

// The panel must contain an object named "Look around", whose rectangle becomes the area for
// zooming.
void AddZoom(const DrivePanel& panel, Ref<Solvar_Camera> camera, bool followsModes) {
    Object& area = *panel.root->Find("Look around");
    const Ref<CameraZoomScene> zoom = area.Add<CameraZoomScene>();
    zoom->zoomPanel = area.Get<UiRect>();
    zoom->solvar_Camera = camera;
    zoom->targetCamera = camera->actualCamera;
    zoom->sceneManager = Solvar_SceneManager::Instance();
    // The three zooms share one camera. If each subscribed, KameraYakinlas would run three times
    // for a single change of camera mode, so only one does.
    if (followsModes) camera->BeforeChange.Subscribe(zoom.Get(), &CameraZoomScene::KameraYakinlas);
}

/// The rig waits, unbound, below an object that can hide it whole.
void AddKitSet(const Play& play) {
    const Ref<Object> set = Object::Create("Kit car controls");
    const auto game = play.demo->Vekrin_Controller = play.demo->Owner().Add<Torvik::GameController>();
    game->sceneManager = play.demo->sceneManager;
    game->TimeScaleText = AddLabel(play.hud, "").Size(300, 30).At(kTopLeft, {theme::kMargin, -244}).Hidden();
    game->Player1 = Torvik::PlayerController::Create();
    game->Player1->Owner().SetParent(set);
    // Switched off only after its player rig and label are in place. Nothing in this function
    // turns it on again.
    game->SetEnabled(false);

    const View<> hints = AddPage(play.controls, "Kit car keys").Hidden();
    AddKeyHints(hints, kDrivingKeys);
    // The controls and the key hints are listed together so that both can be shown for a kit car;
    // until then both are hidden.
    play.demo->vekrinAktifken = {set, hints};
    set->SetActive(false);
}

}  // namespace

void AddDrivingSets(const Play& play) {
    PlayController& demo = *play.demo;
    const Ref<Solvar_Camera> camera = demo.sceneManager->activePlayerCamera = AddDrivingCamera();
    demo.solvar_Camera = &camera->Owner();
    demo.solvar_Camera->SetActive(false);

    const DrivePanel car = AddDrivePanel(play.controls, "arabaKontrol"),
                     truck = AddDrivePanel(play.controls, "hexelKontrol"),
                     bike = AddBikePanel(play.controls, "motorKontrol", play.display);
    for (const DrivePanel* panel : {&car, &truck, &bike}) AddZoom(*panel, camera, panel == &car);
    demo.arabaKontrol = AddInstruments(car, play.display->SolvarUI);
    demo.hexelKontrol = AddInstruments(truck, play.display->HexeleUI);
    demo.motorKontrol = AddInstruments(bike, play.display->BikeUI);
    demo.mobileButtons = car.buttons;
    // These three come from the car panel alone; the truck's pedals and lever are not registered
    // with the controller.
    demo.normalgas = &car.buttons->gasButton->Owner();
    demo.gradualgas = &car.buttons->gradualGasButton->Owner();
    demo.gear = &car.buttons->gearLever->Owner();
    AddKitSet(play);

    ArabaMotor& sets = *play.controlSets;
    // Opening and closing use the same list, so whatever is shown for a kind of vehicle is also
    // put away again. The camera and the row of actions are in all three lists here.
    sets.arabaButonlarAc = sets.arabaButonlarKapat = {demo.arabaKontrol, demo.solvar_Camera, play.driving};
    sets.hexelButonlarAc = sets.hexelButonlarKapat = {demo.hexelKontrol, demo.solvar_Camera, play.driving};
    sets.motorButonlarAc = sets.motorButonlarKapat = {demo.motorKontrol, demo.solvar_Camera, play.driving};
    // A kit car's own controls are in vekrinAktifken, so just the shared row remains for this set.
    sets.VEKRINButonlarAc = sets.VEKRINButonlarKapat = {play.driving};
    demo.VehicleFound.Subscribe(&sets, &ArabaMotor::ButonAc);
    play.driving.Hidden();

    const Ref<DriverMime> mime = demo.Owner().Add<DriverMime>();
    mime->animations = demo.Owner().Add<Animasyonlar>();
    // The mime reads the active vehicle through this field, so it has to be filled before frames
    // start to run.
    mime->animations->SceneManager = demo.sceneManager;
    // The bike panel is left out, so tapping its switches moves no hand.
    for (const DrivePanel* panel : {&car, &truck}) MimeSwitches(*panel->root, mime->animations);
    AddInfoLabel(play.hud);
}

}  // namespace content
