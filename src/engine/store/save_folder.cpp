/*
 * Opens a data folder for one process and makes sure that a readable save stands in it. The
 * constructor takes the lock, reads the database, falls back to the last good copy or else to an
 * empty file when it is damaged, loads the key, and finally refreshes the good copy. That copy is
 * renewed only after a successful read, so it holds the state of the last good start.
 */
#include "engine/store/save_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/store/store.h"

namespace engine {

namespace fs = std::filesystem;

SaveFolder::SaveFolder(const fs::path& folder, SaveTables& tables)
    : file(folder / "save.db"), goodCopy(folder / "save.db.good") {
    fs::create_directories(folder);
    if (access(folder.c_str(), W_OK) != 0) throw std::system_error(errno, std::generic_category());
    // Comes before any use of the save. The member stands before the database in the class, so the
    // lock is released only after the database has closed.
    if (!lock.emplace(folder / "save.lock", O_RDWR | O_CREAT).TryLock()) {
        throw StoreError(fmt::format("Another copy of the game is already using {}. Close it first.", folder.string()));
    }

    // SQLite takes a file that was cut to nothing, or to one byte, for a new database.
    const bool wasEmptied = fs::exists(file) && fs::file_size(file) <= 1 && fs::exists(goodCopy);
    if (wasEmptied || !TryRead(tables)) {
        const std::optional<std::string> copy = ReadFile(goodCopy);
        SetAsideAndReplace(copy.value_or(""));
        const bool isRead = TryRead(tables);
        if (!isRead) SetAsideAndReplace("");
        if (!isRead && !TryRead(tables)) throw DatabaseError("a new save could not be made", false);
        Log::Warning(fmt::runtime(copy && isRead ? "The copy made at the last good start has taken its place."
                                                 : "There is no good copy of it, so the game starts afresh."));
    }
    cipher.emplace(folder / "save.key");
    KeepGoodCopy();
}

bool SaveFolder::TryRead(SaveTables& tables) {
    try {
        tables = database.emplace(file).Read();
        return true;
    } catch (const DatabaseError& error) {
        // Closes a database that opened but could not be read, before its files are moved.
        database.reset();
        if (!error.isDamage) throw;
        return false;
    }
}

void SaveFolder::SetAsideAndReplace(const std::string& replacement) {
    // Copied and then replaced in one step, so that an interruption never leaves the folder without a save.
    const fs::path aside = NameForDamaged(file);
    fs::copy_file(file, aside);
    // SQLite finds these by the database's name. Left behind, the old log would be taken for the
    // new file's; renamed, it stays with the damaged copy.
    for (const char* suffix : {"-wal", "-journal"}) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside.string() + suffix);
    }
    ReplaceFile(file, replacement);
    Log::Warning("The save {} is damaged and has been set aside as {}.", file.string(), aside.filename().string());
}

void SaveFolder::KeepGoodCopy() {
    try {
        const std::string snapshot = database->Snapshot();
        if (ReadFile(goodCopy) != snapshot) ReplaceFile(goodCopy, snapshot);
    } catch (const std::runtime_error& error) {
        Log::Warning("No spare copy of the save could be made: {}", error.what());
    }
}

}  // namespace engine
