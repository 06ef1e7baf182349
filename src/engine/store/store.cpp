/*
 * Serves settings and secrets from maps in memory and passes changed rows to the save folder.
 * Setters update a map and note the key; Flush only raises a flag, which EndFrame turns into a
 * Commit, so what one frame changed lands in one transaction. The functions share one state
 * object, with no lock around it. Without an open folder settings still work in memory, but
 * secrets are not kept.
 */
#include "engine/store/store.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/store/save_folder.h"
#include "engine/store/untrusted_json.h"

namespace engine {
namespace {

constexpr int FRAMES_BETWEEN_RETRIES = 60;

struct State {
    SaveTables tables;
    /// None while the store is closed; it then works in memory alone.
    std::unique_ptr<SaveFolder> folder;
    bool isFlushWanted = false;
    bool hasFailed = false;
    int framesUntilRetry = 0;
} state;

// Null when the key is absent or holds another kind. The pointer goes into the map, so it lasts
// only until that row is changed or erased.
template <class T>
const T* Find(std::string_view key) {
    const auto& rows = state.tables.settings.rows;
    const auto row = rows.find(key);
    return row == rows.end() ? nullptr : std::get_if<T>(&row->second);
}

template <class T>
void Set(std::string_view key, T value) {
    const T* present = Find<T>(key);
    // An equal value costs no write, but a new kind counts as a change: setting float 1 over int 1
    // replaces the row.
    if (present && *present == value) return;
    state.tables.settings.rows.insert_or_assign(std::string(key), std::move(value));
    state.tables.settings.changed.emplace(key);
}

/// An entry sealed under a lost key counts as absent, so that the plain copy serves.
const std::string* FindSealed(std::string_view key) {
    // The folder may be used unchecked once a row is found: secrets come only from Open or
    // SetSecret, and both need a folder.
    const auto& rows = state.tables.secrets.rows;
    const auto row = rows.find(key);
    return row != rows.end() && state.folder->GetCipher().Recognises(row->second) ? &row->second : nullptr;
}

nlohmann::json ToJson(const SaveTables::Setting& setting) {
    const auto* text = std::get_if<std::string>(&setting);
    if (text) {
        nlohmann::json record = ParseUntrustedJson(*text);
        // Only objects and arrays are unpacked, so the text 12 stays a string and does not turn
        // into a number.
        if (record.is_structured()) return record;
    }
    return std::visit([](const auto& value) { return nlohmann::json(value); }, setting);
}

}  // namespace

bool Store::HasKey(std::string_view key) {
    return state.tables.settings.rows.contains(key);
}

int Store::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Store::DeleteKey(std::string_view key) {
    // The key stays in the changed set without a row, which tells WriteChanges to delete it on
    // disk.
    if (state.tables.settings.rows.erase(std::string(key))) state.tables.settings.changed.emplace(key);
}

void Store::DeleteAll() {
    for (const auto& row : state.tables.settings.rows) state.tables.settings.changed.insert(row.first);
    state.tables.settings.rows.clear();
}

void Store::Flush() {
    state.isFlushWanted = true;
}

bool Store::HasSecret(std::string_view key) {
    return FindSealed(key) != nullptr;
}

std::optional<std::string> Store::GetSecret(std::string_view key) {
    const std::string* sealed = FindSealed(key);
    return sealed ? state.folder->GetCipher().Unseal(*sealed) : std::nullopt;
}

void Store::SetSecret(std::string_view key, std::string_view value) {
    // Compares the opened texts, since sealing the same value again gives other bytes. An
    // unreadable entry never matches and is replaced.
    if (!state.folder || GetSecret(key) == value) return;
    state.tables.secrets.rows.insert_or_assign(std::string(key), state.folder->GetCipher().Seal(value));
    state.tables.secrets.changed.emplace(key);
}

std::string Store::Dump() {
    nlohmann::json all = nlohmann::json::object();
    for (const auto& [key, setting] : state.tables.settings.rows) all[key] = ToJson(setting);
    return all.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Store::Open(const std::filesystem::path& folder) {
    // Saves and releases the previous folder first; reopening the same one would otherwise meet
    // its own lock. Settings made while closed are dropped too.
    Close();
    try {
        SaveTables tables;
        state.folder = std::make_unique<SaveFolder>(folder, tables);
        state.tables = std::move(tables);
    } catch (const StoreError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw StoreError(fmt::format("The game cannot keep its saves in {} ({}). Name another folder with --data-dir.",
                                     folder.string(), error.what()));
    }
}

void Store::EndFrame() {
    // After a failure the next 59 calls return here and the 60th tries again, even if Flush was
    // called in between.
    if (state.framesUntilRetry > 0 && --state.framesUntilRetry > 0) return;
    if (state.isFlushWanted) Commit();
}

void Store::Commit() {
    state.isFlushWanted = false;
    if (!state.folder || !state.tables.HasChanges()) return;
    try {
        state.folder->Write(state.tables);
        // Reached only when the transaction went through; after a failure the keys remain, and the
        // retry writes them again.
        state.tables.settings.changed.clear();
        state.tables.secrets.changed.clear();
        if (std::exchange(state.hasFailed, false)) Log::Warning("The save has been written after all.");
    } catch (const DatabaseError& error) {
        if (!std::exchange(state.hasFailed, true)) {
            Log::Error("The save could not be written ({}); the game keeps trying.", error.what());
        }
        state.isFlushWanted = true;
        state.framesUntilRetry = FRAMES_BETWEEN_RETRIES;
    }
}

void Store::Close() {
    Commit();
    if (state.hasFailed) Log::Error("The latest progress could not be saved before closing.");
    state = {};
}

}  // namespace engine
