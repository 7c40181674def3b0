/*
 * Reads a body style from its layered data files and fits it to the measurements of one vehicle.
 * LoadLayers merges the files first; the constructor of StyleReader then works out the scales and
 * the stretch along z, which the Read functions apply as they fill a BodyStyle. Widths and heights
 * of the body scale by plain ratios, wheels have a ratio of their own, and places along the car go
 * through the stretch so that the axles land on the wanted wheelbase. Small measures such as
 * radii, pillar widths and gaps are mostly kept as written. The tub is read before the canopy,
 * which stands on it.
 */
#include "content/vehicles/body/style.h"

#include "platform/core/data_file.h"

namespace content {
namespace {

/// A style's file over those of the styles that it is based on.
DataNode LoadLayers(const std::string& name, int depth = 0) {
    const DataNode file = DataNode::Load("bodies/" + name + ".toml");
    if (!file["base"]) return file;
    // The style itself has depth 0, so a chain of nine bases still loads, and a file at depth 9
    // that names yet another base fails. Without this limit a circle would recurse without end.
    if (depth > 8) file["base"].Fail("styles are based on each other in a circle");
    return file.Over(LoadLayers(file["base"].String(), depth + 1));
}

Coat ReadCoat(DataNode node) {
    const auto items = node.Items();
    if (items.empty()) node.Fail("expected [finish] or [finish, colour]");
    // The index of the word is cast to Finish, so the words must stay in the order of its
    // enumerators.
    return {Finish(items[0].OneOf({"paint", "matte", "gloss", "chrome"})),
            items.size() > 1 ? items[1].Colour() : kWhite};
}

/// A smooth profile whose end spans are single arcs, so that reflections do not waver there.
Curve Faired(const Outline& points) {
    Curve curve = Curve::Smooth(points);
    auto& keys = curve.keys;
    // The end tangent becomes twice itself less the tangent at the other end of its span. With 1
    // at the end and 0.5 further in it turns into 1.5, so that the two average to the 1 that it
    // had.
    keys.front().outTangent = 2 * keys.front().outTangent - keys[1].inTangent;
    keys.back().inTangent = 2 * keys.back().inTangent - keys.end()[-2].outTangent;
    return curve;
}

/// An optional value or table is switched off with `false`, since a style inherits every key that it lacks.
bool IsOn(DataNode node) { return node && !node.IsFalse(); }

/// Reads a style's measurements, stretched to a vehicle's.
class StyleReader {
public:
    StyleReader(const BodySpec& spec) : file(LoadLayers(spec.style)) {
        // A wanted measure of zero or less means that the style's own is kept, at a ratio of 1. A
        // style 1.6 wide on a vehicle 1.76 wide gives 1.1.
        const auto ratio = [](float wanted, float own) { return wanted > 0 ? wanted / own : 1; };
        // The lower bounds also keep the divisors of the ratios above zero.
        const Vec3 own{file["width"].Float(0.5f, 4), file["height"].Float(0.5f, 5), file["length"].Float(1, 20)};
        scale = {ratio(spec.width, own.x), ratio(spec.height, own.y), ratio(spec.length, own.z)};
        size = own * scale;
        wheelScale = ratio(spec.wheelRadius, file["wheels"]["radius"].Float(0.1f, 1.5f));

        const auto axles = file["wheels"]["axles"].Floats();
        // The span below needs the rear axle behind the front one, or the keys of the stretch
        // would not rise.
        if (axles.size() < 2 || axles.front() <= axles.back())
            file["wheels"]["axles"].Fail("expected two or more, front first");
        const Span base{axles.back(), axles.front()};
        // The midpoint between the axles moves with the length, and the wheelbase is then laid out
        // evenly about it.
        const float middle = base.Middle() * scale.z,
                    half = (spec.wheelbase > 0 ? spec.wheelbase : base.Size() * scale.z) / 2;
        // A style 4 long with axles at -1.2 and 1.2, on a vehicle 4.4 long with a wheelbase of
        // 2.8, sends 1.2 to 1.4 and 2 to 2.2. A point at 1.6, halfway between those keys, lands at
        // 1.8. The outermost keys carry the plain length ratio on past the bumpers, for points
        // that lie beyond the ends.
        stretch = Curve::Linear({{-own.z, -size.z},
                                 {-own.z / 2, -size.z / 2},
                                 {base.from, middle - half},
                                 {base.to, middle + half},
                                 {own.z / 2, size.z / 2},
                                 {own.z, size.z}});
    }

