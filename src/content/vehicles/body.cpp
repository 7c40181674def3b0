/*
 * Turns a BodySpec into a tree of objects under a root and a Body that records them. BuildBody
 * sends the bike style to its own builder; for the rest it takes a BodyModel, cached by style and
 * size, and hands it to a BodyBuilder. That makes an object for each piece first, because the
 * later steps find objects by piece name. Geometry is shared between cars of one model, while
 * materials are made anew for each car. Dress ties the two together and notes which material slots
 * a repaint must reach.
 */
#include "content/vehicles/body.h"

#include <map>

#include "content/vehicles/bike/bike_body.h"
#include "content/vehicles/body/cabin.h"
#include "content/vehicles/body/ground_shade.h"
#include "content/vehicles/body/stock_parts.h"
#include "platform/render/detail_group.h"

namespace content {
namespace {

constexpr float kMiddleDistance = 12, kFarDistance = 75;

class BodyModels : public Service {
public:
    // The key leaves out the paint, since colour lives in the car's materials and not in the
    // model. Sizes are compared exactly as given, so a length of 0 and the same length spelled out
    // make two entries. A model whose constructor throws is not stored.
    const BodyModel& Of(const BodySpec& spec) {
        const std::array size{spec.length, spec.width, spec.height, spec.wheelbase, spec.wheelRadius};
        return models.try_emplace({spec.style, size}, spec).first->second;
    }

private:
    // Must stay a container with stable nodes: a BodyBuilder holds a reference into it, which has
    // to outlive later insertions.
    std::map<std::pair<std::string, std::array<float, 5>>, BodyModel> models;
};

/// Makes a model's objects, and fills in the record of them.
class BodyBuilder {
public:
    BodyBuilder(Ref<Object> root, const BodyModel& model, Color paint) : model(model) {
        body = {.shape = model.shape, .root = root, .hulls = model.hulls, .materials = MakeFinishes(paint)};
        // The root goes in under the empty name, so a piece whose parent is "" hangs straight from
        // it. The entry points into this builder, which therefore must not be copied or moved.
        made[""] = {root, &rootPiece};
    }

    // The order matters: the Record steps look up what Make has made, and AddStandIns reads the
    // cabin that RecordCabin fills in. The body is moved out at the end, so call this once.
    Body Build() {
        for (const Piece& piece : model.pieces) Make(piece);
        RecordPanels();
        RecordWheels();
        RecordCabin();
        RecordPoints();
        AddStandIns();
        body.root->Add<GroundShade>()->footprint = {model.shape->style.width, model.shape->style.length};
        return std::move(body);
    }

private:
    struct Made {
        Ref<Object> object;
        const Piece* piece = nullptr;
    };

    void Make(const Piece& piece) {
        // Throws if the parent has not been made yet, so the model must list parents before their
        // children.
        const Made parent = made.at(piece.parent);
        // Piece poses are in the root's space, and child objects need them relative to the parent.
        // With a parent at z = 1 turned 180 degrees about y, a child at z = 1.5 gets a local z of
        // -0.5.
        const Quat back = Inverse(parent.piece->pose.rotation);
        const Ref<Object> object = parent.object->AddChild(
            piece.name, back * (piece.pose.position - parent.piece->pose.position), back * piece.pose.rotation);
        made[piece.name] = {object, &piece};
        // A lamp gets its own lens material and skips Dress, so it enters none of the paint or
        // glass slots. A piece with neither lamp nor mesh stays an empty object that marks a
        // point.
        if (piece.lamp) {
            AddMesh(*object, piece.mesh, MakeLens(piece));
            body.lamps.push_back({*piece.lamp, object, GlowOf(*piece.lamp)});
        } else if (piece.mesh) {
            Dress(body, *object, piece.mesh)->openSide = piece.openSide;
        }
        if (piece.pane) body.glass.push_back(object);
        if (piece.fitting) body.fittings.push_back({*piece.fitting, parent.object, object});
    }

