/*
 * Sets up the garage scene: the workshop, an orbiting camera, and one canvas that the showroom,
 * customising, menu and lobby screens share. BuildGarage gathers references to the hub, wallet,
 * showroom and menu in a Garage record and hands it to the screen builders in turn. From then on
 * the showroom's CarShown event drives the scene: the car shown becomes the active vehicle, is
 * held in place, and sets the camera's distance and focus.
 */
#include "content/garage/garage.h"

#include "content/garage/customise_screen.h"
#include "content/garage/workshop.h"
#include "content/online/lobby_screen.h"
#include "content/screens/buttons.h"
#include "content/screens/wallet_chip.h"
#include "content/shell/ad_screens.h"
#include "content/shell/start_screens.h"
#include "garage/hub/hub.h"
#include "garage/showroom/showroom.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/solvar_camera.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "shell/main_menu.h"

namespace content {
namespace {

Ref<Solvar_ShowroomCamera> AddCamera() {
    Object& object = *Object::Create("Showroom camera");
    object.tag = "MainCamera";
    const Ref<Camera> camera = object.Add<Camera>();
    camera->fieldOfView = 42;
    camera->nearClip = 0.1f;
    camera->backdrop = Backdrop::SolidColor;
    camera->lensShift = {0.1f, 0.07f};  // clear of the panels on the left and below
    object.Add<AudioListener>();

    const auto orbit = object.Add<Solvar_ShowroomCamera>();
    orbit->target = Object::Create("Focus", {kUp * 0.6f});
    orbit->pitchRange = {1, 32};
    // Only the far limit lasts, 1.5 short of the workshop's reach. PutOnShow replaces the near one
    // for each car.
    orbit->distanceRange = {3.5f, kWorkshopReach - 1.5f};
    orbit->orbitingNow = true;
    orbit->orbitSpeed = 5;
    return orbit;
}

/// Makes a newly shown car the player's, parks it, and steps back until all of it is in view.
void PutOnShow(Object& car, Solvar_ShowroomCamera& orbit) {
    const Ref<Solvar_CarControllerV3> vehicle = car.Get<Solvar_CarControllerV3>();
    Solvar_SceneManager::Instance()->activePlayerVehicle = vehicle;
    vehicle->SetEngine(false);
    // Height stays free, so the car can still settle on its wheels while it can neither roll away
    // nor turn.
    car.Get<Rigidbody>()->freezePosition = {.x = true, .z = true};
    car.Get<Rigidbody>()->freezeRotation = {.y = true};
    // A car sized 1.8 by 1.4 by 4.4 has a diagonal of about 4.96, which gives a near limit of 3.2
    // and a distance of about 5.4, or the far limit if that is smaller.
    orbit.distanceRange.x = vehicle->size.z / 2 + 1;
    orbit.distance = std::min(Length(vehicle->size) * 1.05f + 0.2f, orbit.distanceRange.y);
    orbit.target->SetPosition(kUp * vehicle->size.y * 0.42f);
}

View<> AddTopBar(View<> canvas) {
    const View<StackLayout> bar = AddRow(canvas).Width(800).Dock(kTopRight);
    bar->alignment = kMiddleRight;
    return bar;
}

}  // namespace

Dialog AddClosableDialog(View<> parent, std::string_view name, std::string_view title, float width) {
    const Dialog dialog = AddDialog(parent, name, title, width);
    // Closing only deactivates the root, so the same dialog can be shown again later.
    AddIconButton(dialog.body, "close").Dock(kTopRight, 14).Named("Close").OnClick([root = Ref<Object>(dialog.root)] {
        root->SetActive(false);
    });
    return dialog;
}

void BuildGarage() {
    BuildWorkshop(*Object::Create("Workshop"));
    Object& office = *Object::Create("Garage");
    const View<> canvas = AddCanvas("Garage screens");
    Garage garage{.canvas = canvas, .mainMenu = AddPage(canvas, "mainMenu"), .topBar = AddTopBar(canvas)};
    garage.hub = office.Add<Main>();
    garage.wallet = AddWallet(garage.topBar);
    garage.showroom = garage.hub->vehicleSelect = office.Add<VehicleSelect>();
    garage.menu = office.Add<sahnege>();

    const Ref<Solvar_ShowroomCamera> orbit = garage.hub->orbit = AddCamera();
    garage.showroom->point = Object::Create("Turntable", {{}, Euler(0, -90, 0)});
    garage.showroom->CarShown.Subscribe(orbit.Get(), [orbit](Object& car) { PutOnShow(car, *orbit); });
    // The screens' callbacks keep copies of the record, so its fields have to be filled before
    // this point.
    AddShowroomScreen(garage);
    AddCustomiseScreen(garage);
    AddMenuScreen(garage);
    AddLobbyScreen(garage);
    AddOffers(garage);
    AddLanguageChoice(garage);
    AddOutsideServices(garage);
}

}  // namespace content
