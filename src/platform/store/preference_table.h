#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace platform {

/// The empty alternative stands for a deleted key.
using PreferenceValue = std::variant<std::monostate, int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

struct StoreError : std::runtime_error {
    StoreError(const std::string& message, bool damaged) : std::runtime_error(message), damaged(damaged) {}
    bool damaged;  ///< the file's contents are at fault, not the disk or another program
};

/// The SQLite file behind the preferences. Everything here throws StoreError.
class PreferenceTable {
public:
    /// Opens the file; one that is absent or empty becomes an empty table.
    explicit PreferenceTable(const std::string& path);

    /// Checks the whole file and reads it.
    PreferenceMap Read();
    /// One transaction: all of the changes land, or none.
    void Write(const PreferenceMap& changes);
    /// The bytes of a copy of the file.
    std::string Snapshot();

private:
    class Statement;
    void Execute(const char* sql);
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace platform
