/*
 * Shows the spawn point from an orbiting camera, under the world's name, until the vehicle takes
 * over. The two signs go in different ways: the name checks the main camera each frame and
 * destroys itself when that is no longer the opening one, while the loading sign waits for the
 * controller's VehicleFound.
 */
#include "content/maps/maps.h"
#include "content/play/play.h"
#include "content/screens/panels.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "world/cameras/camera_helpers.h"
#include "world/hud/screen_helpers.h"
#include "world/play/play_scene.h"

namespace content {
namespace {

Ref<Camera> AddOpeningCamera(Pose spawn) {
    const Ref<Object> focus = Object::Create("Opening focus", {spawn.position + kUp * 1.2f});
    const Ref<Object> object =
        Object::Create("Opening camera", {spawn.position + spawn.rotation * Vec3{4.5f, 1.9f, 6.5f}});
    object->LookAt(focus->Position());
    const Ref<Camera> camera = object->Add<Camera>();
    camera->fieldOfView = 45;
    camera->depth = -10;
    const Ref<TouchOrbitCamera> orbit = object->Add<TouchOrbitCamera>();
    orbit->target = focus;
    // Measured, not written out, so that the orbit starts where the camera was placed: on level
    // ground the offset is (4.5, 0.7, 6.5), about 7.9.
    orbit->distance = Distance(object->Position(), focus->Position());
    orbit->xSpeed = orbit->ySpeed = 12;
    orbit->yMinLimit = 0;
    return camera;
}

Ref<Object> AddLettering(std::string_view text, Vec3 position, float metresHigh) {
    const Ref<Object> root = Object::Create("Lettering", {position});
    // Qualified because this function hides the one of the same name in the outer namespace.
    content::AddLettering(*root, text, metresHigh);
    return root;
}

/// Takes a sign down once another camera has the screen.
class OpeningOnly : public Component {
    // Runs after the frame's updates, so a camera switched on in one of them counts at once.
    void LateUpdate() override {
        if (Camera::Main() != Owner().Get<CanvasYaziCevir>()->Camera) Owner().Destroy();
    }
};

}  // namespace

void AddOpening(const Play& play, std::string_view world) {
    const Pose spawn = play.map.spawns.front();
    // A world's name joins its words with underscores.
    std::string name(world);
    std::ranges::replace(name, '_', ' ');
    const Ref<Object> title = AddLettering(name, spawn.position + kUp * 3.2f, 1);
    title->Add<CanvasYaziCevir>()->Camera = AddOpeningCamera(spawn);
    title->Add<OpeningOnly>();

    const Ref<Object> wait = AddLettering("Loading…", spawn.position, 0.12f);
    wait->Add<YaziCvris>();
    play.demo->VehicleFound.Subscribe(wait.Get(), [wait] { wait->Destroy(); });
}

}  // namespace content
