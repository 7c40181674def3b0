/*
 * Hangs on a built body the components that colour it, along with the meshes they colour. The
 * appliers and loaders go on the body's root, or on the glow's own object for the neon, and each
 * is handed the renderers or the material it works on and the id of the vehicle. Window and plate
 * texts get a small canvas of their own at each place. LED strips and neon are made through
 * AddGlow, which starts them black and hidden and enters them in the body, so the body must not be
 * treated as complete before AddPaintwork returns.
 */
#include "content/vehicles/paintwork.h"

#include <map>

#include "content/shapes/mesh_builder.h"
#include "content/vehicles/body/finish.h"
#include "content/vehicles/body/shape.h"
#include "content/vehicles/palette.h"
#include "paint/body_paint.h"
#include "paint/car_texts.h"
#include "paint/indexed_colors.h"
#include "paint/older/painters.h"
#include "paint/trim_paint.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace content {
namespace {

// Slots become two parallel lists: entry i of colorMaterials belongs with entry i of
// materialIndices, so both must grow together. The applier is added even when there are no slots.
template <class Applier>
Ref<Applier> AddApplier(const Body& body, const std::vector<MaterialSlot>& slots) {
    const Ref<Applier> applier = body.root->Add<Applier>();
    for (const MaterialSlot& slot : slots) {
        applier->colorMaterials.push_back(slot.renderer);
        applier->materialIndices.push_back(slot.index);
    }
    return applier;
}

void AddAppliers(const VehicleSpec& spec, const Body& body) {
    const auto paint = AddApplier<color_uygula>(body, body.paintSlots);
    paint->carID = spec.id;
    // One pixel of the model's paint is enough for a coat of a single colour.
    paint->factoryCoat = MakeTexture(Bitmap(1, 1, spec.body.paint));
    AddApplier<jant_boya>(body, body.rimSlots)->carID = spec.id;
    AddApplier<cam_boya>(body, body.glassSlots)->ID = spec.id;
    const auto interior = AddApplier<ic_boya>(body, body.interiorLightSlots);
    interior->carID = spec.id;
    interior->Selectedcolor = The<Palette>().interiorLight;
}

/// After the body's applier, whose colour it may replace at the start.
void AddClassicColour(const VehicleSpec& spec, const Body& body) {
    // Without paint slots there is nothing to recolour, so neither component is added.
    if (body.paintSlots.empty()) return;
    const Ref<ColorLoader> loader = body.root->Add<ColorLoader>();
    loader->Colors = The<Palette>().classic;
    loader->mat = body.materials[kPaint];
    loader->CarID = std::to_string(spec.id);
    body.root->Add<Qelbo_UIModificationColor>();
}

/// The brake calipers, which are drawn in the hub of each wheel.
void AddCaliperPaint(const Body& body) {
    body.root->Add<Qelbo_VehicleUpgrade_PaintManager>();
    for (const BodyWheel& wheel : body.wheels) {
        const Ref<Qelbo_VehicleUpgrade_Paint> painter = wheel.object->Add<Qelbo_VehicleUpgrade_Paint>();
        painter->bodyRenderer = wheel.object->Get<MeshRenderer>();
        painter->index = kMatte;
    }
}

Ref<Text> AddLettering(const TextPlace& place, Font font, Color ink) {
    // The canvas is 48 units high at whatever size the place has, and the object's scale brings it
    // back to that size. A place of 0.52 by 0.11 gets a canvas of about 227 by 48 at a scale of
    // 0.0023, which is 0.52 by 0.11 again. One font size thus fills the same share of the height
    // everywhere. The height of a place must not be zero.
    constexpr float kUnitsHigh = 48;
    Object& object = *place.object->AddChild("Lettering");
    const Ref<WorldCanvas> canvas = object.Add<WorldCanvas>();
    canvas->drawDistance = 25;
    canvas->GetRect().SetSize(place.size * (kUnitsHigh / place.size.y));
    object.SetLocalScale(Vec3{place.size.y / kUnitsHigh});
    const Ref<UiRect> rect = AddRect(object, "Text");
    rect->Stretch();
    const Ref<Text> label = rect->Owner().Add<Text>();
    label->font = font;
    label->color = ink;
    return label;
}

template <class Kind>
void AddText(const VehicleSpec& spec, const Body& body, const std::vector<TextPlace>& places, Font font, Color ink) {
    CarText& text = *body.root->Add<Kind>();
    // The stored text is fetched before the labels exist; those are only collected here.
    text.text = text.StoredFor(spec.id);
    for (const TextPlace& place : places)
        if (place.object) text.labels.push_back(AddLettering(place, font, ink));
}

void AddTexts(const VehicleSpec& spec, const Body& body) {
    constexpr Font kPlateFont{40, FontWeight::Bold}, kStickerFont{40, FontWeight::Black, true};
    AddText<Plaka>(spec, body, body.plates, kPlateFont, Color::Hex(0x101114));
    // A window has one place at most, passed as a list of one. Its object may be null, and AddText
    // then skips it.
    AddText<On_Cam_Yazi>(spec, body, {body.frontWindowText}, kStickerFont, kWhite);
    AddText<Arka_Cam_Yazi>(spec, body, {body.rearWindowText}, kStickerFont, kWhite);
}

/// Keeps a glow from being drawn while it gives no light.
class OffWhileDark : public Component {
public:
    Ref<MeshRenderer> glow;

private:
    void LateUpdate() override {
        // Alpha does not count: only red, green and blue decide whether the glow is drawn. This
        // also turns the renderer on again, as AddGlow leaves it disabled.
        const Color color = glow->materials.front()->color;
        glow->SetEnabled(color.r + color.g + color.b > 0);
    }
};

// The caller chooses surface and sides, while colour and lighting are overwritten here. Black with
// OffWhileDark means that the glow stays hidden until something gives its material a colour.
Ref<MeshRenderer> AddGlow(Body& body, const std::string& name, MeshPtr mesh, Material material) {
    const Ref<Object> object = body.root->AddChild(name);
    body.rigid.push_back(object);
    material.color = kBlack;
    material.unlit = true;
    const Ref<MeshRenderer> glow = AddMesh(*object, std::move(mesh), MakeMaterial(material));
    glow->castShadows = glow->simplify = false;
    glow->SetEnabled(false);  // or it would count when the vehicle measures itself
    // The assignment both hands the renderer to the component and yields it as the result.
    return object->Add<OffWhileDark>()->glow = glow;
}

/// A line of light on the skin, between two points of a view.
void DrawStrip(MeshBuilder& m, const BodyShape& shape, Projection view, Vec2 from, Vec2 to) {
    constexpr int kSteps = 8;
    Path path;
    for (int step = 0; step <= kSteps; ++step) {
        // Nine points, both ends included, each probed on the skin so that the strip follows its
        // curve.
        const SkinPoint on = shape.Probe(view, Lerp(from, to, step / float{kSteps}));
        // The tube's radius is 0.011 and its middle is lifted by 0.006, so it is sunk 0.005 into
        // the skin and shows no gap.
        path.push_back(on.position + on.normal * 0.006f);
    }
    m.Tube(path, 0.011f, 5);
}

/// Along the sills, and over both bumpers.
void DrawCarLeds(MeshBuilder& m, const BodyShape& shape) {
    const WheelStyle& wheels = shape.style.wheels;
    // How far from an axle the strip must stop to stay clear of the wheel arch. A radius of 0.33
    // at scale 1 with a gap of 0.04 gives 0.45.
    const auto arch = [&](int axle) { return wheels.radius * wheels.ScaleOf(axle) + wheels.archGap + 0.08f; };
    const float y = shape.style.sill - 0.02f;
    m.Mirrored([&] {
        DrawStrip(m, shape, Projection::Side, {wheels.axles[1] + arch(1), y}, {wheels.axles[0] - arch(0), y});
    });
    for (auto [end, view] : {std::pair{kFrontEnd, Projection::Front}, {kRearEnd, Projection::Rear}}) {
        // Four fifths of the half width, and just above the bumper's upper edge.
        const Vec2 tip{shape.bounds.max.x * 0.8f, shape.Bumper(end).y + shape.Bumper(end).height / 2 + 0.014f};
        DrawStrip(m, shape, view, {-tip.x, tip.y}, tip);
    }
}

// A body without a shape has no skin to probe, and gets two straight bars low down on either side
// of the middle instead.
MeshPtr LedStrips(const BodyShape* shape) {
    MeshBuilder m;
    if (shape)
        DrawCarLeds(m, *shape);
    else
        m.Mirrored([&] { m.Capsule({0.19f, 0.27f, -0.3f}, {0.19f, 0.27f, 0.3f}, 0.012f, 5); });
    return m.Finish();
}

/// Finding the skin under a strip is slow, so bodies of one shape share theirs.
struct LedMeshes : Service {
    // The key owns its shape, so the address of a shape that is gone cannot be taken for that of a
    // new one.
    std::map<std::shared_ptr<const BodyShape>, MeshPtr> byShape;
};

void AddLeds(Body& body) {
    // A reference into the map, so filling it stores the mesh. Null is a key like the others, and
    // bodies without a shape share the straight bars.
    MeshPtr& strips = The<LedMeshes>().byShape[body.shape];
    if (!strips) strips = LedStrips(body.shape.get());
    AddApplier<colorLedler>(body, {{AddGlow(body, "LED strips", strips, {})}});
}

/// A pool of light on the ground, which fades out around the vehicle.
MeshPtr NeonPool(const Bounds& bounds) {
    constexpr float kSpill = 0.85f, kLift = 0.04f;
    constexpr int kCells = 14;
    // Taken from the upper bounds alone and mirrored by sign, so the body should lie evenly about
    // its origin.
    const Vec2 core{bounds.max.x * 0.75f, bounds.max.z * 0.8f};
    const auto spread = [](int cell) { return (2.f * cell - kCells) / kCells; };
    MeshBuilder m;
    for (int row = 0; row <= kCells; ++row) {
        for (int column = 0; column <= kCells; ++column) {
            const Vec2 out{spread(column), spread(row)};
            // The middle row and column stay at 0 and the next ones jump past the core. With a
            // half width of 0.9 the core is 0.675: column 7 lies at 0, column 8 at 0.83 and column
            // 14 at 1.74.
            const Vec2 at = glm::sign(out) * core + out * kSpill * 1.25f;
            // Full at the centre and black from a distance of 1 on, so the corners of the grid are
            // dark.
            m.Tint(kWhite.Shaded(Clamp01(1 - Length(out))));
            const std::uint32_t corner = m.Vertex({at.x, kLift, at.y}, kUp);
            // A cell is closed by its last corner, and the first row and column have none behind
            // them. Rows hold 15 vertices: corner 16 joins 1, 15 and 0.
            if (row == 0 || column == 0) continue;
            m.Face(corner, corner - kCells - 1, corner - 1);
            m.Face(corner - 1, corner - kCells - 1, corner - kCells - 2);
        }
    }
    return m.Finish();
}

void AddNeon(const VehicleSpec& spec, Body& body) {
    const Ref<MeshRenderer> pool =
        AddGlow(body, "Neon", NeonPool(body.bounds), {.surface = Surface::Additive, .twoSided = true});
    pool->Owner().tag = "Neon";
    const Ref<NeonColorLoader> loader = pool->Owner().Add<NeonColorLoader>();
    loader->Colors = The<Palette>().neon;
    // The material that OffWhileDark watches, so a colour set by the loader also makes the pool
    // appear.
    loader->mat = pool->materials.front();
    loader->CarID = std::to_string(spec.id);
}

}  // namespace

void AddPaintwork(const VehicleSpec& spec, Body& body) {
    AddAppliers(spec, body);
    AddClassicColour(spec, body);
    AddCaliperPaint(body);
    AddTexts(spec, body);
    AddLeds(body);
    AddNeon(spec, body);
}

}  // namespace content
