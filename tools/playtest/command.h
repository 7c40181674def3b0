#pragma once

#include <nlohmann/json.hpp>

#include "arguments.h"
#include "session.h"

using Json = nlohmann::json;

struct Command {
    std::string_view name;
    /// Gives the answer's fields other than "ok" (`{}` for none), or throws.
    Json (*run)(Session& session, Arguments& arguments);
};

/// A file adds its commands by defining one of these: `const CommandTable kCommands{{"wait", Wait}};`.
struct CommandTable {
    CommandTable(std::initializer_list<Command> commands);
};

/// Runs one line, and gives its answer whether it succeeds or fails.
Json RunCommand(Session& session, std::string_view line);

/// [x, y, z].
inline Json ToJson(Vec3 vector) { return {vector.x, vector.y, vector.z}; }
