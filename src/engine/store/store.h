#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The save cannot be used at all; the message is meant for the player.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The saved settings: a flat map from keys to integers, floats and texts. Reads come from memory, and a value of
/// another kind reads as absent. All that one frame changed reaches the disk together or not at all.
class Store {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    /// A flag is the integer 1; any other integer is false.
    static bool GetFlag(std::string_view key, bool fallback = false) { return GetInt(key, fallback) == 1; }
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFlag(std::string_view key, bool flag) { SetInt(key, flag); }
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    /// Empties the plain store.
    static void DeleteAll();
    /// Asks for a commit at the end of this frame.
    static void Flush();

    /// The enciphered copies, which live in the same database and are committed with the rest.
    static bool HasSecret(std::string_view key);
    /// None when absent or unreadable.
    static std::optional<std::string> GetSecret(std::string_view key);
    static void SetSecret(std::string_view key, std::string_view value);

    /// The plain store as one JSON object, with JSON records parsed.
    static std::string Dump();

    /// Opens save.db in the folder, making both if need be. Throws `StoreError`.
    static void Open(const std::filesystem::path& folder);
    /// Commits if a flush was asked for and anything changed.
    static void EndFrame();
    /// Commits whatever changed, asked for or not.
    static void Commit();
    static void Close();
};

}  // namespace engine
