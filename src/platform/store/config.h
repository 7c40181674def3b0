#pragma once

#include "platform/core/data_file.h"

namespace platform {

/// The settings: `data/settings.toml`, overridden by a `settings.toml` in the player's data folder.
/// They are read at the first call, which throws DataError on a malformed file.
const DataNode& Config();

}  // namespace platform
