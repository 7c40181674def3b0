/*
 * Adds what a player uses on a vehicle besides driving it, and gathers most of it in one
 * CarModificationSync on the root. AddExtras runs the whole: it links the walking figure held by
 * Car_Player, then gives every vehicle a name panel, a map icon and emojis. A vehicle without a
 * body shape stops there; the others go on to doors, ornament and cabin screen, and to a speed
 * display, taxi sign or cargoes as their spec asks. The helpers either return what they build for
 * AddExtras to store or write it into the sync themselves.
 */
#include "content/vehicles/extras.h"

#include "content/figures/emojis.h"
#include "content/screens/fields.h"
#include "content/screens/panels.h"
#include "content/shapes/mesh_builder.h"
#include "content/vehicles/body/shape.h"
#include "content/vehicles/cargo.h"
#include "content/vehicles/kit_damage.h"
#include "online/sync/modification_sync.h"
#include "online/sync/vehicle_network.h"
#include "platform/anim/animator.h"
#include "platform/anim/graph.h"
#include "platform/kits/solvar_car_controller.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/painter.h"
#include "world/driver/car_player.h"
#include "world/driver/walker.h"
#include "world/driver/walker_input.h"
#include "world/hud/driving_hud.h"
#include "world/hud/screen_helpers.h"
#include "world/props/cabin_effects.h"

