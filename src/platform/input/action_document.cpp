// Reads the JSON documents of input actions. A field that is absent is empty or false.

#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/core/data_file.h"
#include "platform/input/action_set.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// Gives the unit vector that a part of a composite pushes towards; one-axis composites use x
// alone, so "negative" equals "left".
Vec2 DirectionOf(const std::string& partName) {
    constexpr std::pair<std::string_view, Vec2> kParts[]{{"negative", {-1, 0}}, {"positive", {1, 0}}, {"left", {-1, 0}},
                                                         {"right", {1, 0}},     {"down", {0, -1}},    {"up", {0, 1}}};
    for (const auto& [name, direction] : kParts)
        if (name == partName) return direction;
    throw std::invalid_argument("a composite has no part \"" + partName + '"');
}

// Understands one processor only: "ScaleVector2(x=0.5,y=2)" gives {0.5, 2}. No processor, or the
// bare name, leaves the scale at 1 on both axes.
Vec2 ScaleOf(const std::string& processors) {
    Vec2 scale{1};
    if (processors.empty() || processors == "ScaleVector2") return scale;
    std::istringstream text(processors);
    // Consumes the word letter by letter and stops at the first that differs, so each check goes
    // on where the one before it ended.
    const auto takes = [&](std::string_view word) {
        return std::ranges::all_of(word, [&](char letter) { return text.get() == letter; });
    };
    if (takes("ScaleVector2(x=") && text >> scale.x && takes(",y=") && text >> scale.y && takes(")")) return scale;
    throw std::invalid_argument("there is no processor \"" + processors + '"');
}

// An unknown control path throws here, so a mistyped binding fails when the document is read and
// not during play.
InputBinding::Part ReadPart(const Json& entry) {
    const std::string path = entry.at("path");
    InputBinding::Part part{path, ControlPath::Parse(path)};
    std::istringstream groups(entry.value("groups", ""));
    // "Keyboard;Gamepad" becomes two groups; an empty text gives none.
    for (std::string group; std::getline(groups, group, ';');) part.groups.push_back(group);
    if (entry.value("isPartOfComposite", false)) part.direction = DirectionOf(entry.at("name"));
    return part;
}

// The document lists bindings flat, with a composite's parts right after it. An entry that is no
// part opens a new binding, and a part joins the action's latest one: a composite and its four
// parts make one binding with four parts.
void AddBinding(ActionMap& map, const Json& entry) {
    // Throws when the map has no such action, which is why ReadMap reads the actions first.
    std::vector<InputBinding>& bindings = map[entry.at("action").get<std::string>()].bindings;
    if (!entry.value("isPartOfComposite", false)) bindings.push_back({.scale = ScaleOf(entry.value("processors", ""))});
    if (bindings.empty()) throw std::invalid_argument("a part comes before its composite");
    // A composite's own path is not parsed as a control. An entry with an empty path still keeps
    // its binding, but without parts.
    if (!entry.value("isComposite", false) && entry.at("path") != "") bindings.back().parts.push_back(ReadPart(entry));
}

ActionMap ReadMap(const Json& json) {
    ActionMap map{json.at("name")};
    for (const Json& entry : json.at("actions")) {
        InputAction& action = map.actions.emplace_back();
        action.name = entry.at("name");
        action.id = entry.value("id", action.name);
        action.isButton = entry.at("type") == "Button";
        action.initialStateCheck = entry.value("initialStateCheck", false);
    }
    for (const Json& entry : json.at("bindings")) AddBinding(map, entry);
    return map;
}

ControlScheme ReadScheme(const Json& json) {
    ControlScheme scheme{json.at("name"), json.at("bindingGroup")};
    for (const Json& device : json.at("devices")) scheme.devices.push_back(device.at("devicePath"));
    return scheme;
}

}  // namespace

std::shared_ptr<ActionSet> ActionSet::Parse(std::string_view json, std::string_view fileName) {
    try {
        const Json document = Json::parse(json);
        ActionSet set;
        set.name = document.at("name");
        for (const Json& map : document.at("maps")) set.maps.push_back(ReadMap(map));
        for (const Json& scheme : document.at("controlSchemes")) set.controlSchemes.push_back(ReadScheme(scheme));
        // Reached only when the whole document has been read, so a set that fails halfway is never
        // watched.
        return Watched(std::move(set));
    } catch (const std::exception& failure) {
        // Wraps every failure, whether from the JSON library or the readers above, so that the
        // message names the file.
        throw DataError(fmt::format("{}: {}", fileName, failure.what()));
    }
}

}  // namespace platform
