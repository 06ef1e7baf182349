/*
 * Keeps the settings and secrets of a save in two SQLite tables and reports failures as a
 * DatabaseError that says whether the file is damaged. Opening locks the file, checks its pages
 * and only then switches on the write-ahead log and makes the tables. Read turns the rows into
 * maps, and Write stores just the keys listed as changed, in one transaction.
 */
#include "engine/store/database.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace engine {
namespace {

using Setting = SaveTables::Setting;

void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the tables are not ours.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    // A full disk, for instance, gives SQLITE_FULL and so no damage, which keeps
    // SaveFolder::TryRead from treating the file as lost.
    throw DatabaseError(sqlite3_errmsg(connection), isDamage);
}

class Statement {
public:
    Statement(sqlite3* owner, const char* sql) : connection(owner) {
        Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    Statement& Bind(int value) { return Bound(sqlite3_bind_int(statement, ++bound, value)); }
    Statement& Bind(float value) { return Bound(sqlite3_bind_double(statement, ++bound, value)); }
    // The null destructor tells SQLite that the text stays put, so it must outlive the last Step;
    // WriteChanges binds only strings held by its tables.
    Statement& Bind(const std::string& text) {
        return Bound(sqlite3_bind_text64(statement, ++bound, text.data(), text.size(), nullptr, SQLITE_UTF8));
    }
    Statement& BindBytes(const std::string& bytes) {
        return Bound(sqlite3_bind_blob64(statement, ++bound, bytes.data(), bytes.size(), nullptr));
    }

    /// True while there is a row.
    bool Step() {
        const int result = sqlite3_step(statement);
        Check(connection, result);
        return result == SQLITE_ROW;
    }

    std::string Bytes(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
    }

    // Keeps the kind that the database holds, and gives none for a blob, NULL or a number out of
    // range: 3000000000 does not fit an int and is dropped rather than wrapped.
    std::optional<Setting> AsSetting(int column) const {
        const int kind = sqlite3_column_type(statement, column);
        if (kind == SQLITE_TEXT) return Bytes(column);
        if (kind == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(statement, column);
            if (std::in_range<int>(number)) return static_cast<int>(number);
        }
        if (kind == SQLITE_FLOAT) {
            const double number = sqlite3_column_double(statement, column);
            if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
        }
        return std::nullopt;
    }

private:
    Statement& Bound(int result) {
        Check(connection, result);
        return *this;
    }

    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
    int bound = 0;
};

void WriteChanges(sqlite3* connection, const SaveTables& tables) {
    for (const std::string& key : tables.settings.changed) {
        const auto row = tables.settings.rows.find(key);
        // A changed key with no row was deleted in memory.
        if (row == tables.settings.rows.end()) {
            Statement(connection, "DELETE FROM settings WHERE key = ?").Bind(key).Step();
            continue;
        }
        Statement replace(connection, "REPLACE INTO settings(key, value) VALUES(?, ?)");
        replace.Bind(key);
        // The overload of Bind picks the stored type, so an int 1 goes in as an integer and a
        // float 1 as a real, and AsSetting gets the same kind back.
        std::visit([&replace](const auto& value) { replace.Bind(value).Step(); }, row->second);
    }
    for (const std::string& key : tables.secrets.changed) {
        Statement replace(connection, "REPLACE INTO secrets(key, value) VALUES(?, ?)");
        // The row must exist: SetSecret stores it before naming the key, and Store drops secrets
        // only together with their list of changes.
        replace.Bind(key).BindBytes(tables.secrets.rows.at(key)).Step();
    }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the check, since SQLite can hand back a handle even when opening failed, and
    // that one must be closed too.
    connection.reset(opened);
    Check(opened, result);
    if (sqlite3_db_readonly(opened, "main") == 1) throw DatabaseError("the save is read-only", false);

    // Closing must not fold the log into a file that turns out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Must precede the first use of the log, so that its index stays in this process's memory with
    // no shared file.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
    CheckIntegrity();
    // With the write-ahead log a durable commit costs one sync, which fits into a frame.
    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
        "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value);"
        "CREATE TABLE IF NOT EXISTS secrets(key TEXT PRIMARY KEY, value BLOB)");
    // From here on an ordinary close folds the log into the file again.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

SaveTables Database::Read() {
    SaveTables tables;
    for (Statement row(connection.get(), "SELECT key, value FROM settings"); row.Step();) {
        if (const auto setting = row.AsSetting(1)) tables.settings.rows[row.Bytes(0)] = *setting;
    }
    for (Statement row(connection.get(), "SELECT key, value FROM secrets"); row.Step();) {
        tables.secrets.rows[row.Bytes(0)] = row.Bytes(1);
    }
    return tables;
}

void Database::Write(const SaveTables& tables) {
    try {
        Execute("BEGIN IMMEDIATE");
        WriteChanges(connection.get(), tables);
        Execute("COMMIT");
    } catch (const DatabaseError&) {
        // The result is ignored: SQLite may have rolled back already, or the transaction may never
        // have begun. The rethrown error holds its own message.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::string Database::Snapshot() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(connection.get(), "main", &size, 0),
                                                                &sqlite3_free);
    if (!bytes) throw DatabaseError("the save could not be copied", false);
    return {bytes.get(), bytes.get() + size};
}

void Database::Execute(const char* sql) {
    Check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::CheckIntegrity() {
    Statement check(connection.get(), "PRAGMA integrity_check(1)");
    // plain string: an answer of the database
    if (!check.Step() || check.Bytes(0) != "ok") throw DatabaseError("its pages do not fit together", true);
}

}  // namespace engine