    BodyStyle Read() const {
        BodyStyle style{.length = size.z, .width = size.x, .height = size.y, .floor = Y(file["tub"]["floor"])};
        style.tub = ReadTub(file["tub"]);
        // Needs the finished tub, whose top is the canopy's base.
        style.canopy = ReadCanopy(file["canopy"], style.tub);
        style.wheels = ReadWheels(file["wheels"]);
        style.windows = ReadWindows(file["windows"]);
        style.cabin = ReadCabin(file["cabin"]);
        ReadPanels(style);
        ReadDetails(style);
        return style;
    }

private:
    float X(DataNode node) const { return node.Float() * scale.x; }
    float Y(DataNode node) const { return node.Float() * scale.y; }
    float Z(float z) const { return stretch.Evaluate(z); }
    float Z(DataNode node) const { return Z(node.Float()); }
    std::optional<float> OptionalZ(DataNode node) const { return IsOn(node) ? std::optional{Z(node)} : std::nullopt; }
    Vec3 Point(Vec3 point) const { return {point.x * scale.x, point.y * scale.y, Z(point.z)}; }
    // The two ends may be written in either order; the span runs from the rear one to the front
    // one.
    Span Along(DataNode node) const {
        const Vec2 ends = node.Vector2();
        return {Z(std::min(ends.x, ends.y)), Z(std::max(ends.x, ends.y))};
    }

    // Reads points as a curve from x to y. The order is checked before `fit` is applied, so `fit`
    // must not reverse it. Two points are the least that Faired can work with, as it reads the
    // second key.
    static Curve Profile(DataNode node, const std::function<Vec2(Vec2)>& fit) {
        Outline points = node.Points();
        if (points.size() < 2 || !std::ranges::is_sorted(points, {}, &Vec2::x))
            node.Fail("expected two or more points in rising order");
        for (Vec2& point : points) point = fit(point);
        return Faired(points);
    }
    Curve Heights(DataNode node) const {
        // The x of a point is a place along the car, and its y a height.
        return Profile(node, [&](Vec2 p) { return Vec2{Z(p.x), p.y * scale.y}; });
    }

    // Fills in what tub and canopy share, except for `base`, which the caller must set before
    // asking for Height or TopAt. The plan is taken from the tub for both, so that the canopy
    // narrows along with it.
    Volume ReadVolume(DataNode node) const {
        // For the end profiles x is a level, as a share of the height, and y is the z of the end
        // there.
        const auto end = [&](Vec2 p) { return Vec2{p.x, Z(p.y)}; };
        // Read ahead because it limits the edge: a corner of 0.1 allows an edge of up to 0.095.
        // The rounding at the top thus never eats up the whole corner radius.
        const float corner = node["corner"].Float(0.03f, 0.6f);
        return {.halfWidth = size.x / 2,
                .plan = Profile(file["tub"]["plan"],
                                [&](Vec2 p) {
                                    return Vec2{Z(p.x), p.y};
                                }),
                .section = Profile(node["section"], std::identity{}),
                .front = Profile(node["front"], end),
                .rear = Profile(node["rear"], end),
                .top = Heights(node["top"]),
                .corner = corner,
                .edge = node["edge"].Float(0.01f, corner - 0.005f),
                .crown = node["crown"].Float(0, 0.3f),
                .frontBow = node["front_bow"].Float(0, 0.6f),
                .rearBow = node["rear_bow"].Float(0, 0.6f)};
    }

    Volume ReadTub(DataNode node) const {
        Volume tub = ReadVolume(node);
        tub.base = [floor = Y(node["floor"])](float, float) { return floor; };
        // The front value comes first, the rear one second.
        const Vec2 tuck = node["tuck"].Vector2();
        const auto axles = file["wheels"]["axles"].Floats();
        const float arch = file["wheels"]["radius"].Float() * wheelScale;
        // The underside rises towards both ends only. A tuck of 0.1 and 0.2 lifts the tail by 0.2,
        // falls to 0 where the rear wheel begins, stays 0 up to the front of the front wheel, and
        // reaches 0.1 at the nose.
        tub.tuck = Curve::Linear(
            {{-size.z / 2, tuck.y}, {Z(axles.back()) - arch, 0}, {Z(axles.front()) + arch, 0}, {size.z / 2, tuck.x}});
        return tub;
    }

