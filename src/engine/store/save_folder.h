#pragma once

#include <optional>

#include "engine/store/cipher.h"
#include "engine/store/database.h"
#include "engine/store/files.h"

namespace engine {

/// A data folder that this process alone holds: the database, its last good copy and its key.
class SaveFolder {
public:
    /// Reads the save into `tables`, from the last good copy if it is damaged. Throws what its parts throw, and
    /// `StoreError` when another copy of the game holds the folder.
    SaveFolder(const std::filesystem::path& folder, SaveTables& tables);

    void Write(const SaveTables& tables) { database->Write(tables); }
    const Cipher& GetCipher() const { return *cipher; }

private:
    /// False when the file is damaged.
    bool TryRead(SaveTables& tables);
    void SetAsideAndReplace(const std::string& replacement);
    void KeepGoodCopy();

    std::filesystem::path file, goodCopy;
    std::optional<FileHandle> lock;
    std::optional<Database> database;
    std::optional<Cipher> cipher;
};

}  // namespace engine
