#pragma once

#include <cstdio>
#include <string>
#include <vector>

/// A program run by a test, with its standard input and output piped. It is killed if it outlives this.
class ChildProcess {
public:
    /// `command[0]` is looked up on the PATH unless it holds a slash.
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;

    /// The path of one of the programs that are built beside the tests.
    static std::string Built(const std::string& program);

    void WriteLine(const std::string& line);
    /// Without its end; empty once the output has closed.
    std::string ReadLine();
    std::string ReadAll();
    void Signal(int signal) const;
    /// The process id; 0 once it has ended.
    int Id() const { return pid; }
    /// Waits for the end. Gives the exit status, or the negated number of the signal that killed it.
    int Wait();

private:
    int pid = 0;  ///< 0 once it has ended
    int status = 0;
    std::FILE* input = nullptr;
    std::FILE* output = nullptr;
};
