/*
 * Damages one value at a time in a small catalogue and checks that reading it is refused with a
 * message naming the file, the vehicle and the key. The models come from the text below and the
 * classes from the real data file; the replacement is made in whichever holds the sound text.
 */
#include "content/vehicles/catalogue.h"

#include "platform/core/data_file.h"
#include "support/engine_test.h"

namespace content {
namespace {

constexpr std::string_view kModels = R"(
[[vehicle]]
name = "First"
kind = "Vehicle"
class = "town"
price = 0
colour = "#102030"

[[vehicle]]
name = "Second"
kind = "isVekrin"
class = "classic"
price = 100
colour = "#D8352A"
length = 4.2
)";

/// Why the catalogue is refused once `sound` reads `faulty`, in whichever of its two files has it.
std::string Refusal(std::string_view sound, std::string_view faulty) {
    std::string models(kModels), classes = ReadTextFile(DataPath("vehicles/classes.toml"));
    // The models are searched first, and only the first match is replaced. Text found in neither
    // file makes replace throw std::out_of_range, which the handler below does not catch, so a
    // stale case fails.
    std::string& file = models.find(sound) != std::string::npos ? models : classes;
    file.replace(file.find(sound), sound.size(), faulty);
    try {
        ReadCatalogue(DataNode::Parse(models, "models.toml"), DataNode::Parse(classes, "classes.toml"));
    } catch (const DataError& error) {
        return error.what();
    }
    return "accepted";
}

using VehicleCatalogue = EngineTest;

TEST_F(VehicleCatalogue, AMissingOrAbsurdValueIsRefusedWithItsFileVehicleAndKey) {
    struct Case {
        // Where the name itself is at fault, the message goes by position, counted from 0.
        std::string sound, faulty, key, file = "models.toml", vehicle = "Second";
    };
    // Ends the models' text, so whatever replaces it still belongs to the second vehicle. The
    // wheelbase case keeps it, to set 5 against a length of 4.2.
    const std::string last = "length = 4.2";
    const Case cases[]{
        {"price = 100", "", "price"},
        {"price = 100", "price = -1", "price"},
        {"\"isVekrin\"", "\"boat\"", "kind"},
        {"\"isVekrin\"", "\"bike\"", "kind"},
        {"\"classic\"", "\"airship\"", "class"},
        {"\"#D8352A\"", "\"red\"", "colour"},
        {"name = \"Second\"", "", "name", "models.toml", "vehicle[1]"},
        {"\"Second\"", "\"\"", "name", "models.toml", "vehicle[1]"},
        {"\"Second\"", "\"First\"", "name", "models.toml", "vehicle[1]"},
        {last, "mass = nan", "mass"},
        {last, "body = \"airship\"", "body"},
        {last, last + "\nwheelbase = 5", "wheelbase"},
        {last, "engine = { sound = \"steam\" }", "engine.sound"},
        {last, "engine = { redline = 900 }", "engine.redline"},
        {last, "engine = { curve = [[0, 1], [1, -3]] }", "engine.curve[1]"},
        {last, "engine = { curve = [[1, 1], [0, 1]] }", "engine.curve[1]"},
        {last, "gearbox = { gears = [1, 2] }", "gearbox.gears[1]"},
        {"mass = 1020", "mass = 0", "mass", "classes.toml"},
        {"engine = { torque = 118 }", "", "engine.torque", "classes.toml"},
    };
    // Without this, a refusal below could come from the sound text itself and prove nothing.
    ASSERT_EQ(Refusal(last, last), "accepted");
    for (const auto& [sound, faulty, key, file, vehicle] : cases) {
        const std::string refusal = Refusal(sound, faulty);
        for (const std::string& part : {file + ":", vehicle, "." + key + ":"})
            EXPECT_NE(refusal.find(part), std::string::npos) << faulty << ": no " << part << " in: " << refusal;
    }
}

}  // namespace
}  // namespace content
