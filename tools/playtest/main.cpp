// The whole game without a window: a command a line on standard input, a line of JSON for each on standard output.

#include <poll.h>
#include <unistd.h>

#include "command.h"
#include "platform/host/launch.h"

namespace {

constexpr int kIdleNapMs = 5;

/// The standard output for the answers alone: whatever a library prints there goes to standard error instead.
std::FILE* ClaimStandardOutput() {
    std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

/// The next line, or none at the end of the input. The game's connections stay alive while it waits.
std::optional<std::string> ReadLine() {
    std::string line;
    for (char next = 0; next != '\n';) {
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
        while (poll(&input, 1, kIdleNapMs) <= 0) Engine::Current().KeepAlive();
        if (read(STDIN_FILENO, &next, 1) != 1) return line.empty() ? std::nullopt : std::optional{line};
        if (next != '\n' && next != '\r') line += next;
    }
    return line;
}

void Serve(const Options& options) {
    std::FILE* answers = ClaimStandardOutput();
    Session session(options);
    while (!Engine::Current().QuitRequested()) {
        const std::optional<std::string> line = ReadLine();
        if (!line) break;
        fmt::print(answers, "{}\n", RunCommand(session, *line).dump(-1, ' ', false, Json::error_handler_t::replace));
        std::fflush(answers);
    }
}

}  // namespace

int main(int count, char** words) {
    TuneAllocator();
    try {
        Serve(ParseOptions({words + 1, words + count}));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
