/*
 * Reads small files whole, replaces them in one step, and wraps a descriptor whose failed calls
 * throw std::system_error. ReplaceFile writes a draft beside the target, syncs it, renames it over
 * the target and syncs the folder, in that order, so an interruption leaves either the old bytes
 * or the new ones. FileHandle closes its descriptor on destruction, which also ends a lock taken
 * with TryLock.
 */
#include "engine/store/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file, std::size_t longest) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    // Checked before the allocation, so a huge file costs no memory.
    if (error || size > longest) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
    const fs::path draft = file.string() + ".new";
    FileHandle handle(draft, O_WRONLY | O_CREAT | O_TRUNC);
    handle.Write(bytes);
    handle.Sync();
    fs::rename(draft, file);
    // Makes the rename itself durable. A bare file name has no parent, so the path is made
    // absolute first.
    FileHandle(fs::absolute(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

fs::path NameForDamaged(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = file.string() + ".damaged" + std::to_string(number);
        if (!fs::exists(name)) return name;
    }
}

FileHandle::FileHandle(const fs::path& file, int flags)
    : path(file), descriptor(open(file.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (descriptor < 0) Fail();
}

FileHandle::~FileHandle() {
    close(descriptor);
}

void FileHandle::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // An interrupted call wrote nothing and is simply repeated; after a partial write the loop
        // goes on with the rest.
        if (written < 0 && errno != EINTR) Fail();
        if (written > 0) bytes.remove_prefix(written);
    }
}

void FileHandle::Sync() {
    // Some file systems cannot sync a folder.
    if (fsync(descriptor) != 0 && errno != EINVAL) Fail();
}

bool FileHandle::TryLock() {
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) Fail();
    return false;
}

void FileHandle::Fail() const {
    throw std::system_error(errno, std::generic_category(), path.string());
}

}  // namespace engine
