#include "engine/content/problems.h"

#include <fmt/core.h>

#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/content/blueprint.h"
#include "engine/content/builder.h"
#include "engine/text/translations.h"

namespace engine {
namespace {

/// The check under way, if any.
Problems* current = nullptr;

std::vector<void (*)(Problems&)>& ExtraChecks() {
    static std::vector<void (*)(Problems&)> checks;
    return checks;
}

bool IsTerm(std::string_view term) {
    return term.empty() || Translations::Has(term);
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
    return group.empty() || groups.contains(group);
}

void CheckEach(const Value& value, bool (*exists)(std::string_view), const char* kind,
               std::vector<std::string>& lines) {
    if (value.IsList()) {
        for (std::size_t i = 0; i < value.Size(); ++i) CheckEach(value[i], exists, kind, lines);
        return;
    }
    if (!value.IsString() || exists(value.As<std::string>())) return;
    try {
        value.Fail(fmt::format("there is no {} \"{}\"", kind, value.As<std::string>()));
    } catch (const ContentError& error) {
        lines.emplace_back(error.what());
    }
}

template <class Work>
void Collect(std::vector<std::string>& lines, const Work& work) {
    try {
        work();
    } catch (const std::exception& error) {
        lines.emplace_back(error.what());
    }
}

}  // namespace

void Problems::Add(std::string_view problem) {
    lines.push_back(where.empty() ? std::string(problem) : fmt::format("{}: {}", where, problem));
}

void Problems::RequireTerm(std::string_view term) {
    Require(IsTerm(term), fmt::format("there is no term \"{}\"", term));
}

void Problems::RequireSoundGroup(std::string_view group) {
    Require(IsSoundGroup(group), fmt::format("there is no sound group \"{}\"", group));
}

void Problems::CheckTerms(const Value& value) {
    if (current) CheckEach(value, IsTerm, "term", current->lines);
}

void Problems::CheckSoundGroups(const Value& value) {
    if (current) CheckEach(value, IsSoundGroup, "sound group", current->lines);
}

bool Problems::AddCheck(void (*check)(Problems&)) {
    ExtraChecks().push_back(check);
    return true;
}

void Problems::CheckObject(const Object& object, const std::string& file) {
    for (const auto& component : object.Components()) {
        where = fmt::format("{}: {}: {}", file, object.Path(), Builder::TypeName(*component));
        try {
            component->Check(*this);
        } catch (const std::exception& error) {
            Add(error.what());
        }
    }
    where.clear();
    for (const Object* child : object.Children()) CheckObject(*child, file);
}

// A template that others extend is checked as a part of them too, so by itself it need not be whole.
void Problems::CheckFile(const std::string& path) {
    const bool isPart = Blueprint::IsExtended(path);
    if (isPart && Blueprint::IsBase(path)) return;
    try {
        CheckObject(*Builder::FindTemplate(path), "templates/" + path + ".json");
    } catch (const UnknownNameError&) {
        if (!isPart) throw;
    }
}

std::vector<std::string> Problems::FindAll() {
    Problems problems;
    current = &problems;
    std::vector<std::string>& lines = problems.lines;

    const std::vector<std::string> scenes = ListContent("scenes");
    const std::vector<std::string> templates = ListContent("templates");
    problems.Require(!scenes.empty(), "there are no scenes");
    for (const std::string& path : templates) Collect(lines, [&] { Blueprint::OfTemplate(path); });
    for (const std::string& name : scenes) {
        Collect(lines, [&] { problems.CheckObject(*Builder::BuildScene(name), "scenes/" + name + ".json"); });
    }
    for (const std::string& path : templates) Collect(lines, [&] { problems.CheckFile(path); });
    for (const auto check : ExtraChecks()) Collect(lines, [&] { check(problems); });

    current = nullptr;
    std::set<std::string> seen;
    std::erase_if(lines, [&seen](const std::string& line) { return !seen.insert(line).second; });
    return lines;
}

}  // namespace engine
