#pragma once

#include "platform/core/data_file.h"

namespace platform {

/// The settings: `data/settings.toml`, overridden by a `settings.toml` in the player's data folder.
/// They are read at the first call, which throws DataError on a malformed file.
const DataNode& Config();
/// The same, read afresh, for whoever needs them before there is an engine.
DataNode LoadConfig(const std::string& dataFolder);

}  // namespace platform