    // An unknown name gives an empty reference, and leaves a blank entry in `made`; AddStandIns
    // skips those by testing the piece. TextAt needs a piece that exists, as it reads the size
    // from it.
    Ref<Object> Named(const std::string& name) { return made[name].object; }
    TextPlace TextAt(const std::string& name) { return {Named(name), made.at(name).piece->textSize}; }

    /// Of a piece, or of the stock variant on a mount.
    Bounds BoundsOf(const std::string& name) {
        // A mount has its mesh on the stock child, so "Hood" is measured on "StockHood" when there
        // is one.
        const Piece* piece = made[Named("Stock" + name) ? "Stock" + name : name].piece;
        return piece->mesh ? piece->mesh->bounds : Bounds{};
    }

    void RecordPanels() {
        // Must keep the order of the `Panel` enum, which indexes the array. A panel the style
        // lacks keeps its default entry, with an empty object.
        const std::array names{"LeftFrontDoor", "RightFrontDoor", "LeftRearDoor", "RightRearDoor", "Hood", "Trunk"};
        for (std::size_t i = 0; i < names.size(); ++i)
            if (const Made panel = made[names[i]]; panel.object)
                body.panels[i] = {panel.object, panel.piece->hingeAxis, panel.piece->openAngle, BoundsOf(names[i])};
        body.shell = Named("Shell");
        body.frontBumper = {Named("FrontBumper"), BoundsOf("FrontBumper")};
        body.rearBumper = {Named("RearBumper"), BoundsOf("RearBumper")};
        body.bounds = model.far->bounds;
    }

    void RecordWheels() {
        const WheelStyle& style = model.shape->style.wheels;
        for (int axle = 0; axle < std::ssize(style.axles); ++axle) {
            for (const char* side : {"Left", "Right"}) {
                const Ref<Object> wheel = Named(fmt::format("{}Wheel{}", side, axle));
                const float scale = style.ScaleOf(axle);
                // The scale resizes the drawn wheel and its children, so the record multiplies
                // radius and width by it too: a radius of 0.3 at scale 1.1 is recorded as 0.33.
                wheel->SetLocalScale(Vec3{scale});
                body.wheels.push_back({wheel, Named(fmt::format("{}Tyre{}", side, axle)), wheel->LocalPosition(),
                                       style.radius * scale, style.width * scale, axle});
                body.rigid.push_back(wheel);
            }
        }
    }

    void RecordCabin() {
        // Filled by position, so the order must match the fields of BodyCabin.
        body.cabin = {Named("SteeringWheel"), model.shape->cabin.steeringRadius,
                      Named("SpeedNeedle"),   Named("RevNeedle"),
                      kNeedleSweep,           Named("Seat"),
                      Named("Eye"),           Named("ThrottlePedal"),
                      Named("BrakePedal"),    Named("GearKnob"),
                      Named("Exit"),          TextAt("Screen")};
        body.rigid.push_back(Named("Cabin"));
    }

    void RecordPoints() {
        body.plates = {TextAt("FrontPlate"), TextAt("RearPlate")};
        body.frontWindowText = TextAt("FrontWindowText");
        body.rearWindowText = TextAt("RearWindowText");
        body.hitch = Named("Hitch");
        body.engine = Named("Engine");
        const std::vector<float>& pipes = model.shape->style.exhausts;
        for (float x : pipes) AddTailpipe(x);
        // The twin is mirrored across the middle: one pipe at x = 0.4 gets an inactive one at
        // -0.4. Styles with no pipe or several get no twin.
        if (pipes.size() == 1) AddTailpipe(-pipes[0])->SetActive(false);
    }

    Ref<Object> AddTailpipe(float x) {
        return body.exhausts.emplace_back(
            body.root->AddChild("Tailpipe", TailpipeTip(*model.shape, x), Euler(0, 180, 0)));
    }

