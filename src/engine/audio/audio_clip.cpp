/*
 * Lists the sound files of a baked folder the first time it is asked for, and hands out pointers
 * into that list. Find and InFolder share the cache, whose map nodes do not move, so the pointers
 * stay valid as more folders are read.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <map>

#include "engine/core/log.h"
#include "engine/core/paths.h"

namespace engine {
namespace {

using Folder = std::map<std::string, AudioClip, std::less<>>;

Folder ReadFolder(std::string_view name) {
    Folder clips;
    // With an error code, a folder that does not exist yields an empty list instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(Paths::baked / name, missing)) {
        if (entry.path().extension() != ".wav" && entry.path().extension() != ".flac") continue;
        SF_INFO info{};
        // Opened only for its header, which gives the length: 88200 frames at 44100 a second are 2
        // seconds.
        SNDFILE* file = sf_open(entry.path().c_str(), SFM_READ, &info);
        if (!file) {
            Log::Error("The sound {} cannot be read: {}", entry.path().string(), sf_strerror(nullptr));
            continue;
        }
        sf_close(file);
        const std::string stem = entry.path().stem();
        clips[stem] = {stem, entry.path(), static_cast<float>(info.frames) / static_cast<float>(info.samplerate)};
    }
    return clips;
}

const Folder& GetFolder(std::string_view name) {
    // Never destroyed, so clips can still be used while other statics are torn down.
    static auto& folders = *new std::map<std::string, Folder, std::less<>>;
    const auto found = folders.find(name);
    return found != folders.end() ? found->second : folders.emplace(name, ReadFolder(name)).first->second;
}

}  // namespace

const AudioClip* AudioClip::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    if (slash == path.npos) return nullptr;
    const Folder& clips = GetFolder(path.substr(0, slash));
    const auto found = clips.find(path.substr(slash + 1));
    return found == clips.end() ? nullptr : &found->second;
}

std::vector<const AudioClip*> AudioClip::InFolder(std::string_view folder) {
    std::vector<const AudioClip*> clips;
    for (const auto& [name, clip] : GetFolder(folder)) clips.push_back(&clip);
    return clips;
}

}  // namespace engine
