/*
 * Layers the player's own settings file over the one shipped with the game, and keeps the result
 * in a service of the engine.
 */
#include "platform/store/config.h"

#include <filesystem>

#include "platform/scene/engine.h"

namespace platform {
namespace {

struct LoadedSettings : Service {
    // Needs a current engine, for its data folder; LoadConfig itself does not.
    const DataNode root = LoadConfig(Engine::Current().options.dataFolder);
};

}  // namespace

DataNode LoadConfig(const std::string& dataFolder) {
    const DataNode defaults = DataNode::Load("settings.toml");
    const std::string own = std::filesystem::path(dataFolder) / "settings.toml";
    return std::filesystem::exists(own) ? DataNode::LoadFile(own).Over(defaults) : defaults;
}

const DataNode& Config() { return The<LoadedSettings>().root; }

}  // namespace platform
