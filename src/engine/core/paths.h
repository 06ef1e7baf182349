#pragma once

#include <filesystem>

namespace engine {

/// Where the files are.
struct Paths {
    /// Scenes, templates, skeletons, texts and settings.
    static inline std::filesystem::path content;
    /// Atlases, sounds and music made by the build.
    static inline std::filesystem::path baked;
    /// The player's saves and settings.
    static inline std::filesystem::path data;
};

}  // namespace engine
