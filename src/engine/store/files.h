#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a small file; none when it is missing, unreadable or longer than `longest`.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t longest = 16 << 20);

/// Gives the file new bytes, durably and whole or not at all; only its owner can read it. Throws `std::system_error`.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// A name beside a damaged file, not yet taken, under which it can be kept.
std::filesystem::path NameForDamaged(const std::filesystem::path& file);

/// An open file descriptor.
class FileHandle {
public:
    /// Takes the flags of open(2), and creates with mode 0600. Throws `std::system_error`.
    FileHandle(const std::filesystem::path& file, int flags);
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    void Write(std::string_view bytes);
    void Sync();
    /// False when another handle has the lock. It ends with the handle, however the process ends.
    bool TryLock();

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path path;
    int descriptor;
};

}  // namespace engine
