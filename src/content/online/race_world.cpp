/*
 * Makes the scene objects behind the two online races: a finish line with its trigger, chequers
 * and arch, an object for the ready-up race, and the zone tied to the race button. Each maker adds
 * the components and fills some of their fields, and AddOnlineRace sets others afterwards. The
 * finish line's trigger and visuals start switched off.
 */
#include "content/online/race_world.h"

#include "content/shapes/mesh_builder.h"
#include "online/race/online_race.h"
#include "online/race/ready_race.h"
#include "platform/net/network_view.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace content {
namespace {

// The scene views of the two races.
constexpr int kChallengeView = 3;
constexpr int kReadyUpView = 4;
constexpr float kSquare = 0.6f;  ///< metres, of the line's chequers
constexpr float kArchHeight = 5.5f;

MeshPtr Chequers(float width) {
    MeshBuilder mesh;
    // Only whole squares are laid: a width of 14 gives 23 columns, or 13.8 metres, centred with
    // 0.1 to spare at each end.
    const int columns = static_cast<int>(width / kSquare);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < 2; ++row)
            mesh.Tint((column + row) % 2 ? kBlack : kWhite)
                .Box({(column - columns / 2.f + 0.5f) * kSquare, 0.01f, (row - 0.5f) * kSquare},
                     {kSquare, 0.02f, kSquare});
    return mesh.Finish();
}

MeshPtr Arch(float width) {
    MeshBuilder mesh;
    mesh.Tint(Color::Hex(0x2b3240));
    mesh.Mirrored([&] { mesh.Cylinder({width / 2 + 0.4f, 0, 0}, {width / 2 + 0.4f, kArchHeight, 0}, 0.22f); });
    mesh.Tint(Color::Hex(0xffb52e)).RoundedBox({0, kArchHeight - 0.3f, 0}, {width + 1.6f, 1, 0.3f}, 0.08f);
    return mesh.Finish();
}

}  // namespace

OnlineRace& AddFinishLine(Pose pose, float width) {
    Object& line = *Object::Create("Finish line", pose);
    line.Add<NetworkView>()->SetSceneViewId(kChallengeView);
    const Ref<BoxCollider> trigger = line.Add<BoxCollider>(Vec3{width, 3, 1.5f}, Vec3{0, 1.5f, 0});
    trigger->isTrigger = true;
    trigger->SetEnabled(false);
    OnlineRace& race = *line.Add<OnlineRace>();
    race.finishRender = AddMesh(line, Chequers(width), MakeMaterial({.smoothness = 0.3f, .depthBias = 1}));
    // Hides the renderer and not the object, which also carries the race and its network view. The
    // arch is a child, so it can be switched off whole.
    race.finishRender->SetEnabled(false);
    race.yariObjeler = line.AddChild("Race objects");
    AddMesh(*race.yariObjeler, Arch(width), MakeMaterial({.smoothness = 0.5f, .emission = Color::Hex(0x331f00)}));
    race.yariObjeler->SetActive(false);
    return race;
}

OnlineRace2& AddReadyUp(std::vector<Pose> startPositions) {
    Object& grid = *Object::Create("Starting grid");
    grid.Add<NetworkView>()->SetSceneViewId(kReadyUpView);
    OnlineRace2& readyUp = *grid.Add<OnlineRace2>();
    readyUp.startPositions = std::move(startPositions);
    return readyUp;
}

void AddRaceZone(Pose pose, Vec3 size, Ref<Object> button, Ref<Solvar_SceneManager> sceneManager) {
    Object& zone = *Object::Create("Race zone", pose);
    // Raising the box by half its height stands it on the pose: a height of 4 spans 0 to 4.
    zone.Add<BoxCollider>(size, Vec3{0, size.y / 2, 0})->isTrigger = true;
    ButonKontrol& control = *zone.Add<ButonKontrol>();
    control.yarisButonu = button;
    control.sceneManager = sceneManager;
}

}  // namespace content
