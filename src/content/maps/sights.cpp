#include "content/maps/sights.h"

#include "content/maps/herd.h"
#include "content/maps/props.h"
#include "content/shapes/mesh_builder.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/config.h"
#include "platform/ui/painter.h"
#include "world/props/distance_culling.h"
#include "world/props/siren.h"
#include "world/props/start_lights.h"
#include "world/props/texture_loader.h"
#include "world/props/trailer_follower.h"

namespace content {
namespace {

constexpr float kBeamHeight = 6.2f;
constexpr float kSmallThingsSeenFrom = 110;  ///< metres; cones and barrels are hidden beyond
const Color kSteel = Color::Hex(0x3A4650), kHousing = Color::Hex(0x1E2226);

/// Runs its object to and fro between two points without turning, easing at each end and resting there.
class Shuttle : public Component {
public:
    Vec3 from, to;
    float speed = 3.5f;  ///< m/s at full pace
    float rest = 6;      ///< seconds at each end

private:
    void Update() override {
        const float run = 1.5f * Distance(from, to) / speed;  // a smooth step peaks at 1.5 times its mean pace
        const float t = std::fmod(static_cast<float>(Time().now), 2 * (run + rest));
        const float going = InverseLerp(rest, rest + run, t), coming = InverseLerp(2 * rest + run, 2 * (rest + run), t);
        const auto smooth = [](float x) { return x * x * (3 - 2 * x); };
        Owner().SetPosition(Lerp(from, to, smooth(going) - smooth(coming)));
    }
};

Ref<MeshRenderer> AddProp(Object& parent, const DataNode& catalogue, const std::string& name, Vec3 at, float yaw = 0) {
    const Ref<Object> object = parent.AddChild(name, at, Euler(0, yaw, 0));
    return AddMesh(*object, PropMesh(catalogue[name]), MakeMaterial({.smoothness = 0.25f}));
}

MaterialPtr LampMaterial(Color glow) {
    return MakeMaterial({.color = glow.Shaded(0.3f), .smoothness = 0.8f, .emission = glow.Shaded(4)});
}

TexturePtr Chequers() {
    Painter painter(64, 16, kWhite);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 2; ++y)
            if ((x + y) % 2) painter.Box({x * 8.f, y * 8.f}, Vec2{8}).Fill(kHousing);
    return MakeTexture(painter.ToBitmap(), {.smooth = false});
}

/// A flat picture facing +z, `size` wide and high, with its middle at `center`.
MeshPtr Sheet(Vec3 center, Vec2 size) {
    const Vec3 x{size.x / 2, 0, 0}, y{0, size.y / 2, 0};
    return MeshBuilder().Quad(center + x + y, center - x + y, center - x - y, center + x - y).Finish();
}

void AddStartLights(Object& root, const MapPlan& plan) {
    const Pose start = plan.info.raceStart;
    const float span = 2 * (plan.streets.ways[2 * plan.streets.graph.Nearest(start.position).link].HalfWidth() + 0.7f);
    // Facing the grid, which lies on the start's right.
    Object& gantry = *root.AddChild("Start lights", start.position, start.rotation * Euler(0, 180, 0));
    const Vec3 panel{-kLaneWidth, kBeamHeight - 1.1f, 0.1f};
    MeshBuilder frame;
    frame.Tint(kSteel).Mirrored([&] {
        frame.Cylinder({span / 2, 0, 0}, {span / 2, kBeamHeight + 0.3f, 0}, 0.2f)
            .Box({span / 2, 0.15f, 0}, {0.7f, 0.3f, 0.7f});
    });
    frame.Box({0, kBeamHeight, 0}, {span + 0.6f, 0.55f, 0.45f});
    frame.Tint(kHousing).RoundedBox(panel, {3.3f, 1.6f, 0.5f}, 0.12f);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 2; ++row)
            frame.Box(panel + Vec3{(1 - column) * 1.05f, 0.67f - row * 0.72f, 0.4f}, {0.7f, 0.06f, 0.35f});
    const Ref<YarisTabelasi> lights = gantry.Add<YarisTabelasi>();
    AddMesh(gantry, frame.Finish(), MakeMaterial({.metallic = 0.3f, .smoothness = 0.45f}));
    AddMesh(*gantry.AddChild("Chequers"), Sheet({0, kBeamHeight, 0.23f}, {span + 0.6f, 0.5f}),
            MakeMaterial({.texture = Chequers(), .tiling = {span / 2, 1}}))
        ->castShadows = false;

    const std::array materials{lights->kirmiziMateryal = LampMaterial({1, 0.06f, 0.04f}),
                               lights->sariMateryal = LampMaterial({1, 0.62f, 0.05f}),
                               lights->yesilMateryal = LampMaterial({0.1f, 1, 0.25f})};
    for (int column = 0; column < 3; ++column) {
        MeshBuilder lamps;
        for (int row = 0; row < 2; ++row) {
            const Vec3 middle = panel + Vec3{(1 - column) * 1.05f, 0.36f - row * 0.72f, 0.24f};
            lamps.Cylinder(middle, middle + kForward * 0.05f, 0.28f, 20);
        }
        AddMesh(*gantry.AddChild("Lamps"), lamps.Finish(), materials[column])->castShadows = false;
    }
}

