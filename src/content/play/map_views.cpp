/*
 * Makes two orthographic cameras that draw the map layer: a small one that renders into a round
 * HUD button, and a large one that draws to the screen while it is open. One miniMap on the small
 * camera's object is given both, and its buyukAcildi flag records whether the large map is open.
 * The small map's button, Garage and the close button go through one lambda, which keeps that
 * flag, the large camera, its page and the other canvases in step.
 */
#include "world/cameras/map_views.h"

#include "content/maps/maps.h"
#include "content/play/play.h"
#include "content/play/sticks.h"
#include "content/screens/buttons.h"
#include "content/shapes/mesh_builder.h"
#include "platform/kits/solvar_scene_manager.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "world/cameras/joysticks.h"
#include "world/hud/screen_helpers.h"
#include "world/play/play_scene.h"

namespace content {
namespace {

using namespace theme;

constexpr float kSmallSize = 156, kCameraHeight = 200;

Ref<Camera> AddMapCamera(std::string name, float halfHeight) {
    const Ref<Camera> camera = Object::Create(std::move(name))->Add<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = halfHeight;
    // Twice the height of 200 gives 400, so that ground up to 200 below the level the height is
    // counted from is still drawn.
    camera->farClip = 2 * kCameraHeight;
    camera->layers = {Layer::MapOnly};
    camera->backdrop = Backdrop::SolidColor;
    camera->backgroundColor = Color::Hex(0x1F74C0);
    return camera;
}

/// The player's arrow rides below the small map's camera, which looks down with the heading up.
void AddArrow(Object& rig) {
    Object& arrow = *rig.AddChild("Player's arrow", kForward * 20.f);
    arrow.SetLayer(Layer::MapOnly);
    const Outline shape{{0, 16}, {11, -12}, {0, -6}, {-11, -12}};
    MeshBuilder m;
    // The camera looks along forward, so lower depths are nearer to it: the kDanger shape from -1
    // to 0 covers the white one from 0 to 1 and, being inset by 2, leaves a white rim.
    m.Tint(kWhite).Extrude(shape, 0, 1).Tint(kDanger).Extrude(Inset(shape, 2), -1, 0);
    AddMesh(arrow, m.Finish(), MakeMaterial({.unlit = true}))->simplify = false;
}

View<Button> AddSmallMap(View<> hud, Camera& camera) {
    const View<Button> frame = AddView<Button>(hud, "Map", Vec2{kSmallSize}).Dock(kTopLeft);
    AddFace(frame, kPanel, kFullyRound);
    const View<Mask> window = AddView<Mask>(frame, "Window", {}).Cover(Edges::All(5));
    window->round = true;
    AddView<RawImage>(window, "Picture", {}).Cover()->texture = camera.target =
        std::make_shared<RenderTexture>(224, 224);
    return frame;
}

}  // namespace

void AddMapViews(const Play& play) {
    // The size is half the height of the view: a map 1000 deep gives 360, so 720 of it, or 72%, is
    // seen at once.
    const Ref<Camera> small = AddMapCamera("Small map", 120),
                      large = AddMapCamera("Large map", play.map.bounds.Size().z * 0.36f);
    const Ref<miniMap> map = small->Owner().Add<miniMap>();
    map->sceneManager = play.demo->sceneManager;
    map->heightOffset = kCameraHeight;
    map->miniMapCamera = &large->Owner();
    map->moveSpeed = 700;
    AddArrow(small->Owner());
    large->depth = 3;
    large->SetEnabled(false);

    const View<> page = AddCanvas("Large map controls", 2).Hidden();
    const auto stick = AddView<joy>(page, "joystick", {}).Dock(kBottomLeft);
    AddIcon(DressStick(stick, Vec2{200}), "open_with", 36, kOnAccent);
    stick.Owner().Add<KeepImagePosition>();
    map->joystick = stick;

    // The large map opens over the player with north up. The screens behind are faded out, not switched off, so that
    // the car can still be stopped.
    const auto open = [=, page = Ref<Object>(page)](bool opened) {
        large->Owner().SetPose({small->Owner().Position(), Euler(90, 0, 0)});
        large->SetEnabled(map->buyukAcildi = opened);
        page->SetActive(opened);
        // Searched anew at each call, with inactive canvases included, so that those added since
        // or hidden at the moment are faded and restored as well.
        for (const Ref<Canvas>& canvas : FindComponents<Canvas>(Inactive::Include)) {
            if (&canvas->Owner() == page.Get()) continue;
            const Ref<CanvasGroup> group = canvas->Owner().GetOrAdd<CanvasGroup>();
            group->opacity = group->admitsPointer = !opened;
        }
    };
    WithHotkey(AddSmallMap(play.hud, *small), Key::M).OnClick([=] { open(!map->buyukAcildi); });
    // The map is closed first, which gives the other canvases their opacity back before the way
    // home begins.
    AddButton(page, "Garage", "home").Dock(kBottomRight).Named("Home").OnClick([=, home = WayHome(play)] {
        open(false);
        home();
    });
    AddIconButton(page, "close", Look::Primary).Dock(kTopRight).Named("CloseMap").OnClick([=] { open(false); });
}

}  // namespace content
