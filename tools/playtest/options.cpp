/*
 * Reads the command line into Options, and answers an unknown flag, a missing value, a bad size or
 * the lack of a data folder with the usage. The folder is created here, before the engine is given
 * its path.
 */
#include "options.h"

#include <cstdio>
#include <filesystem>

#include "arguments.h"
#include "platform/host/launch.h"

namespace {

constexpr int kLargestSide = 8192;

[[noreturn]] void FailWithUsage() {
    throw std::runtime_error(
        "usage: playtest --data DIR [--size 1280x720] [--no-render] [--real-time] [--touch] [--seed N] [--rooms "
        "HOST:PORT]");
}

glm::ivec2 ParseSize(const char* text) {
    glm::ivec2 size;
    // Five digits at most keep the numbers within an int. Clamping changes a side that is out of
    // range, so 0x720 and 9000x720 are refused.
    if (std::sscanf(text, "%5dx%5d", &size.x, &size.y) != 2 || size != glm::clamp(size, 1, kLargestSide))
        FailWithUsage();
    return size;
}

}  // namespace

Options ParseOptions(std::span<char*> words) {
    Options options;
    // Kept aside because the final choice also depends on the data folder, which may come later on
    // the line.
    bool touch = false;
    // Flags without a value are tested first; past them `++word` steps on to the value, so a
    // closing "--data" gives the usage.
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string_view flag = *word;
        if (flag == "--no-render")
            options.render = false;
        else if (flag == "--touch")
            touch = true;
        else if (flag == "--real-time")
            options.realTime = true;
        else if (++word == words.end())
            FailWithUsage();
        else if (flag == "--data")
            options.engine.dataFolder = *word;
        else if (flag == "--size")
            options.size = ParseSize(*word);
        else if (flag == "--seed")
            options.engine.seed = Arguments(*word).Int();
        else if (flag == "--rooms")
            options.engine.roomsAddress = *word;
        else
            FailWithUsage();
    }
    if (options.engine.dataFolder.empty()) FailWithUsage();
    std::filesystem::create_directories(options.engine.dataFolder);
    options.engine.mobile = platform::WantsTouchControls(options.engine.dataFolder, false) || touch;
    return options;
}