/// A bar of two lamps that a `Siren` flashes, on a short mast on top of a barrier.
void AddFlasher(Object& parent, Vec3 at) {
    constexpr float kMast = 0.45f;
    Object& bar = *parent.AddChild("Flasher", at);
    MeshBuilder base;
    base.Tint(kSteel).Cylinder({}, {0, kMast, 0}, 0.04f, 6);
    base.Tint(kHousing).RoundedBox({0, kMast + 0.06f, 0}, {1.4f, 0.12f, 0.34f}, 0.03f);
    AddMesh(bar, base.Finish(), MakeMaterial({.smoothness = 0.4f}));
    std::array<Ref<MeshRenderer>, 2> lenses;
    for (int i = 0; i < 2; ++i) {
        const Color tint = i == 0 ? Color{0.1f, 0.3f, 1} : Color{1, 0.08f, 0.05f};
        const MeshPtr lens =
            MeshBuilder().RoundedBox({i == 0 ? 0.34f : -0.34f, kMast + 0.26f, 0}, {0.62f, 0.28f, 0.3f}, 0.1f).Finish();
        lenses[i] =
            AddMesh(*bar.AddChild("Lens"), lens, MakeMaterial({.color = tint.Shaded(0.45f), .smoothness = 0.9f}));
        lenses[i]->castShadows = false;
    }
    Siren& siren = *bar.Add<Siren>();
    siren.hdrColorBlue = Color{0.1f, 0.3f, 1}.Shaded(8);
    siren.hdrColorRed = Color{1, 0.08f, 0.05f}.Shaded(8);
    siren.onDuration = siren.offDuration = 0.45f;
    siren.updateRate = 0;
    siren.materyalMesh = lenses;
}

/// Something small that a car can knock over.
void AddLoose(Object& parent, const DataNode& catalogue, const std::string& name, Vec3 at, Vec3 size, float mass) {
    const Ref<MeshRenderer> renderer = AddProp(parent, catalogue, name, at, at.x * 37);
    renderer->Owner().Add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
    renderer->Owner().Add<Rigidbody>()->mass = mass;
}

/// A patch of paving being mended, fenced off, with a flasher on the front barrier.
void AddRoadworks(Object& root, const MapPlan& plan, const DataNode& entry, const DataNode& catalogue) {
    Object& works = *root.AddChild("Roadworks", plan.OnPavement(entry["at"]), Euler(0, entry["yaw"].FloatOr(0), 0));
    AddMesh(*works.AddChild("Pit"),
            MeshBuilder().Tint(Color::Hex(0x6A5440)).Box({0, 0.02f, 0}, {4.4f, 0.06f, 2.6f}).Finish(), MakeMaterial());
    const std::array<Pose, 6> barriers{{{{-1.05f, 0, 1.6f}},
                                        {{1.05f, 0, 1.6f}},
                                        {{-1.05f, 0, -1.6f}, Euler(0, 180, 0)},
                                        {{1.05f, 0, -1.6f}, Euler(0, 180, 0)},
                                        {{2.6f, 0, 0}, Euler(0, 90, 0)},
                                        {{-2.6f, 0, 0}, Euler(0, -90, 0)}}};
    for (const Pose& place : barriers) {
        const Ref<MeshRenderer> barrier = AddProp(works, catalogue, "works_barrier", place.position);
        barrier->Owner().SetLocalRotation(place.rotation);
        barrier->Owner().Add<BoxCollider>(Vec3{2, 1.1f, 0.3f}, Vec3{0, 0.55f, 0});
    }
    AddFlasher(works, {-1.05f, 1.0f, 1.6f});

    Object& loose = *works.AddChild("Loose things");
    for (int i = 0; i < 5; ++i) AddLoose(loose, catalogue, "cone", {-3.2f + i * 1.6f, 0, 3.1f}, {0.4f, 0.72f, 0.4f}, 3);
    for (float x : {-3.3f, 3.3f}) AddLoose(loose, catalogue, "barrel", {x, 0, 1.9f}, {0.6f, 0.9f, 0.6f}, 25);
    AddProp(loose, catalogue, "sand_pile", {4.8f, 0, -0.6f}, 20);
    AddProp(loose, catalogue, "compressor", {-4.9f, 0, -1.2f}, 80)
        ->Owner()
        .Add<BoxCollider>(Vec3{1.5f, 1.2f, 0.9f}, Vec3{0, 0.6f, 0});

    ObjeMesafe& culling = *works.Add<ObjeMesafe>();
    culling.maxDistance = kSmallThingsSeenFrom;
    for (Object* child : loose.Children()) culling.objects.push_back(child);
}

