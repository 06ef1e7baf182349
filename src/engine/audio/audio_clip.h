#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A baked sound effect or piece of music. Clips live for the whole run.
struct AudioClip {
    /// Such as "Pain_2"; content names a clip with its folder, as "sounds/Pain_2" or "music/menu".
    std::string name;
    std::string file;
    float seconds = 0;

    /// The name up to its last "_": the variants of one sound share it.
    std::string Group() const { return name.substr(0, name.rfind('_')); }

    /// The clip at this path, or none.
    static const AudioClip* Find(std::string_view path);
    /// Every clip of "sounds" or "music", by name.
    static std::vector<const AudioClip*> InFolder(std::string_view folder);
};

}  // namespace engine
