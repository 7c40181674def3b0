/*
 * Holds all preferences in memory and writes the changes to SQLite in batches. Set records a
 * change both in `values`, which is read from, and in `unsaved`, which Flush writes as one
 * transaction. EndFrame and Pause decide when that happens. Beside the file lies a good copy,
 * which Open falls back on when the file is missing or damaged.
 */
#include "platform/store/preferences.h"

#include <filesystem>
#include <utility>

#include "platform/core/log.h"
#include "platform/store/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr double kLongestUnsaved = 0.9;  ///< seconds

bool HasContents(const std::string& path) { return fs::exists(path) && fs::file_size(path) > 0; }

}  // namespace

Preferences::Preferences() : path(PlayerFile("preferences.db")), copyPath(PlayerFile("preferences.good.db")) {
    const std::string& folder = Engine::Current().options.dataFolder;
    // Without a folder there is no table: values live in memory only, and Flush does nothing.
    if (folder.empty()) return;
    try {
        fs::create_directories(folder);
        Open();
    } catch (const std::exception& failure) {
        table.reset();
        LogError("{}: the saved game cannot be opened, so nothing will be saved: {}", path, failure.what());
    }
}

void Preferences::Open() {
    // The good copy moves into the place of a file that is gone, and is then checked like any other.
    if (!HasContents(path) && HasContents(copyPath)) fs::rename(copyPath, path);
    try {
        values = table.emplace(path).Read();
    } catch (const StoreError& failure) {
        if (!failure.damaged) throw;
        SetAside(failure.what());
        // Each round moves one damaged file away. If the good copy is damaged too, the third round
        // finds neither and starts an empty table.
        return Open();
    }
    if (!values.empty()) KeepGoodCopy();
}

void Preferences::SetAside(std::string_view reason) {
    // The connection has to be closed before its file is renamed.
    table.reset();
    std::string aside = path + ".damaged";
    for (int count = 2; fs::exists(aside); ++count) aside = fmt::format("{}.damaged-{}", path, count);
    // A journal left behind would be taken for that of the next file at this path, so it moves
    // along under the matching name.
    if (fs::exists(path + "-journal")) fs::rename(path + "-journal", aside + "-journal");
    fs::rename(path, aside);
    LogWarning("The saved game is damaged ({}). It was set aside as {}", reason, aside);
}

const PreferenceValue& Preferences::Value(std::string_view key) const {
    static const PreferenceValue kAbsent;
    const auto found = values.find(key);
    return found != values.end() ? found->second : kAbsent;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float value = Get(key, fallback);
    return std::isfinite(value) ? value : fallback;
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
    if (Value(key) == value) return;
    // Only the first unsaved change starts the clock, so constant changes cannot put off saving:
    // those made at 10.0 and 10.5 are both due from 10.9.
    if (unsaved.empty()) unsavedSince = Time().unscaledNow;
    const std::string name(key);
    // A deletion stays here as an empty value, so that Flush also removes the row.
    unsaved[name] = value;
    if (std::holds_alternative<std::monostate>(value))
        values.erase(name);
    else
        values[name] = std::move(value);
}

void Preferences::EndFrame() {
    if (std::exchange(saveAsked, false) || Time().unscaledNow - unsavedSince >= kLongestUnsaved) Flush();
}

void Preferences::Pause(bool paused) {
    if (!paused) return;
    Flush();
    if (table && copyIsStale && !values.empty()) KeepGoodCopy();
}

void Preferences::Flush() {
    if (!table || unsaved.empty()) return;
    try {
        table->Write(unsaved);
        unsaved.clear();
        failing = false;
        copyIsStale = true;
    } catch (const StoreError& failure) {
        // The changes stay unsaved, and are tried again with whatever follows them.
        unsavedSince = Time().unscaledNow;
        // Logs only the first of a run of failures; a successful save rearms it.
        if (!std::exchange(failing, true)) LogError("{}: the game could not be saved: {}", path, failure.what());
    }
}

void Preferences::KeepGoodCopy() {
    try {
        // Snapshot throws on a damaged file, which leaves the previous copy untouched.
        WriteFileWhole(copyPath, table->Snapshot());
        copyIsStale = false;
    } catch (const std::exception& failure) {
        LogWarning("The saved game's spare copy was not renewed: {}", failure.what());
    }
}

}  // namespace platform