    Volume ReadCanopy(DataNode node, const Volume& tub) const {
        Volume canopy = ReadVolume(node);
        // The tub is captured by value, since the function lives on in the style after the reader
        // has gone. Starting half an edge below the tub's top lets the two skins overlap, so no
        // gap shows along the rounded edge.
        canopy.base = [tub](float x, float z) { return tub.TopAt(x, z) - tub.edge / 2; };
        // Height calls `base`, so this can only be checked after it has been set.
        if (canopy.Height() < 0.2f) node["top"].Fail("the roof is too low above the tub");
        return canopy;
    }

    WheelStyle ReadWheels(DataNode node) const {
        // The limit on the rim is taken in the style's own measure and the result scaled
        // afterwards, so the rim keeps its proportion to the tyre.
        WheelStyle wheels{.radius = node["radius"].Float() * wheelScale,
                          .width = node["width"].Float(0.05f, 0.8f),
                          .rimRadius = node["rim_radius"].Float(0.05f, node["radius"].Float() - 0.03f) * wheelScale,
                          .spokes = node["spokes"].Int(3, 24),
                          .archGap = node["arch_gap"].Float(0, 0.4f),
                          .archSquareness = node["arch_squareness"].Float(0, 1),
                          .flare = node["flare"].Float(0, 0.15f),
                          .archCoat = ReadCoat(node["arch_coat"]),
                          .rearScale = node["rear_scale"] ? node["rear_scale"].Float(1, 3) : 1};
        // In a body 1.8 wide, an inset of 0.05 and a wheel 0.2 wide put the centre at 0.9 - 0.05 -
        // 0.1 = 0.75.
        wheels.x = size.x / 2 - node["inset"].Float() - wheels.width / 2;
        for (DataNode axle : node["axles"].Items()) wheels.axles.push_back(Z(axle));
        return wheels;
    }

    WindowStyle ReadWindows(DataNode node) const {
        const Vec2 levels = node["levels"].Vector2(), side = node["side_pillars"].Vector2(),
                   ends = node["end_pillars"].Vector2();
        // The values follow the order of the fields in WindowStyle, so a field inserted there
        // shifts them.
        WindowStyle windows{{levels.x, levels.y}, side.x, side.y, ends.x, ends.y, OptionalZ(node["end"])};
        for (Vec2 post : node["posts"].Points()) windows.posts.push_back({Z(post.x), post.y});
        // The file may list the posts in any order; from here on they run from the rear to the
        // front.
        std::ranges::sort(windows.posts, {}, &Vec2::x);
        windows.radius = node["radius"].Float(0, 0.3f);
        windows.rearWindow = node["rear_window"].Bool();
        windows.surround = ReadCoat(node["surround"]);
        return windows;
    }

    CabinStyle ReadCabin(DataNode node) const {
        return {Point(node["hip"].Vector3()), OptionalZ(node["rear_seat"]), node["shelf"].Bool(),
                node["upholstery"].Colour(),  node["trim"].Colour(),        node["headliner"].Colour()};
    }

    std::optional<Opening> ReadOpening(DataNode node) const {
        // An opening that is switched off gives an empty optional, which is how a style goes
        // without a hood, trunk or bed.
        if (!IsOn(node)) return {};
        return Opening{Along(node["along"]), X(node["half_width"]), Y(node["above"]), Y(node["floor"])};
    }

    BumperStyle ReadBumper(DataNode node) const {
        // Heights follow the vehicle, while depth and reach stay as written.
        return {Y(node["y"]),
                Y(node["height"]),
                node["depth"].Float(0.01f, 0.4f),
                node["reach"].Float(0.1f, 1.5f),
                ReadCoat(node["coat"]),
                ReadCoat(node["strip"]),
                Y(node["plate_y"])};
    }

