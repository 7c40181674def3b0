#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The full path of a file in the player's data folder.
std::string PlayerFile(std::string_view name);

/// Writes beside `path` and renames, so the file is replaced whole or not at all. Throws std::system_error.
void WriteFileWhole(const std::string& path, std::string_view contents);

}  // namespace platform
