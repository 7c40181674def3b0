/*
 * Runs zenity as a child process and reads the chosen path from its standard output through a
 * pipe. Poll collects what has come without blocking; the end of the output leads to Conclude,
 * which reaps the child and settles the state.
 */
#include "platform/services/file_picker.h"

#include <csignal>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/log.h"

namespace platform {
namespace {

constexpr const char* kVideoFilter =
    "--file-filter=Videos | *.mp4 *.m4v *.mkv *.webm *.mov *.avi *.ogv *.3gp *.MP4 *.MOV";

/// Gives 0, or the error's number.
int StartDialog(const char* filter, int output, pid_t& process) {
    // A null filter ends the list early, and the dialog then shows all files.
    const char* arguments[] = {"zenity", "--file-selection", filter, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy on standard output stays open in the child, while O_CLOEXEC closes the pipe's own
    // two ends there.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    const int error = posix_spawnp(&process, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

}  // namespace

FilePicker::FilePicker(std::string_view type) {
    int ends[2] = {-1, -1};
    const int error = pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0
                          ? errno
                          : StartDialog(type == "video/*" ? kVideoFilter : nullptr, ends[1], process);
    // While the game held its own writing end, `read` would never report the end of the output.
    close(ends[1]);
    output = ends[0];
    if (error == 0) return;
    LogError("The file dialog (zenity) could not be started: {}", std::strerror(error));
    state = State::Failed;
}

FilePicker::~FilePicker() {
    close(output);
    // In any other state the child has been reaped or never ran, so its number may belong to
    // another process.
    if (state != State::Open) return;
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

FilePicker::State FilePicker::Poll() {
    if (state != State::Open) return state;
    char buffer[4096];
    ssize_t count;
    while ((count = read(output, buffer, sizeof buffer)) > 0) path.append(buffer, count);
    // A count of -1, as when nothing has arrived yet, leaves the dialog open.
    if (count == 0) state = Conclude();
    return state;
}

FilePicker::State FilePicker::Conclude() {
    waitpid(process, nullptr, 0);
    if (path.ends_with('\n')) path.pop_back();
    if (path.empty()) return State::Cancelled;
    // Just a refusal of permission gives Denied; a file that `access` fails on for another reason
    // is still Picked.
    return access(path.c_str(), R_OK) != 0 && errno == EACCES ? State::Denied : State::Picked;
}

}  // namespace platform