TexturePtr DefaultPoster() {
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
    return MakeTexture(poster.ToBitmap(), {.repeat = false});
}

/// A hoarding whose picture can be replaced by one from the web address in the settings.
void AddBillboard(Object& root, const MapPlan& plan, const DataNode& entry, const DataNode& catalogue) {
    Object& board = *root.AddChild("Billboard", plan.OnPavement(entry["at"]), Euler(0, entry["yaw"].FloatOr(0), 0));
    AddMesh(board, PropMesh(catalogue["billboard"]), MakeMaterial({.metallic = 0.2f, .smoothness = 0.35f}));
    for (float x : {-2.6f, 2.6f}) board.AddChild("Post", {x, 0, -0.3f})->Add<CapsuleCollider>(0.25f, 8);
    const Ref<MeshRenderer> picture = AddMesh(*board.AddChild("Picture"), Sheet({0, 6.6f, -0.03f}, {8.8f, 4.3f}),
                                              MakeMaterial({.texture = DefaultPoster(), .smoothness = 0.3f}));
    picture->castShadows = false;
    TextureLoader& loader = *board.Add<TextureLoader>();
    loader.textureURL = Config()["web"]["billboard_picture"].StringOr("");
    loader.targetRenderer = picture;
}

MeshPtr Track(float length) {
    MeshBuilder track;
    track.Tint(Color::Hex(0x8A6A48));
    for (float z = 0.3f; z < length; z += 0.75f) track.Box({0, 0.05f, z}, {1.9f, 0.1f, 0.26f});
    track.Tint(Color::Hex(0x9AA2AA));
    for (float x : {-0.7f, 0.7f}) track.Box({x, 0.16f, length / 2}, {0.1f, 0.12f, length});
    track.Tint(Color::Hex(0xD8402C));
    for (float z : {0.f, length}) track.Box({0, 0.5f, z}, {2.0f, 0.5f, 0.3f});
    return track.Finish();
}

/// A little engine that runs to and fro on a straight track, pulling its carriages one way and pushing them back.
void AddParkRailway(Object& root, const MapPlan& plan, const DataNode& entry, const DataNode& catalogue) {
    const Vec3 from = plan.OnPavement(entry["from"]), to = plan.OnPavement(entry["to"]);
    const Quat heading = LookRotation(to - from);
    const int carriages = entry["carriages"].IntOr(2);
    constexpr float kEngine = 3.8f, kCarriage = 3.4f, kGap = 1.3f;  // metres
    const float train = kEngine + carriages * (kCarriage + kGap);
    Object& railway = *root.AddChild("Park railway", from, heading);
    AddMesh(railway, Track(Distance(from, to)), MakeMaterial({.smoothness = 0.3f}));

    const Vec3 onRails = kUp * 0.18f;
    const Vec3 first = from + onRails + heading * Vec3{0, 0, train - kEngine / 2 + 0.4f};
    const Vec3 last = to + onRails - heading * Vec3{0, 0, kEngine / 2 + 0.4f};
    const Ref<MeshRenderer> engine = AddProp(root, catalogue, "park_engine", first);
    engine->Owner().SetRotation(heading);
    Shuttle& shuttle = *engine->Owner().Add<Shuttle>();
    shuttle.from = first;
    shuttle.to = last;
    Ref<Object> ahead = &engine->Owner();
    float back = kEngine / 2;
    for (int i = 0; i < carriages; ++i) {
        const Ref<Object> hitch = ahead->AddChild("Hitch", {0, 0, -back});
        const Ref<MeshRenderer> carriage =
            AddProp(root, catalogue, "park_carriage",
                    first - heading * Vec3{0, 0, kEngine / 2 + kGap + kCarriage / 2 + i * (kCarriage + kGap)});
        carriage->Owner().SetRotation(heading);
        TrailerFollower& follower = *carriage->Owner().Add<TrailerFollower>();
        follower.truck = ahead;
        follower.pivotPoint = hitch;
        follower.followSpeed = 8;
        ahead = &carriage->Owner();
        back = kCarriage / 2;
    }
}

}  // namespace

void AddSights(Object& root, const MapPlan& plan) {
    AddStartLights(root, plan);
    const DataNode sights = plan.file["sights"];
    if (!sights) return;
    const DataNode catalogue = DataNode::Load("maps/props.toml");
    for (const DataNode& entry : sights["roadworks"].Items()) AddRoadworks(root, plan, entry, catalogue);
    for (const DataNode& entry : sights["billboards"].Items()) AddBillboard(root, plan, entry, catalogue);
    for (const DataNode& entry : sights["railways"].Items()) AddParkRailway(root, plan, entry, catalogue);
    for (const DataNode& entry : sights["herds"].Items()) AddHerd(root, plan, entry);
}

}  // namespace content