namespace content {
namespace {

// Each panel gets an Animator with a graph of its own, in which a named parameter switches between
// the panel as built and a still pose at its opened rotation. A body without that panel gives
// null, so the matching field of the sync is null too.
void AddDoors(CarModificationSync& sync, const Body& body) {
    constexpr float kSwing = 0.6f;
    const auto door = [&](Panel which, const char* parameter, const char* inShowroom = nullptr) -> Ref<Animator> {
        const HingedPanel& panel = body[which];
        if (!panel.object) return nullptr;
        const Ref<Animator> animator = panel.object->Add<Animator>();
        AnimatorLayer swing =
            SwitchLayer(parameter, StillClip("", {panel.object->LocalPosition(), panel.Opened()}), kSwing);
        if (inShowroom) {  // either parameter holds it open
            // The front doors obey two parameters. The last transition, which must be the closing
            // one from SwitchLayer, now also needs the second parameter off, and a further
            // transition opens the door on the second alone. With KiaOnSol off and on_Sol on, the
            // door therefore stays open.
            swing.transitions.back().conditions.push_back(Condition::Off(inShowroom));
            swing.transitions.push_back({"Off", "On", {Condition::On(inShowroom)}, kSwing});
        }
        animator->graph = std::make_shared<AnimatorGraph>(AnimatorGraph{{swing}});
        return animator;
    };
    sync.onSol = door(Panel::FrontLeftDoor, "KiaOnSol", "on_Sol");
    sync.onSag = door(Panel::FrontRightDoor, "KiaOnSag", "on_Sag");
    sync.arkaSol = door(Panel::RearLeftDoor, "KiaArkaSol");
    sync.arkaSag = door(Panel::RearRightDoor, "KiaArkaSag");
    sync.Bagaj = door(Panel::Trunk, "KiaBagaj");
    sync.Kaput = door(Panel::Hood, "KiaKaput");
}

// The stool and the glass are found by name, so these strings must match the names of the walker's
// objects.
void JoinWalker(CarModificationSync& sync, Object& walker) {
    sync.primset = walker.Get<PrimsetInputs>();
    sync.third_controller = walker.Get<ThirdPersonController>();
    sync._animator = walker.Get<Animator>();
    sync.sandalye = walker.Find("Stool");
    sync.Bardak = walker.Find("Tea glass");
    sync.KarakterEmojiler = AddEmojis(walker, kUp * 2.15f, 0.5f);
}

/// Its units are millimetres.
Ref<UiRect> AddDisplay(const TextPlace& place, std::string name, float drawDistance) {
    // The size is multiplied by 1000 and the scale divided by it, so the display keeps its size in
    // metres: a place 0.3 wide becomes 300 units at a scale of 0.001.
    constexpr float kUnitsPerMetre = 1000;
    const Ref<UiRect> rect = AddRect(*place.object, std::move(name));
    rect->SetSize(place.size * kUnitsPerMetre);
    rect->Owner().SetLocalScale(Vec3{1 / kUnitsPerMetre});
    rect->Owner().Add<WorldCanvas>()->drawDistance = drawDistance;
    return rect;
}

/// The speed over a bar of revs, standing on top of the cabin's screen.
void AddSpeedDisplay(const VehicleSpec& spec, const Body& body) {
    constexpr float kHeight = 0.05f;
    const TextPlace& screen = body.cabin.screen;
    // Half of both heights lifts the strip until its lower edge meets the screen's upper one. For
    // a screen 0.2 high the offset is 0.125, and the strip spans 0.1 to 0.15 above the screen's
    // middle.
    const Ref<Object> top = screen.object->AddChild("Above the screen", kUp * (screen.size.y + kHeight) / 2.f);
    const View<> display = AddDisplay({top, {screen.size.x, kHeight}}, "Speed display", 1.6f);
    AddBox(display, kBlack, 6).Cover();
    const Ref<arac_hiz> meter = display.Owner().Add<arac_hiz>();
    meter->vehicle = body.root->Get<Solvar_CarControllerV3>();
    meter->hizText = AddLabel(display, "", theme::kTitle, theme::kAccent).Cover({0, 0, 0, 10});
    meter->hizText->alignment = kCenter;
    // At 1000 units to the metre, 900 makes the bar nine tenths of the screen's width. Its maximum
    // is the redline, so a full bar means the redline.
    meter->hizslider = AddProgressBar(display).Size(screen.size.x * 900, 5).At(kBottomCenter, {0, 4});
    meter->hizslider->maxValue = spec.engine.redline;
}

/// Hangs its object's body from the vehicle's, once both are there.
class Hanger : public Component {
    // The object must be a direct child of the one with the vehicle's Rigidbody: its local
    // position then serves unchanged as the anchor on that body.
    void Awake() override {
        const Ref<HingeJoint> hinge = Owner().Get<HingeJoint>();
        hinge->connectedAnchor = Owner().LocalPosition();
        hinge->Connect(Owner().Parent()->Get<Rigidbody>());
    }
};

/// A blue glass bead against the evil eye, on a thread below the mirror.
void AddOrnament(const Body& body) {
    MeshBuilder m;
    m.Tint(Color::Hex(0xC8281E)).Cylinder({}, -kUp * 0.075f, 0.001f, 4);
    // Four ellipsoids share one centre. Their radii fall from 0.02 to 0.005 while their half
    // thickness grows from 0.004 to 0.00775, so each smaller one stands out of the one before and
    // the colours show as rings from both sides.
    for (float radius = 0.02f; std::uint32_t ring : {0x1648C8, 0xFFFFFF, 0x58B8F0, 0x101018}) {
        m.Tint(Color::Hex(ring)).Ellipsoid(-kUp * 0.093f, {radius, radius, 0.009f - radius / 4}, 10);
        radius -= 0.005f;
    }
    const Vec3 eye = body.cabin.eye->Position();
    Object& bead = *body.root->AddChild("Ornament", {0, body.shape->cabin.roof - 0.11f, eye.z + 0.42f});
    AddMesh(bead, m.Finish(), MakeMaterial({.smoothness = 0.8f}))->drawDistance = 12;
    const Ref<Rigidbody> weight = bead.Add<Rigidbody>();
    weight->mass = 0.1f;
    // The weight sits 0.08 below the hinge, close to the bead, so the ornament swings like a
    // pendulum.
    weight->centerOfMass = -kUp * 0.08f;
    weight->inertiaTensor = Vec3{0.0005f};
    weight->collisionDetection = CollisionDetection::Discrete;
    bead.Add<HingeJoint>()->axis = kForward;
    // Hanger looks up the HingeJoint on its own object when it wakes, so the joint is added before
    // it.
    bead.Add<Hanger>();

    const Ref<CockpitSway> sway = bead.Add<CockpitSway>();
    // Sets both limits at once, to 40 and -40.
    sway->minSwayAngle = -(sway->maxSwayAngle = 40);
    sway->springStrength = 0.02f;
    sway->damperStrength = 0.002f;
    sway->positionSpring = 0.001f;
}

// Stands the sign on the roof, at the height the shape's top view gives above the driver's seat.
// It is returned hidden, and the caller keeps the reference by which it can be shown.
Ref<Object> AddTaxiSign(const Body& body) {
    const Color yellow = Color::Hex(0xFFC91E);
    const Ref<Object> sign = body.root->AddChild(
        "Taxi sign", body.shape->Probe(Projection::Top, {0, body.cabin.seat->Position().z}).position);
    MeshBuilder m;
    m.Use(0, yellow).ExtrudeAcross({{-0.08f, 0}, {0.08f, 0}, {0.045f, 0.15f}, {-0.045f, 0.15f}}, -0.24f, 0.24f);
    // The lettered face is made twice, half a turn apart, so the word reads from front and rear.
    // It lies about 0.003 outside the sloping sides (at height 0.14 the side is at 0.047 and the
    // face at 0.05), which keeps the two surfaces from flickering through each other.
    m.Use(1).Around(kUp, 2, [&] {
        m.Quad({-0.22f, 0.14f, -0.05f}, {0.22f, 0.14f, -0.05f}, {0.22f, 0.02f, -0.078f}, {-0.22f, 0.02f, -0.078f});
    });
    const Bitmap word = Painter(128, 36, yellow).Write("TAKSİ", {64, 19}, {28, FontWeight::Black}, kBlack).ToBitmap();
    AddMesh(*sign, m.Finish(), {MakeMaterial(), MakeMaterial({.texture = MakeTexture(word), .unlit = true})});
    sign->SetActive(false);
    return sign;
}

/// The driver's name and number over the car, shown on other players' copies. It faces the viewer, and grows with
/// the distance so that it can be read across a square.
void AddNamePanel(CarModificationSync& sync, const Body& body) {
    constexpr Vec2 kSize{1.4f, 0.32f};
    const Ref<Object> place = body.root->AddChild("Name panel", kUp * (body.bounds.max.y + 0.45f));
    place->Add<NameTag>()->height = kSize.y;
    const View<> panel = AddDisplay({place, kSize}, "Name panel", 160);
    WorldCanvas& canvas = *panel.Owner().Get<WorldCanvas>();
    canvas.faceCamera = true;
    canvas.pixelsPerUnit = 0.3f;  // the panel is 1400 units wide
    AddBox(panel, theme::kPanel, 160).Cover();
    // The insets divide the 1400 units: the name takes 70 to 1070 and the number 1110 to 1330,
    // which leaves a gap of 40 between them.
    sync.Isim_Text = AddLabel(panel, "", {190, FontWeight::Black}).Cover({70, 0, 330, 0});
    sync.Isim_Text->alignment = kCenter;
    sync.ID_Text = AddLabel(panel, "", {150, FontWeight::Bold}, theme::kAccent).Cover({1110, 0, 70, 0});
    sync.ID_Text->alignment = kCenter;
    // The network component receives the whole panel, which starts hidden, so it has to be on the
    // root before the extras are added.
    body.root->Get<Solvar_NimbraNetwork>()->Oyuncu_isim_Panel = place;
    place->SetActive(false);
}

/// The car on the small and the large map: an arrow along its heading over a dark disc, lying flat above the car
/// where the map cameras alone see it.
Ref<Image> AddMapIcon(const Body& body) {
    // The icon is laid out in 100 units and scaled by 0.3, so it covers 30 metres of the map, much
    // more than the car itself, and can still be made out from high above.
    constexpr float kUnits = 100, kMetres = 30;
    const Ref<UiRect> rect = AddRect(*body.root, "Map icon");
    Object& icon = rect->Owner();
    icon.SetLocalPosition(kUp * (body.bounds.max.y + 2));
    icon.SetLocalRotation(Euler(90, 0, 0));
    icon.SetLocalScale(Vec3{kMetres / kUnits});
    icon.SetLayer(Layer::MapOnly);
    rect->SetSize(Vec2{kUnits});
    const Ref<WorldCanvas> canvas = icon.Add<WorldCanvas>();
    canvas->twoSided = true;
    canvas->pixelsPerUnit = 1;
    canvas->drawDistance = 5000;  // the large map looks from far off
    AddBox(rect, theme::kPanel, kFullyRound).Cover();
    const View<Image> arrow = AddIcon(rect, "navigation", kUnits * 0.8f, theme::kAccent).At(kCenter);
    return arrow;
}

}  // namespace

void AddExtras(const VehicleSpec& spec, const Body& body) {
    Car_Player& player = *body.root->Get<Car_Player>();
    CarModificationSync& sync = *body.root->Add<CarModificationSync>();
    JoinWalker(sync, *player.FPS_KARAKTER);
    // Copies what JoinWalker has just stored, so it has to follow that call.
    sync.primsetInput = sync.primset;
    sync.player = player.FPS_KARAKTER;
    sync.arabadakiKarakter = player.arabadakiKarakter;
    sync.isVekrin = spec.kind == VehicleKind::isVekrin;
    AddNamePanel(sync, body);
    sync.miniMap_icon = AddMapIcon(body);
    sync.ArabaEmojiler = AddEmojis(*body.root, kUp * (body.bounds.max.y + 0.6f), 0.8f);
    // The walker and the emojis are not bodywork and must not be dented. This takes effect if the
    // vehicle already has its damage controller; without one the call does nothing.
    SpareFromDents(*body.root, player.FPS_KARAKTER);
    // The emojis' common parent is reached through the first of them, so an empty list has to be
    // skipped.
    if (!sync.ArabaEmojiler.empty()) SpareFromDents(*body.root, sync.ArabaEmojiler.front()->Parent());
    // The steps below need a shaped body: the ornament, for one, takes the height of the roof from
    // `body.shape`.
    if (!body.shape) return;  // the motorbike

    AddDoors(sync, body);
    AddOrnament(body);
    player.Youtube_RawImage = AddDisplay(body.cabin.screen, "Video", 12)->Owner().Add<RawImage>();
    if (spec.kind == VehicleKind::Vehicle) AddSpeedDisplay(spec, body);
    if (spec.taxi) player.taksiObjeler = AddTaxiSign(body);
    if (spec.delivery != Delivery::None) sync.Saman = AddCargoes(body);
    if (spec.kind == VehicleKind::isVekrin) body.root->Add<Vekrin_InsideVehicle>();
}

}  // namespace content