    // Reads a figure drawn in one view and scales its corners to the vehicle. Radius and reach are
    // not scaled.
    Marking ReadMarking(DataNode node) const {
        Marking marking{Projection(node["view"].OneOf({"side", "front", "rear", "top"})), node["shape"].Points(),
                        node["radius"].FloatOr(0.012f), node["reach"].FloatOr(0.35f)};
        Outline& corners = marking.corners;
        if (corners.size() < 2) node["shape"].Fail("expected two opposite corners, or a convex outline");
        // Corners (0.2, 0.5) and (0.6, 0.7) become (0.2, 0.5), (0.6, 0.5), (0.6, 0.7) and (0.2,
        // 0.7), which keeps the outline going round in one direction.
        if (corners.size() == 2)
            corners = {corners[0], {corners[1].x, corners[0].y}, corners[1], {corners[0].x, corners[1].y}};
        // The flat point is spread over all three axes so that Point can scale it, and Flat picks
        // the two that the view sees. Only from the top does the second number stand for z;
        // elsewhere it is a height.
        for (Vec2& p : corners) p = Flat(marking.view, Point({p.x, p.y, marking.view == Projection::Top ? p.y : p.x}));
        return marking;
    }

    void ReadPanels(BodyStyle& style) const {
        const DataNode doors = file["doors"];
        for (DataNode door : doors["along"].Items()) style.doors.push_back(Along(door));
        // Checked after the loop, so that a missing or empty list fails as well.
        if (style.doors.empty() || style.doors.size() > 2) doors["along"].Fail("expected one or two doors a side");
        style.sill = Y(doors["sill"]);
        style.handles = ReadCoat(doors["handles"]);
        style.mirrors = ReadCoat(doors["mirrors"]);
        style.hood = ReadOpening(file["hood"]);
        style.trunk = ReadOpening(file["trunk"]);
        style.bed = ReadOpening(file["bed"]);
        style.frontBumper = ReadBumper(file["front_bumper"]);
        style.rearBumper = ReadBumper(file["rear_bumper"]);
    }

    void ReadDetails(BodyStyle& style) const {
        // Listed in the order of the words that the lamps are matched against below, where "turn"
        // stands for TurnRight.
        constexpr LampKind kKinds[]{LampKind::Head, LampKind::Tail, LampKind::Brake, LampKind::TurnRight,
                                    LampKind::Reverse};
        const DataNode grille = file["grille"];
        style.grille = {ReadMarking(grille), grille["slats"].Int(0, 20), ReadCoat(grille["coat"]),
                        ReadCoat(grille["surround"])};
        for (DataNode lamp : file["lamps"].Items())
            style.lamps.push_back({kKinds[lamp["kind"].OneOf({"head", "tail", "brake", "turn", "reverse"})],
                                   ReadMarking(lamp), lamp["bowls"].IntOr(0)});
        // The index of the word is cast to Feature::Kind, so the words follow that enumeration. A
        // feature that names no coat is matt plastic.
        for (DataNode node : file["features"].Items())
            style.features.push_back({Feature::Kind(node["kind"].OneOf({"plate", "seam", "vent", "swell"})),
                                      ReadMarking(node), node["coat"] ? ReadCoat(node["coat"]) : Coat{kMatte, kPlastic},
                                      node["lift"].FloatOr(0.004f), node["paired"].BoolOr(true)});
        for (DataNode node : file["blocks"].Items()) {
            // Any two opposite corners will do: x of 0.8 and 0.2 give a centre of 0.5 and a size
            // of 0.6, as the difference loses its sign.
            const Vec3 from = Point(node["from"].Vector3()), to = Point(node["to"].Vector3());
            style.blocks.push_back(
                {(from + to) / 2.f, glm::abs(to - from), node["radius"].FloatOr(0.02f), ReadCoat(node["coat"])});
        }
        for (DataNode pipe : file["exhausts"].Items()) style.exhausts.push_back(X(pipe));
    }

    DataNode file;
    // `scale` is the ratio of vehicle to style on each axis, and `size` the vehicle's width,
    // height and length.
    Vec3 scale, size;
    float wheelScale = 1;
    Curve stretch;  ///< the style's z to the vehicle's, which moves the axles to its wheelbase
};

}  // namespace

BodyStyle BodyStyle::Read(const BodySpec& spec) { return StyleReader(spec).Read(); }

}  // namespace content
