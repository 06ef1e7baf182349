#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace drive {

/// A new folder that goes, with all that is in it, when this does.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "varethos-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("no temporary folder can be made");
        path = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace drive
