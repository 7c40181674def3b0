#include "platform/store/config.h"

#include <filesystem>

#include "platform/scene/engine.h"
#include "platform/store/files.h"

namespace platform {
namespace {

DataNode LoadSettings() {
    const DataNode defaults = DataNode::Load("settings.toml");
    const std::string own = PlayerFile("settings.toml");
    return std::filesystem::exists(own) ? DataNode::LoadFile(own).Over(defaults) : defaults;
}

struct LoadedSettings : Service {
    const DataNode root = LoadSettings();
};

}  // namespace

const DataNode& Config() { return The<LoadedSettings>().root; }

}  // namespace platform
