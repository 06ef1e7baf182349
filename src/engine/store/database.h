#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

/// SQLite refused something.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool damage) : std::runtime_error(message), isDamage(damage) {}
    /// The fault is in the file's bytes, rather than in the disk or the permissions.
    bool isDamage;
};

/// The save's tables in memory, and which of their rows the disk does not have yet.
struct SaveTables {
    using Setting = std::variant<int, float, std::string>;

    template <class T>
    struct Table {
        std::map<std::string, T, std::less<>> rows;
        std::set<std::string> changed;
    };

    Table<Setting> settings;
    /// Enciphered bytes.
    Table<std::string> secrets;

    bool HasChanges() const { return !settings.changed.empty() || !secrets.changed.empty(); }
};

/// The SQLite file of a save. Everything here throws `DatabaseError`.
class Database {
public:
    /// Makes the file if need be. A damaged one is left as it is.
    explicit Database(const std::filesystem::path& file);

    /// Rows that no setting can hold are left out.
    SaveTables Read();
    /// Writes the changed rows in one durable transaction.
    void Write(const SaveTables& tables);
    /// The bytes of a database file with the same content.
    std::string Snapshot();

private:
    void Execute(const char* sql);
    void CheckIntegrity();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace engine
