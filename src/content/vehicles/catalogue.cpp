/*
 * Reads the vehicle models from the data files, checks the values on the way and serves the
 * finished list. ReadCatalogue takes the entries in file order, ReadEntry lays each over its class
 * and the base, and ReadModel turns the merged node into a VehicleSpec with the help of a reader
 * for each part. An id is a place in that list, so moving or removing an entry changes which
 * vehicle a stored "CarID" means. A fault ends the reading with an exception, so no half-read
 * catalogue is served.
 */
#include "content/vehicles/catalogue.h"

#include <filesystem>

#include "content/sounds/sounds.h"
#include "content/vehicles/bike/bike_body.h"
#include "platform/core/data_file.h"
#include "platform/store/preferences.h"

namespace content {
namespace {

// The list is const, so the references that Catalogue and SelectedVehicle hand out stay good for
// as long as the service lives.
struct LoadedCatalogue : Service {
    const std::vector<VehicleSpec> models =
        ReadCatalogue(DataNode::Load("vehicles/models.toml"), DataNode::Load("vehicles/classes.toml"));
};

std::string ReadStyle(const DataNode& entry) {
    const std::string style = entry["body"].String();
    // The bike style is the one that needs no file under bodies/.
    if (style != kBikeStyle && !std::filesystem::exists(DataPath("bodies/" + style + ".toml")))
        entry["body"].Fail("is not one of the body styles");
    // The two tests must agree: a bike body on another kind fails, and so does another body on a
    // bike.
    if ((style == kBikeStyle) != (entry["kind"].String() == "bike")) entry["kind"].Fail("does not suit the body");
    return style;
}

BodySpec ReadBody(const DataNode& entry) {
    // A size that is left out becomes 0. Every lower limit is above 0, so a 0 cannot be mistaken
    // for a given size.
    const auto size = [&](const char* key, float min, float max) {
        return entry[key] ? entry[key].Float(min, max) : 0;
    };
    // The wheelbase may not exceed the length: at a length of 4.2 it has to lie between 1 and 4.2.
    // Without a length the limit is 10.
    return {.style = ReadStyle(entry),
            .length = size("length", 1.5f, 16),
            .width = size("width", 0.5f, 3),
            .height = size("height", 0.9f, 4.5f),
            .wheelbase = size("wheelbase", 1, entry["length"].FloatOr(10)),
            .wheelRadius = size("wheel_radius", 0.2f, 1),
            .paint = entry["colour"].Colour()};
}

std::vector<Vec2> ReadTorqueCurve(const DataNode& curve) {
    std::vector<Vec2> points;
    for (const DataNode& item : curve.Items()) {
        const Vec2 point = item.Vector2();
        if (point.y < 0 || point.y > 1) item.Fail("needs a share of the torque between 0 and 1");
        // Revs must rise strictly, so that the curve has one torque for each speed: after a point
        // at 0.6 another at 0.6 fails.
        if (!points.empty() && point.x <= points.back().x) item.Fail("needs higher revs than the point before");
        points.push_back(point);
    }
    if (points.size() < 2) curve.Fail("needs two points or more");
    return points;
}

EngineSpec ReadEngine(const DataNode& entry) {
    // Read first because the redline depends on it: an idle of 800 asks for a redline of at least
    // 1600.
    const float idle = entry["idle"].Float(300, 2000);
    if (!HasEngineSound(entry["sound"].String())) entry["sound"].Fail("is not one of the engine sounds");
    return {.sound = entry["sound"].String(),
            .torque = entry["torque"].Float(5, 5000),
            .idle = idle,
            .redline = entry["redline"].Float(2 * idle, 16000),
            .turbo = entry["turbo"].Bool(),
            .boost = entry["boost"].Bool(),
            .curve = ReadTorqueCurve(entry["curve"])};
}

GearboxSpec ReadGearbox(const DataNode& entry) {
    GearboxSpec gearbox{.finalRatio = entry["final"].Float(1, 40),
                        .reverse = entry["reverse"].Float(0.5f, 20),
                        .shiftTime = entry["shift_time"].Float(0, 2)};
    // No gear may have a higher ratio than the one before: 3.6, 2.1, 1.4 passes, while 2.4 after
    // 2.1 fails. The first is held to 20 instead.
    for (const DataNode& gear : entry["gears"].Items())
        gearbox.gears.push_back(gear.Float(0.3f, gearbox.gears.empty() ? 20 : gearbox.gears.back()));
    // AssembleHexelCar works out extra gears from the last one, which without this check could be
    // the 0 of neutral.
    if (gearbox.gears.empty()) entry["gears"].Fail("needs a gear");
    return gearbox;
}

SuspensionSpec ReadSuspension(const DataNode& entry) {
    // The values go in by position, so their order has to follow the fields of SuspensionSpec;
    // four floats in the wrong order would still compile.
    return {entry["travel"].Float(0.04f, 0.6f), entry["frequency"].Float(0.8f, 4), entry["damping"].Float(0.1f, 1.5f),
            entry["anti_roll"].Float(0, 3)};
}

VehicleSpec ReadModel(int id, const DataNode& entry) {
    // OneOf gives the place of the word in its list, which is cast straight to the enum. The words
    // therefore have to stand in the order of the enumerators: "tractor" is third, as is
    // Delivery::Tractor. The speed limit is given in km/h and kept in m/s, so 180 becomes 50.
    return {.id = id,
            .name = entry["name"].String(),
            .kind = VehicleKind(entry["kind"].OneOf({"isVekrin", "Vehicle", "hexel_car", "bike"})),
            .price = entry["price"].Int(0, 10'000'000),
            .body = ReadBody(entry),
            .mass = entry["mass"].Float(80, 40'000),
            .frontWeight = entry["front_weight"].Float(0.25f, 0.75f),
            .weightHeight = entry["weight_height"].Float(0.15f, 2),
            .dragArea = entry["drag_area"].Float(0.1f, 10),
            .downforce = entry["downforce"].Float(0, 20'000),
            .speedLimit = entry["speed_limit"].Float(0, 400) / 3.6f,
            .grip = entry["grip"].Float(0.2f, 2),
            .braking = entry["braking"].Float(0.2f, 2),
            .steerLock = entry["steer_lock"].Float(10, 60),
            .abs = entry["abs"].Bool(),
            .tractionControl = entry["traction_control"].Bool(),
            .taxi = entry["taxi"].Bool(),
            .hitch = entry["hitch"].Bool(),
            .drive = Drive(entry["drive"].OneOf({"front", "rear", "all"})),
            .delivery = Delivery(entry["delivery"].OneOf(
                {"none", "truck", "tractor", "long_truck", "van", "closed_van", "other_truck"})),
            .engine = ReadEngine(entry["engine"]),
            .gearbox = ReadGearbox(entry["gearbox"]),
            .suspension = ReadSuspension(entry["suspension"])};
}

/// A faulty value may be inherited, and then its own place does not tell which vehicle it spoils.
VehicleSpec ReadEntry(int id, const DataNode& entry, const DataNode& classes) try {
    const DataNode itsClass = classes[entry["class"].String()];
    if (!itsClass) entry["class"].Fail("is not one of the classes");
    // The nearest value wins: the entry's own, then its class's, then the base's.
    return ReadModel(id, entry.Over(itsClass.Over(classes["base"])));
} catch (const DataError& error) {
    // Asking for the name again cannot fail here, as ReadCatalogue has already read it from the
    // same entry.
    throw DataError(fmt::format("{} (vehicle {}, {})", error.what(), id, entry["name"].String()));
}

}  // namespace

std::vector<VehicleSpec> ReadCatalogue(const DataNode& models, const DataNode& classes) {
    std::vector<VehicleSpec> catalogue;
    for (const DataNode& entry : models["vehicle"].Items()) {
        // The name comes from the entry itself, before any class is laid under it, so it cannot be
        // inherited. It has to be unique because VehicleSpec::Address is built from it.
        const std::string name = entry["name"].String();
        if (name.empty()) entry["name"].Fail("is empty");
        if (std::ranges::count(catalogue, name, &VehicleSpec::name)) entry["name"].Fail("is taken");
        // The size before the push is the new model's index, which keeps id and place equal.
        catalogue.push_back(ReadEntry(static_cast<int>(catalogue.size()), entry, classes));
    }
    if (catalogue.empty()) models["vehicle"].Fail("is missing");
    return catalogue;
}

const std::vector<VehicleSpec>& Catalogue() { return The<LoadedCatalogue>().models; }

const VehicleSpec& SelectedVehicle() {
    const int id = Prefs().GetInt("CarID");
    // A stored id may be negative or lie past the end, and both fall back to 0. That entry exists,
    // because ReadCatalogue refuses an empty list.
    return Catalogue()[id >= 0 && id < std::ssize(Catalogue()) ? id : 0];
}

}  // namespace content
