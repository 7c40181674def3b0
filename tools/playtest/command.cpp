/*
 * Command tables in other files register themselves in one shared list, and RunCommand finds a
 * line's first word there and turns its result or exception into JSON.
 */
#include "command.h"

namespace {

std::vector<Command>& AllCommands() {
    // Built on first use, so tables constructed before main can register in whatever order their
    // files are initialised.
    static std::vector<Command> commands;
    return commands;
}

const Command& Find(const std::string& name) {
    const auto found = std::ranges::find(AllCommands(), name, &Command::name);
    if (found == AllCommands().end()) throw CommandError("there is no command \"" + name + '"');
    return *found;
}

}  // namespace

CommandTable::CommandTable(std::initializer_list<Command> commands) {
    AllCommands().insert(AllCommands().end(), commands);
}

Json RunCommand(Session& session, std::string_view line) {
    try {
        Arguments arguments(line);
        Json answer = Find(arguments.Word()).run(session, arguments);
        // A command's `{}` is a null value, which this assignment turns into an object.
        answer["ok"] = true;
        return answer;
    } catch (const std::exception& failure) {
        return {{"ok", false}, {"error", failure.what()}};
    }
}
