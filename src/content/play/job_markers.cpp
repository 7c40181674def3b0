/*
 * Makes the things a job needs to call the player to a place: a ring of light with a trigger
 * inside it, a sign overhead, a pin for the maps and a hidden panel for the text. The sign and the
 * pin share one painted picture and hang below one child, so a job can switch them off together
 * while the trigger and the ring are handled separately. The caller receives all four parts and
 * decides when they show.
 */
#include "content/play/job_markers.h"

#include "content/shapes/mesh_builder.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/painter.h"
#include "world/hud/screen_helpers.h"

namespace content {
namespace {

MeshPtr RingOfLight(float radius, Color color) {
    MeshBuilder m;
    // A flat band 0.4 wide lies just above the ground, and a wall rises from its outer edge to
    // 1.1.
    m.Lathe({{radius - 0.4f, 0.05f}, {radius, 0.05f}}, 40).Lathe({{radius, 0.05f}, {radius, 1.1f}}, 40);
    const MeshPtr mesh = m.Finish();
    // Only the wall's top edge is above 1 and gets no opacity, so the light fades upward from
    // 0.55. A wall lower than 1 would no longer fade.
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i)
        mesh->colors[i] = color.WithAlpha(mesh->vertices[i].y < 1 ? 0.55f : 0);
    return mesh;
}

}  // namespace

Ref<Object> AddBadge(Object& parent, Pose pose, float size, MaterialPtr material) {
    const Ref<Object> badge = parent.AddChild("Badge", pose.position, pose.rotation);
    const float half = size / 2;
    AddMesh(*badge, MeshBuilder().Quad({half, half, 0}, {-half, half, 0}, {-half, -half, 0}, {half, -half, 0}).Finish(),
            material)
        ->castShadows = false;
    return badge;
}

JobMarker AddJobMarker(std::string name, Vec3 place, float radius, Color color, std::string_view icon) {
    const Ref<Object> root = Object::Create(std::move(name), {place});
    // The box is 4 high and raised by 2, so it stands on the ground. A radius of 4.5 gives sides
    // of 8.1: they lie inside the ring, while the corners reach a little beyond it.
    const Ref<Collider> zone = root->Add<BoxCollider>(Vec3{1.8f * radius, 4, 1.8f * radius}, kUp * 2.f);
    zone->isTrigger = true;
    const Ref<MeshRenderer> glow = AddMesh(*root, RingOfLight(radius, color),
                                           MakeMaterial({.surface = Surface::Faded, .unlit = true, .twoSided = true}));
    glow->simplify = false;

    constexpr Vec2 kMiddle{64};
    // The coloured disc is 8 pixels smaller in radius than the white one below it, which leaves a
    // white rim.
    const Bitmap picture = Painter(128, 128)
                               .Circle(kMiddle, 62)
                               .Fill(kWhite)
                               .Circle(kMiddle, 54)
                               .Fill(color)
                               .Icon(icon, kMiddle, 76)
                               .Fill(theme::kOnAccent)
                               .ToBitmap();
    const MaterialPtr material =
        MakeMaterial({.texture = MakeTexture(picture), .surface = Surface::Cutout, .unlit = true});
    const Ref<Object> decorations = root->AddChild("Decorations");
    AddBadge(*decorations, {kUp * 5.f}, 2.2f, material)->Add<YaziyiCevir>();
    // The pin lies flat, its face turned up, because a map looks down on it. Its own layer keeps
    // this huge badge out of the ordinary view.
    AddBadge(*decorations, {kUp * 60.f, LookRotation(kUp, kForward)}, 44, material)->SetLayer(Layer::MapOnly);
    root->SetLayer(Layer::Zone);
    return {root, zone, glow, decorations};
}

View<> AddJobPanel(View<> hud, std::string_view name, std::string_view title) {
    const View<> panel = AddPanel(hud, name, 440).At(kTopCenter, {0, -theme::kMargin - 64}).Hidden();
    AddLabel(panel, title, {26, FontWeight::Black, true}, theme::kAccent);
    return panel;
}

}  // namespace content
