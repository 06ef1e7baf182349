#include "engine/content/problems.h"

#include <fmt/core.h>

#include <set>

#include "engine/content/blueprint.h"
#include "engine/content/builder.h"
#include "engine/text/translations.h"

namespace engine {
namespace {

/// The check under way, if any.
Problems* current = nullptr;
bool isReadingPart = false;

std::vector<void (*)(Problems&)>& ExtraChecks() {
    static std::vector<void (*)(Problems&)> checks;
    return checks;
}

bool IsTerm(std::string_view term) {
    return term.empty() || Translations::Has(term);
}

bool IsSoundGroupOrNone(std::string_view group) {
    return group.empty() || SOUND.exists(group);
}

const NeededName::Kind TERM_OR_NONE{"term", &IsTerm};
const NeededName::Kind SOUND_GROUP_OR_NONE{"sound group", &IsSoundGroupOrNone};

void CheckEach(const Value& value, const NeededName::Kind& kind, std::vector<std::string>& lines) {
    if (value.IsList()) {
        for (std::size_t i = 0; i < value.Size(); ++i) CheckEach(value[i], kind, lines);
        return;
    }
    if (!value.IsString() || kind.exists(value.As<std::string>())) return;
    try {
        value.Fail(fmt::format("there is no {} \"{}\"", kind.noun, value.As<std::string>()));
    } catch (const ContentError& error) {
        lines.emplace_back(error.what());
    }
}

// A mistake that comes to light in another file, such as the skeleton that a unit wears, already says where it is.
// Left without the place of the check that met it, it is reported once however many files use that one.
bool SaysWhere(std::string_view line) {
    const auto end = line.find(": ");
    return end != std::string_view::npos && line.substr(0, end).ends_with(".json");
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
    Require(IsSoundGroupOrNone(group), fmt::format("there is no sound group \"{}\"", group));
}

void Problems::CheckTerms(const Value& value) {
    CheckNames(value, TERM_OR_NONE);
}

void Problems::CheckSoundGroups(const Value& value) {
    CheckNames(value, SOUND_GROUP_OR_NONE);
}

void Problems::CheckNames(const Value& value, const NeededName::Kind& kind) {
    if (current) CheckEach(value, kind, current->lines);
}

void Problems::CheckNumbers(const Value& value, const std::function<bool(double)>& rule, std::string_view what) {
    if (!current) return;
    if (value.IsList()) {
        for (std::size_t i = 0; i < value.Size(); ++i) CheckNumbers(value[i], rule, what);
        return;
    }
    if (!value.IsNumber() || rule(value.Raw().get<double>())) return;
    Collect(current->lines,
            [&] { value.Fail(fmt::format("{} cannot be used: it must be {}", value.Raw().dump(), what)); });
    // Like a field misread, so that the object's own rules do not repeat it.
    ++current->mistakesNoted;
}

void Problems::CheckNotEmpty(const Value& value) {
    if (!current || !value.IsList() || value.Size() > 0) return;
    Collect(current->lines, [&] { value.Fail("the list is empty, and the game cannot use it so"); });
    ++current->mistakesNoted;
}

bool Problems::NoteMistake(const ContentError& mistake) {
    if (!current || (isReadingPart && dynamic_cast<const UnknownNameError*>(&mistake))) return false;
    current->lines.emplace_back(mistake.what());
    ++current->mistakesNoted;
    return true;
}

std::size_t Problems::MistakesNoted() {
    return current ? current->mistakesNoted : 0;
}

void Problems::LeaveOutRulesOf(const Component& component) {
    if (current) current->misread.insert(&component);
}

Problems::ReadingPart::ReadingPart(bool isPart) : wasPart(std::exchange(isReadingPart, isPart)) {}

Problems::ReadingPart::~ReadingPart() {
    isReadingPart = wasPart;
}

bool Problems::AddCheck(void (*check)(Problems&)) {
    ExtraChecks().push_back(check);
    return true;
}

void Problems::CheckObject(const Object& object, const std::string& file) {
    // The rules of an object are only as good as the fields of it and of what it holds.
    const bool isReadWell = !IsMisread(object);
    for (const auto& component : object.Components()) {
        if (!isReadWell) break;
        where = fmt::format("{}: {}: {}", file, object.Path(), Builder::TypeName(*component));
        try {
            component->Check(*this);
        } catch (const std::exception& error) {
            if (SaysWhere(error.what())) {
                lines.emplace_back(error.what());
            } else {
                Add(error.what());
            }
        }
    }
    where.clear();
    for (const Object* child : object.Children()) CheckObject(*child, file);
}

bool Problems::IsMisread(const Object& object) const {
    return std::ranges::any_of(object.Components(),
                               [this](const auto& part) { return misread.contains(part.get()); }) ||
           std::ranges::any_of(object.Children(), [this](const Object* child) { return IsMisread(*child); });
}

void Problems::Forget(const Object& object) {
    for (const auto& component : object.Components()) misread.erase(component.get());
    for (const Object* child : object.Children()) Forget(*child);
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
        Collect(lines, [&] {
            const std::unique_ptr<Object> scene = Builder::BuildScene(name);
            problems.CheckObject(*scene, "scenes/" + name + ".json");
            problems.Forget(*scene);
        });
    }
    for (const std::string& path : templates) Collect(lines, [&] { problems.CheckFile(path); });
    for (const auto check : ExtraChecks()) Collect(lines, [&] { check(problems); });
    Collect(lines, [&] { NeededName::CheckAll(problems); });

    current = nullptr;
    std::set<std::string> seen;
    std::erase_if(lines, [&seen](const std::string& line) { return !seen.insert(line).second; });
    return lines;
}

}  // namespace engine
