/*
 * Places files in the player's folder and replaces them by way of a draft beside the target.
 */
#include "platform/store/files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <unistd.h>

#include "platform/scene/engine.h"

namespace platform {
namespace {

bool WriteToDisk(const std::string& path, std::string_view contents) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{std::fopen(path.c_str(), "wb"), std::fclose};
    // fflush empties the program's buffer and fsync the system's, so the bytes are on disk before
    // the rename puts them in place of the old file.
    return file && std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::string PlayerFile(std::string_view name) {
    return std::filesystem::path(Engine::Current().options.dataFolder) / name;
}

void WriteFileWhole(const std::string& path, std::string_view contents) {
    // Two copies of the game may share a folder.
    const std::string draft = path + ".new-" + std::to_string(getpid());
    if (WriteToDisk(draft, contents) && std::rename(draft.c_str(), path.c_str()) == 0) return;
    // Saved first, because removing the draft may change errno.
    const int reason = errno;
    std::remove(draft.c_str());
    throw std::system_error(reason, std::generic_category(), path);
}

}  // namespace platform
