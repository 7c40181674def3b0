#pragma once

#include <span>

#include "platform/scene/engine.h"

struct Options {
    platform::EngineOptions engine;
    glm::ivec2 size{1280, 720};
    bool render = true;
    bool realTime = false;  ///< frames keep pace with the wall clock, as on a device
};

/// Reads the command line, without the program's name. Throws std::runtime_error with the usage.
Options ParseOptions(std::span<char*> words);
