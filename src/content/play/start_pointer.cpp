#include "content/maps/maps.h"
#include "content/maps/streets.h"
#include "content/play/job_markers.h"
#include "content/play/play.h"
#include "platform/kits/solvar_car_controller.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/render/camera.h"
#include "platform/ui/painter.h"
#include "world/play/play_controller.h"
#include "world/props/distance_culling.h"
#include "world/props/trailer_follower.h"

namespace content {
namespace {

constexpr float kPointerHeight = 12;  ///< metres above the start

/// Keeps the world's pointers on the player's vehicle, and its distance culling on the camera in use. The world
/// arrives after the scene, and the camera changes with the way the player gets about. Finding them walks the whole
/// scene, so that is done less often than the aiming.
class PlayerSightlines : public Component {
public:
    Ref<Solvar_SceneManager> sceneManager;

private:
    static constexpr float kAimEvery = 0.5f, kFindEvery = 5;  ///< seconds

    void Start() override {
        InvokeRepeating([this] { Find(); }, 0, kFindEvery);
        InvokeRepeating([this] { Aim(); }, 0, kAimEvery);
    }
    void Find() {
        pointers = FindComponents<Yon>();
        cullings = FindComponents<ObjeMesafe>();
    }
    void Aim() {
        const Ref<Solvar_CarControllerV3> vehicle = sceneManager ? sceneManager->activePlayerVehicle : nullptr;
        for (const Ref<Yon>& pointer : pointers)
            if (pointer) pointer->target = vehicle ? &vehicle->Owner() : nullptr;
        const Ref<Camera> camera = Camera::Main();
        for (const Ref<ObjeMesafe>& culling : cullings)
            if (culling) culling->cameraTransform = camera ? &camera->Owner() : nullptr;
    }

    std::vector<Ref<Yon>> pointers;
    std::vector<Ref<ObjeMesafe>> cullings;
};

MaterialPtr StartBadge() {
    constexpr Vec2 kMiddle{128, 112};
    const Color accent = Color::Hex(0xF4BC34);
    const Bitmap picture = Painter(256, 256)
                               .Circle(kMiddle, 100)
                               .Fill(kWhite)
                               .Circle(kMiddle, 88)
                               .Fill(Color::Hex(0x22262A))
                               .Icon("sports_score", kMiddle, 120)
                               .Fill(kWhite)
                               .Polygon({{92, 214}, {164, 214}, {128, 252}})
                               .Fill(accent)
                               .ToBitmap();
    return MakeMaterial({.texture = MakeTexture(picture), .surface = Surface::Cutout, .unlit = true});
}

}  // namespace

void AddStartPointer(const Play& play) {
    const Pose start = play.map.raceStart;
    const Ref<Object> pointer =
        Object::Create("Start pointer", {start.position + start.rotation * Vec3{kLaneWidth, kPointerHeight, 0}});
    pointer->Add<Yon>();
    AddBadge(*pointer, {}, 4, StartBadge());
    play.demo->Owner().Add<PlayerSightlines>()->sceneManager = play.demo->sceneManager;
}

}  // namespace content
