/*
 * Starts a program with a pipe to its standard input and another from its output, and ends it with
 * the object. Writes are flushed line by line, so a caller can send a line and then block on the
 * answer. Wait collects the child once and keeps its status for later calls.
 */
#include "support/child_process.h"

#include <csignal>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    std::signal(SIGPIPE, SIG_IGN);  // writing to a child that has died must fail the test, not end the run
    std::vector<char*> words;
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);

    int toChild[2], fromChild[2];
    // Close-on-exec keeps these ends out of other programs started later, where they would hold
    // the pipes open; the copies made by dup2 stay open in the child.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0 || (pid = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), command[0]);
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        execvp(words[0], words.data());
        // Reached only if execvp failed. It skips the exit handlers and buffers copied from the
        // parent.
        _exit(127);
    }
    close(toChild[0]);
    // While this copy stayed open, reading would never meet the end of the output.
    close(fromChild[1]);
    input = fdopen(toChild[1], "w");
    output = fdopen(fromChild[0], "r");
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
    std::fclose(input);
    std::fclose(output);
}

std::string ChildProcess::Built(const std::string& program) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(program);
}

void ChildProcess::WriteLine(const std::string& line) {
    std::fputs((line + '\n').c_str(), input);
    std::fflush(input);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    for (int next; (next = std::fgetc(output)) != EOF && next != '\n';) line += static_cast<char>(next);
    return line;
}

std::string ChildProcess::ReadAll() {
    std::string text;
    for (int next; (next = std::fgetc(output)) != EOF;) text += static_cast<char>(next);
    return text;
}

void ChildProcess::Signal(int signal) const {
    if (pid) kill(pid, signal);
}

int ChildProcess::Wait() {
    // The id is cleared as the child is collected, so Signal cannot reach a process that has since
    // been given the same number.
    if (pid) waitpid(std::exchange(pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}
