/*
 * Stores preferences as rows of a key and an untyped value in SQLite. The nested Statement wraps a
 * prepared statement for the length of a scope, and Check turns SQLite's result codes into
 * StoreError, marking whether the file itself is damaged. Callers rely on that mark to choose
 * between setting the file aside and trying again later.
 */
#include "platform/store/preference_table.h"

#include <sqlite3.h>

namespace platform {

class PreferenceTable::Statement {
public:
    Statement(PreferenceTable& table, const char* sql) : table(table) {
        table.Check(sqlite3_prepare_v2(table.database.get(), sql, -1, &statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;

    /// False when there are no more rows.
    bool Step() {
        const int result = sqlite3_step(statement);
        table.Check(result);
        return result == SQLITE_ROW;
    }

    // Binds, executes and resets, so one statement can serve many rows. A deletion matches none of
    // the three types, so only the key is bound, which is all that the DELETE takes.
    void Run(const std::string& key, const PreferenceValue& value) {
        BindText(1, key);
        if (const auto* whole = std::get_if<int>(&value)) sqlite3_bind_int(statement, 2, *whole);
        if (const auto* real = std::get_if<float>(&value)) sqlite3_bind_double(statement, 2, *real);
        if (const auto* text = std::get_if<std::string>(&value)) BindText(2, *text);
        Step();
        sqlite3_reset(statement);
    }

    std::string Text(int column) const {
        // The text is fetched before its length, as SQLite may convert the value on the first
        // call. Using the length keeps any zero bytes inside the text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }

    // The value column has no declared type, so SQLite stores each value as it was bound: the
    // float 2.0 comes back as a float, not as an int.
    PreferenceValue Value(int column) const {
        const int type = sqlite3_column_type(statement, column);
        if (type == SQLITE_INTEGER) return sqlite3_column_int(statement, column);
        if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(statement, column));
        return Text(column);
    }

private:
    void BindText(int place, const std::string& text) {
        // SQLITE_STATIC means that SQLite does not copy the text; it has to live until Run has
        // stepped the statement.
        table.Check(sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    PreferenceTable& table;
    sqlite3_stmt* statement = nullptr;
};

PreferenceTable::PreferenceTable(const std::string& path) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that it gets closed and can still supply the error message.
    database.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, 2000);  // another copy of the game may be saving
    Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

void PreferenceTable::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the file does not hold our table.
    const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw StoreError(sqlite3_errmsg(database.get()), damaged);
}

void PreferenceTable::Execute(const char* sql) { Check(sqlite3_exec(database.get(), sql, {}, {}, {})); }

PreferenceMap PreferenceTable::Read() {
    if (Statement check(*this, "PRAGMA integrity_check"); !check.Step() || check.Text(0) != "ok")
        throw StoreError("the file is inconsistent", true);
    PreferenceMap values;
    for (Statement rows(*this, "SELECT key, value FROM preferences WHERE value NOT NULL"); rows.Step();)
        values[rows.Text(0)] = rows.Value(1);
    return values;
}

void PreferenceTable::Write(const PreferenceMap& changes) {
    try {
        // Takes the write lock at once, so a wait for another program happens here, before any
        // change is made.
        Execute("BEGIN IMMEDIATE");
        Statement put(*this, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
        Statement erase(*this, "DELETE FROM preferences WHERE key = ?");
        for (const auto& [key, value] : changes)
            (std::holds_alternative<std::monostate>(value) ? erase : put).Run(key, value);
        Execute("COMMIT");
    } catch (const StoreError&) {
        // Both statements are already finalized here. The result is ignored, since there may be no
        // transaction to undo, and the first error is the one to report.
        sqlite3_exec(database.get(), "ROLLBACK", {}, {}, {});
        throw;
    }
}

std::string PreferenceTable::Snapshot() {
    Read();  // a damaged file must never replace a good copy
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes{sqlite3_serialize(database.get(), "main", &size, 0),
                                                                sqlite3_free};
    if (!bytes) throw StoreError("the file cannot be copied", false);
    return {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

}  // namespace platform
