/*
 * Puts a trigger box with a turning parcel at each of the map's gift places. The parcel's mesh and
 * material are made once and shared, while each box has its own trigger and its own HediyeKutu
 * component. The boxes all point to one hidden note on the HUD and to the same wallet.
 */
#include "content/maps/maps.h"
#include "content/play/play.h"
#include "content/shapes/mesh_builder.h"
#include "content/shell/reward_screens.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "shell/rewards.h"

namespace content {
namespace {

using namespace theme;

/// Turns and bobs, to catch the eye.
class Hover : public Component {
    // The pose is worked out afresh from the time since the scene loaded, so nothing adds up and
    // the boxes move in step. The height swings between 1.05 and 1.35, and one turn takes about 5
    // seconds.
    void Update() override {
        const float time = static_cast<float>(Time().now - Time().sceneLoadedAt);
        Owner().SetLocalPose({kUp * (1.2f + 0.15f * std::sin(2 * time)), Euler(8, 70 * time, 0)});
    }
};

MeshPtr Parcel() {
    MeshBuilder m;
    m.Tint(Color::Hex(0xE8384F)).RoundedBox({}, {1.1f, 1, 1.1f}, 0.04f);
    m.RoundedBox(kUp * 0.45f, {1.22f, 0.24f, 1.22f}, 0.04f).Tint(kAccent);
    m.Around(kUp, 2, [&] { m.Torus({0.24f, 0.72f, 0}, kForward, 0.18f, 0.06f, 14, 6); });
    for (const float yaw : {0.f, 90.f})
        m.Box({}, {1.12f, 1.02f, 0.22f}, Euler(0, yaw, 0)).Box(kUp * 0.45f, {1.24f, 0.26f, 0.22f}, Euler(0, yaw, 0));
    return m.Finish();
}

}  // namespace

void AddGiftBoxes(const Play& play) {
    const Chip note = AddChip(play.hud, "", "redeem");
    note.root.Height(64).At(kCenter, {0, 130}).Hidden();
    note.label.Height(48).Named("yaziUyari")->font = kTitle;
    const MeshPtr parcel = Parcel();
    const MaterialPtr paper = MakeMaterial({});
    for (int number = 0; const Vec3& place : play.map.gifts) {
        Object& object = *Object::Create("Gift box", {place});
        object.Add<BoxCollider>(Vec3{2.4f}, kUp * 1.2f)->isTrigger = true;
        AddMesh(*object.AddChild("Parcel"), parcel, paper)->Owner().Add<Hover>();
        object.SetLayer(Layer::Zone);

        HediyeKutu& box = *object.Add<HediyeKutu>();
        box.kutuSirasi = ++number;
        // The ID joins what follows the last '/' of the map's address to the box's place in the
        // list: "maps/town" gives Hediye_town_1, Hediye_town_2. Reordering a map's gifts therefore
        // changes which box has which ID.
        box.kutuID = fmt::format("Hediye_{}_{}", play.map.address.substr(play.map.address.rfind('/') + 1), number);
        box.t_Money = play.wallet;
        box.bildimrObje = note.root;
        box.yaziUyari = note.label;
    }
}

}  // namespace content
