/*
 * Adds the sights of a world that are live objects rather than merged scenery. `AddSights` reads
 * the description's lists and hands each entry to its builder; roadworks and billboards are made
 * here, from catalogue props with colliders and components added. Each builder puts its parts
 * under one object at the entry's place, so the offsets below are local to it, with the front
 * towards positive z in the roadworks.
 */
#include "content/maps/sights.h"

#include "content/maps/props.h"
#include "content/shapes/mesh_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/config.h"
#include "platform/ui/painter.h"
#include "vehicle/body_movers.h"
#include "world/props/distance_culling.h"
#include "world/props/siren.h"
#include "world/props/texture_loader.h"

namespace content {
namespace {

constexpr float kSmallThingsSeenFrom = 110;  ///< metres; cones and barrels are hidden beyond

/// A bar of two lamps that a `Siren` flashes, on a short mast on top of a barrier.
void AddFlasher(Object& parent, Vec3 at) {
    constexpr float kMast = 0.45f;
    Object& bar = *parent.AddChild("Flasher", at);
    MeshBuilder base;
    // The parts are stacked from the foot of the mast: the housing spans 0.45 to 0.57 m, and the
    // lenses stand on it from there.
    base.Tint(kMastGrey).Cylinder({}, {0, kMast, 0}, 0.04f, 6);
    base.Tint(kLampHousing).RoundedBox({0, kMast + 0.06f, 0}, {1.4f, 0.12f, 0.34f}, 0.03f);
    AddMesh(bar, base.Finish(), MakeMaterial({.smoothness = 0.4f}));
    std::array<Ref<MeshRenderer>, 2> lenses;
    // Lens 0 is the blue one, on the side of positive x, and lens 1 the red. Each has its own
    // object and material, so that one can light up while the other is dark.
    for (int i = 0; i < 2; ++i) {
        const Color tint = i == 0 ? Color{0.1f, 0.3f, 1} : Color{1, 0.08f, 0.05f};
        const MeshPtr lens =
            MeshBuilder().RoundedBox({i == 0 ? 0.34f : -0.34f, kMast + 0.26f, 0}, {0.62f, 0.28f, 0.3f}, 0.1f).Finish();
        lenses[i] =
            AddMesh(*bar.AddChild("Lens"), lens, MakeMaterial({.color = tint.Shaded(0.45f), .smoothness = 0.9f}));
        lenses[i]->castShadows = false;
    }
    // The lenses must exist by now, as the siren is given their renderers. On and off last 0.45 s
    // each, so a full flash takes 0.9 s.
    Siren& siren = *bar.Add<Siren>();
    siren.hdrColorBlue = Color{0.1f, 0.3f, 1}.Shaded(8);
    siren.hdrColorRed = Color{1, 0.08f, 0.05f}.Shaded(8);
    siren.onDuration = siren.offDuration = 0.45f;
    siren.updateRate = 0;
    siren.materyalMesh = lenses;
}

/// Something small that a car can knock over. Its weight sits `weightHeight` of the way up, low for a cone's rubber
/// foot or a barrel's ballast, so that a glancing knock rocks it and it stands again.
void AddLoose(Object& parent, const DataNode& catalogue, const std::string& name, Vec3 at, Vec3 size, float mass,
              float weightHeight) {
    // The angle comes from the place, so neighbouring cones are turned differently yet look the
    // same on every build.
    const Ref<MeshRenderer> renderer = AddProp(parent, catalogue, name, at, at.x * 37);
    // The box is raised by half its height, so that it rests on the prop's foot instead of being
    // sunk halfway into the ground.
    renderer->Owner().Add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
    renderer->Owner().Add<Rigidbody>()->mass = mass;
    // For a cone 0.72 m tall at 0.15 this is 0.108 m above the ground, and for a barrel of 0.9 m
    // at 0.3 it is 0.27 m.
    renderer->Owner().Add<Torvik::SetCOMRB>()->ComPos = kUp * (size.y * weightHeight);
}

/// A patch of paving being mended, fenced off, with a flasher on the front barrier.
void AddRoadworks(Object& root, const MapPlan& plan, const DataNode& entry, const DataNode& catalogue) {
    Object& works = *root.AddChild("Roadworks", plan.OnPavement(entry["at"]), Euler(0, entry["yaw"].FloatOr(0), 0));
    AddMesh(*works.AddChild("Pit"),
            MeshBuilder().Tint(Color::Hex(0x6A5440)).Box({0, 0.02f, 0}, {4.4f, 0.06f, 2.6f}).Finish(), MakeMaterial());
    // Two barriers in front, two behind and one at each end. They are 2 m wide and stand 2.1 m
    // apart, which leaves a gap of 0.1 m between a pair.
    const std::array<Pose, 6> barriers{{{{-1.05f, 0, 1.6f}},
                                        {{1.05f, 0, 1.6f}},
                                        {{-1.05f, 0, -1.6f}, Euler(0, 180, 0)},
                                        {{1.05f, 0, -1.6f}, Euler(0, 180, 0)},
                                        {{2.6f, 0, 0}, Euler(0, 90, 0)},
                                        {{-2.6f, 0, 0}, Euler(0, -90, 0)}}};
    for (const Pose& place : barriers) {
        const Ref<MeshRenderer> barrier = AddProp(works, catalogue, "works_barrier", place.position);
        barrier->Owner().SetLocalRotation(place.rotation);
        // A collider without a rigidbody: the fence stands firm when hit, unlike the cones and
        // barrels.
        barrier->Owner().Add<BoxCollider>(Vec3{2, 1.1f, 0.3f}, Vec3{0, 0.55f, 0});
    }
    // Same x and z as the first barrier, so the two must be moved together.
    AddFlasher(works, {-1.05f, 1.0f, 1.6f});

    // A parent of their own, so that the culling below can pick up these and nothing else. The
    // barriers, the pit and the flasher are not in its list.
    Object& loose = *works.AddChild("Loose things");
    for (int i = 0; i < 5; ++i)
        AddLoose(loose, catalogue, "cone", {-3.2f + i * 1.6f, 0, 3.1f}, {0.4f, 0.72f, 0.4f}, 3, 0.15f);
    for (float x : {-3.3f, 3.3f}) AddLoose(loose, catalogue, "barrel", {x, 0, 1.9f}, {0.6f, 0.9f, 0.6f}, 25, 0.3f);
    AddProp(loose, catalogue, "sand_pile", {4.8f, 0, -0.6f}, 20);
    AddProp(loose, catalogue, "compressor", {-4.9f, 0, -1.2f}, 80)
        ->Owner()
        .Add<BoxCollider>(Vec3{1.5f, 1.2f, 0.9f}, Vec3{0, 0.6f, 0});

    // The list is filled from the children as they are now, so anything loose has to be added
    // before this point.
    ObjeMesafe& culling = *works.Add<ObjeMesafe>();
    culling.maxDistance = kSmallThingsSeenFrom;
    for (Object* child : loose.Children()) culling.objects.push_back(child);
}

TexturePtr DefaultPoster() {
    // About the same proportions as the 8.8 by 4.3 m sheet it hangs on, 2.05 to 1, so the circle
    // stays round.
    constexpr int kWidth = 1024, kHeight = 500;
    Painter poster(kWidth, kHeight);
    poster.Box({}, Vec2{kWidth, kHeight})
        .Fill(Brush::Linear({0, 0}, Vec2{kWidth, kHeight},
                            {Color::Hex(0xFF7A3C), Color::Hex(0xE8365C), Color::Hex(0x6A3CC8)}));
    poster.Circle({780, 250}, 200).Fill(Color::Hex(0xFFD84A, 0.9f));
    poster.Icon("directions_car", {780, 262}, 300).Fill(Color::Hex(0x2A1C3C));
    poster.Write("MODİFİYE", {330, 170}, {96, FontWeight::Black, true}, kWhite);
    poster.Write("FESTİVALİ", {330, 275}, {96, FontWeight::Black, true}, Color::Hex(0xFFD84A));
    poster.Write("Cumartesi · Liman meydanı", {330, 380}, {38, FontWeight::Bold}, kWhite);
    // Without repeating, the colours of one edge do not bleed into the opposite one.
    return MakeTexture(poster.ToBitmap(), {.repeat = false});
}

/// A hoarding whose picture can be replaced by one from the web address in the settings.
void AddBillboard(Object& root, const MapPlan& plan, const DataNode& entry, const DataNode& catalogue) {
    Object& board = *root.AddChild("Billboard", plan.OnPavement(entry["at"]), Euler(0, entry["yaw"].FloatOr(0), 0));
    AddMesh(board, PropMesh(catalogue["billboard"]), MakeMaterial({.metallic = 0.2f, .smoothness = 0.35f}));
    // Colliders alone, as the billboard's own mesh shows the posts.
    for (float x : {-2.6f, 2.6f}) board.AddChild("Post", {x, 0, -0.3f})->Add<CapsuleCollider>(0.25f, 8);
    // The picture is a separate object with its own material, so that the loader can change it and
    // leave the frame as it is. The poster is painted for each board and shows until then.
    const Ref<MeshRenderer> picture = AddMesh(*board.AddChild("Picture"), Sheet({0, 6.6f, -0.03f}, {8.8f, 4.3f}),
                                              MakeMaterial({.texture = DefaultPoster(), .smoothness = 0.3f}));
    picture->castShadows = false;
    TextureLoader& loader = *board.Add<TextureLoader>();
    loader.textureURL = Config()["web"]["billboard_picture"].StringOr("");
    loader.targetRenderer = picture;
}

}  // namespace

void AddSights(Object& root, const Site& site) {
    const MapPlan& plan = site.plan;
    // Comes before the test for `sights`, so a world that lists none still gets its start lights.
    AddStartLights(root, plan);
    const DataNode sights = plan.file["sights"];
    if (!sights) return;
    // Loaded once and shared by all the entries, and not at all for a world without sights.
    const DataNode catalogue = DataNode::Load("maps/props.toml");
    for (const DataNode& entry : sights["roadworks"].Items()) AddRoadworks(root, plan, entry, catalogue);
    for (const DataNode& entry : sights["billboards"].Items()) AddBillboard(root, plan, entry, catalogue);
    for (const DataNode& entry : sights["railways"].Items()) AddParkRailway(root, plan, entry, catalogue);
    for (const DataNode& entry : sights["herds"].Items()) AddHerd(root, site, entry);
}

}  // namespace content