    /// Up close every piece is drawn. From the middle distance one mesh stands in for all but the wheels and lamps,
    /// which turn and light up, until a piece is opened, knocked loose or swapped for a shop part. It takes the car's
    /// dents with the pieces. From afar one mesh stands in for everything.
    void AddStandIns() {
        std::vector<Ref<MeshRenderer>> covered;
        for (const auto& [name, each] : made)
            if (each.piece && each.piece->mesh && InMiddleStandIn(model.pieces, *each.piece))
                covered.push_back(each.object->Get<MeshRenderer>());
        const BodyCabin& cabin = body.cabin;
        const std::vector<Ref<Object>> moving{cabin.steeringWheel, cabin.speedNeedle, cabin.revNeedle,
                                              cabin.throttlePedal, cabin.brakePedal,  cabin.gearKnob};
        const Ref<Object> holder = body.root->AddChild("StandIns"), far = holder->AddChild("Far");
        const Ref<DetailGroup> group = body.root->Add<DetailGroup>();
        body.standIn = Dress(body, *holder->AddChild("Middle"), model.middle);
        group->AddStandIn(kMiddleDistance, body.standIn, covered, moving);
        group->AddStandIn(kFarDistance, Dress(body, *far, model.far));
        body.rigid.push_back(far);
    }

    const BodyModel& model;
    const Piece rootPiece{};
    std::map<std::string, Made> made;
    Body body;
};

}  // namespace

std::vector<MaterialPtr> MakeFinishes(Color paint) {
    // Indexed by `Finish`, the same index a mesh uses for its submeshes.
    std::vector<MaterialPtr> finishes(kFinishCount);
    finishes[kPaint] = MakeMaterial({.color = paint, .metallic = 0.15f, .smoothness = 0.5f, .clearCoat = 1});
    finishes[kMatte] = MakeMaterial({.smoothness = 0.25f});
    finishes[kGloss] = MakeMaterial({.smoothness = 0.75f});
    finishes[kChrome] = MakeMaterial({.metallic = 1, .smoothness = 0.9f});
    finishes[kRim] = MakeMaterial({.color = Color::Hex(0xDDE0E4), .metallic = 0.6f, .smoothness = 0.75f});
    finishes[kGlass] = MakeMaterial({.color = {0.02f, 0.05f, 0.06f, 0.5f}, .smoothness = 1, .surface = Surface::Glass});
    finishes[kGlow] = MakeMaterial({.color = Color::Hex(0xFFF0D8), .unlit = true});
    return finishes;
}

MaterialPtr MakeLens(const Piece& lamp) {
    // The clear lens is nearly transparent, so what lies behind shows through. The coloured one
    // reads the lamp kind, so the piece must have one.
    if (lamp.clearLens)
        return MakeMaterial({.color = kWhite.WithAlpha(0.1f), .smoothness = 1, .surface = Surface::Glass});
    return MakeMaterial({.color = LensOf(*lamp.lamp), .smoothness = 0.8f, .clearCoat = 1});
}

Body BuildBody(Ref<Object> root, const BodySpec& spec) {
    // The bike takes only the paint; the dimensions in the spec are not used for it.
    if (spec.style == kBikeStyle) return BuildBikeBody(root, spec.paint);
    return BodyBuilder(root, The<BodyModels>().Of(spec), spec.paint).Build();
}

Ref<MeshRenderer> Dress(Body& body, Object& object, MeshPtr mesh) {
    // A finish that the mesh has no submesh for, or only an empty one, gets no slot.
    const auto uses = [&](Finish finish) {
        return finish < std::ssize(mesh->submeshes) && !mesh->submeshes[finish].empty();
    };
    const auto first = body.materials.begin();
    // Submesh i is drawn with material i, so the renderer takes as many materials from the front
    // of the list as there are submeshes. The body's materials must be filled in before this.
    const Ref<MeshRenderer> renderer = AddMesh(object, mesh, std::vector(first, first + mesh->submeshes.size()));
    for (auto [finish, slots] : {std::pair{kPaint, &body.paintSlots},
                                 {kRim, &body.rimSlots},
                                 {kGlass, &body.glassSlots},
                                 {kGlow, &body.interiorLightSlots}})
        if (uses(finish)) slots->push_back({renderer, finish});
    return renderer;
}

}  // namespace content
