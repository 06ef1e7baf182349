/*
 * Keeps a linked list of the names that code asks content for and checks them against it. Each
 * NeededName puts itself at the head of the list when constructed, which needs no allocation.
 * Filed and CheckAll later walk that list and expand each series into its numbered names. The
 * lookups for scenes and sound groups gather their names on first use and keep them.
 */
#include "engine/content/needed_name.h"

#include <fmt/core.h>

#include <set>
#include <string>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/content/blueprint.h"
#include "engine/content/problems.h"
#include "engine/content/value.h"
#include "engine/text/translations.h"

namespace engine {
namespace {

// Constant-initialised, so filing may begin before any other static of the program is made.
const NeededName* firstFiled = nullptr;

bool IsScene(std::string_view name) {
    static const std::vector<std::string> scenes = ListContent("scenes");
    // Binary search relies on ListContent giving the names in sorted order.
    return std::ranges::binary_search(scenes, name);
}

bool IsSoundGroup(std::string_view group) {
    static const std::set<std::string, std::less<>> groups = [] {
        std::set<std::string, std::less<>> found;
        for (const AudioClip* clip : AudioClip::InFolder("sounds")) found.insert(clip->Group());
        ReadContentFile("sounds/replaced.json", [&found](const Value& names) {
            for (const std::string& name : names.As<std::vector<std::string>>()) found.insert(name);
        });
        return found;
    }();
    return groups.contains(group);
}

}  // namespace

// Filed tells kinds apart by address, so a second Kind with the same noun has a list of its own.
const NeededName::Kind TERM{"term", &Translations::Has};
const NeededName::Kind TEMPLATE{"template", &Blueprint::TemplateExists};
const NeededName::Kind SCENE{"scene", &IsScene};
const NeededName::Kind SOUND{"sound group", &IsSoundGroup};

// Only the pointer to the text is kept, so it must live as long as this object. The old head is
// read into next before the body replaces it.
NeededName::NeededName(const Kind& kind, const char* name) : kind(kind), name(name), next(firstFiled) {
    firstFiled = this;
}

NeededName::NeededName(const Kind& kind, const char* pattern, int first, int last)
    : kind(kind), name(pattern), first(first), last(last), isSeries(true), next(firstFiled) {
    firstFiled = this;
}

// Only the first "{}" is replaced: "Level{}" with 3 splits into "Level" and "", giving "Level3". A
// pattern without one comes back unchanged.
std::string NeededName::Numbered(std::string_view pattern, int number) {
    const std::size_t mark = pattern.find("{}");
    if (mark == std::string_view::npos) return std::string(pattern);
    return fmt::format("{}{}{}", pattern.substr(0, mark), number, pattern.substr(mark + 2));
}

std::vector<std::string> NeededName::Filed(const Kind& kind) {
    std::set<std::string> names;
    for (const NeededName* filed = firstFiled; filed; filed = filed->next) {
        if (&filed->kind != &kind) continue;
        if (!filed->isSeries) names.emplace(filed->name);
        for (int number = filed->first; filed->isSeries && number <= filed->last; ++number) {
            names.insert(Numbered(filed->name, number));
        }
    }
    return {names.begin(), names.end()};
}

void NeededName::CheckAll(Problems& problems) {
    // Keyed by noun rather than by kind, so a name missing from two kinds that share a noun is
    // reported once.
    std::set<std::pair<std::string, std::string>> missing;
    for (const NeededName* filed = firstFiled; filed; filed = filed->next) {
        if (!filed->kind.exists) continue;
        if (!filed->isSeries) {
            if (!filed->kind.exists(filed->name)) missing.emplace(filed->kind.noun, filed->name);
            continue;
        }
        for (int number = filed->first; number <= filed->last; ++number) {
            std::string name = Numbered(filed->name, number);
            if (!filed->kind.exists(name)) missing.emplace(filed->kind.noun, std::move(name));
        }
    }
    for (const auto& [noun, name] : missing) {
        problems.Add(Problem{.kind = ProblemKind::MISSING_NAME, .noun = noun, .name = name, .isAskedFor = true});
    }
}

}  // namespace engine
