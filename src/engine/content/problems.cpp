#include "engine/content/problems.h"

#include <fmt/format.h>

#include <map>
#include <numeric>
#include <optional>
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

/// A mistake that only repeats one that the check has noted already.
class FollowOnError : public ContentError {
public:
    using ContentError::ContentError;
};

bool IsFollowOn(const std::exception& error) {
    return dynamic_cast<const FollowOnError*>(&error) != nullptr;
}

// A line of a mistake that a file inherits carries, after this, the file that showed it, until the lines are joined.
constexpr char SHOWN_IN = '\x1f';

std::string LineOf(const std::exception& error) {
    const auto* inherited = dynamic_cast<const InheritedError*>(&error);
    return inherited ? fmt::format("{}{}{}", error.what(), SHOWN_IN, inherited->shownIn) : error.what();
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
        lines.push_back(LineOf(error));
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
        if (!IsFollowOn(error)) lines.push_back(LineOf(error));
    }
}

// Names that are looked up around the place that gives them, so that the same name missing in two places is two
// mistakes.
constexpr std::string_view LOCAL_NOUNS[] = {"object", "state", "slot"};
constexpr std::string_view ASKED_FOR = ", which the game asks for";
constexpr std::size_t PLACES_SHOWN = 3;

/// A line that says that a name is missing: "place: there is no noun "name"", or, without a place, that the game
/// asks for it.
struct MissingName {
    std::string place, noun, name;
    bool isAskedFor;
};

std::optional<MissingName> ReadMissingName(std::string_view line) {
    constexpr std::string_view MARK = "there is no ";
    const bool isAskedFor = line.ends_with(ASKED_FOR);
    if (isAskedFor) line.remove_suffix(ASKED_FOR.size());
    const std::size_t at = line.rfind(MARK);
    if (at == line.npos || !line.ends_with('"')) return std::nullopt;
    if (isAskedFor ? at != 0 : at < 2 || line.substr(at - 2, 2) != ": ") return std::nullopt;
    const std::string_view what = line.substr(at + MARK.size());
    const std::size_t quote = what.find(" \"");
    if (quote == what.npos || what.size() < quote + 3) return std::nullopt;
    const std::string_view noun = what.substr(0, quote), name = what.substr(quote + 2, what.size() - quote - 3);
    if (name.find('"') != name.npos || std::ranges::find(LOCAL_NOUNS, noun) != std::end(LOCAL_NOUNS))
        return std::nullopt;
    return MissingName{std::string(line.substr(0, isAskedFor ? 0 : at - 2)), std::string(noun), std::string(name),
                       isAskedFor};
}

struct Places {
    std::size_t first;
    std::vector<std::string> places;
    bool isAskedFor = false;
};

std::string SayMissing(const std::string& noun, const std::string& name, const Places& found) {
    const std::vector<std::string>& places = found.places;
    const std::string_view asked = found.isAskedFor ? ASKED_FOR : "";
    if (places.empty()) return fmt::format("there is no {} \"{}\"{}", noun, name, asked);
    if (places.size() == 1) return fmt::format("{}: there is no {} \"{}\"{}", places[0], noun, name, asked);
    const std::size_t shown = std::min(places.size(), PLACES_SHOWN);
    return fmt::format("there is no {} \"{}\"{}, {} in {} places: {}{}", noun, name, asked,
                       found.isAskedFor ? "and which content names" : "named", places.size(),
                       fmt::join(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(shown), "; "),
                       places.size() > shown ? fmt::format(" and {} more", places.size() - shown) : "");
}

// A name that is missing is one mistake however many places name it: one line, at the first of them, that names a
// few of the places and counts them all.
void JoinPlacesOfMissingNames(std::vector<std::string>& lines) {
    std::vector<std::optional<MissingName>> read;
    std::map<std::pair<std::string, std::string>, Places> byName;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        read.push_back(ReadMissingName(lines[i]));
        if (!read.back()) continue;
        MissingName& missing = *read.back();
        Places& found = byName.try_emplace({missing.noun, missing.name}, Places{i}).first->second;
        if (missing.isAskedFor) {
            found.isAskedFor = true;
        } else {
            found.places.push_back(std::move(missing.place));
        }
    }
    std::vector<std::string> joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!read[i]) {
            joined.push_back(std::move(lines[i]));
            continue;
        }
        const Places& found = byName.at({read[i]->noun, read[i]->name});
        if (found.first == i) joined.push_back(SayMissing(read[i]->noun, read[i]->name, found));
    }
    lines = std::move(joined);
}

// The text with each whole path `path`, as a problem names objects, in the object tree of `path`'s root, given as
// `root`.
std::string RenamePath(std::string_view text, std::string_view path, std::string_view root) {
    constexpr std::string_view BEFORE = " \"(", AFTER = "/ \"),:";
    std::string renamed;
    std::size_t from = 0;
    for (std::size_t at = text.find(path); at != text.npos; at = text.find(path, at + 1)) {
        const std::size_t end = at + path.size();
        if (at < from || (at > 0 && BEFORE.find(text[at - 1]) == BEFORE.npos) ||
            (end < text.size() && AFTER.find(text[end]) == AFTER.npos))
            continue;
        renamed.append(text.substr(from, at - from)).append(root);
        from = end;
    }
    return renamed.append(text.substr(from));
}

/// Where one line shows: the files, other than the one that it names, that extend that one and show the mistake.
struct Showing {
    std::vector<std::string> files;
    bool isOwn = false;
};

void AddFile(std::vector<std::string>& files, const std::string& file) {
    if (std::ranges::find(files, file) == files.end()) files.push_back(file);
}

std::string SayShowing(const Showing& showing) {
    const std::vector<std::string>& files = showing.files;
    if (files.empty()) return "";
    const std::size_t shown = std::min(files.size(), PLACES_SHOWN);
    return fmt::format(", {}in {} {} that extend{} it: {}{}", showing.isOwn ? "and " : "", files.size(),
                       files.size() == 1 ? "file" : "files", files.size() == 1 ? "s" : "",
                       fmt::join(files.begin(), files.begin() + static_cast<std::ptrdiff_t>(shown), "; "),
                       files.size() > shown ? fmt::format(" and {} more", files.size() - shown) : "");
}

// A mistake that templates inherit is one mistake: one line, which names the file that holds it where that can be
// known, and counts the files that extend it and show it. A field names the file that gave it, so its lines are
// alike; a component's rule that fails where the object extends a template goes to the line of that template, and
// to that of the nearest base that all of them extend when the base, only a part of others, is not checked alone.
void JoinRepeatsOfInherited(std::vector<std::string>& lines, const std::map<std::size_t, Problems::RuleLine>& rules) {
    const std::size_t count = lines.size();
    std::vector<std::string> files(count);
    std::vector<bool> isOwn(count, true);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t mark = lines[i].find(SHOWN_IN);
        if (mark == std::string::npos) continue;
        files[i] = lines[i].substr(mark + 1);
        lines[i].resize(mark);
        isOwn[i] = false;
    }
    std::map<std::string_view, std::size_t> firstOf;
    for (std::size_t i = 0; i < count; ++i) firstOf.try_emplace(lines[i], i);

    std::vector<std::size_t> into(count);
    std::iota(into.begin(), into.end(), 0);
    for (const auto& [i, rule] : rules) {
        for (const auto& [base, line] : rule.inBases) {
            const auto found = firstOf.find(line);
            if (found == firstOf.end() || found->second == i) continue;
            into[i] = found->second;
            files[i] = rule.shownIn;
            break;
        }
    }
    std::map<std::string, std::vector<std::size_t>> inUnchecked;
    for (const auto& [i, rule] : rules) {
        if (into[i] != i) continue;
        for (const auto& [base, line] : rule.inBases) {
            if (Blueprint::IsBase(base) && Blueprint::IsExtended(base)) inUnchecked[line].push_back(i);
        }
    }
    std::map<std::string, std::vector<std::size_t>> chosen;
    for (const auto& [i, rule] : rules) {
        if (into[i] != i) continue;
        const std::vector<std::size_t>* best = nullptr;
        const std::string* bestLine = nullptr;
        for (const auto& [base, line] : rule.inBases) {
            const auto found = inUnchecked.find(line);
            if (found == inUnchecked.end() || (best && found->second.size() <= best->size())) continue;
            best = &found->second;
            bestLine = &found->first;
        }
        if (best && best->size() > 1) chosen[*bestLine].push_back(i);
    }
    for (auto& [line, members] : chosen) {
        if (members.size() < 2) continue;
        for (const std::size_t i : members) {
            into[i] = members.front();
            files[i] = rules.at(i).shownIn;
        }
        lines[members.front()] = line;
        isOwn[members.front()] = false;
    }

    std::map<std::string, Showing> showing;
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t root = i;
        while (into[root] != root) root = into[root];
        const auto [entry, isNew] = showing.try_emplace(lines[root]);
        if (isNew) order.push_back(root);
        if (root == i && isOwn[i]) entry->second.isOwn = true;
        if (!files[i].empty()) AddFile(entry->second.files, files[i]);
    }
    // A name missing elsewhere as well is one line of its places, each the file that holds it.
    std::map<std::pair<std::string, std::string>, std::size_t> missing;
    for (const std::size_t i : order) {
        if (const auto name = ReadMissingName(lines[i])) ++missing[{name->noun, name->name}];
    }
    std::vector<std::string> joined;
    for (const std::size_t i : order) {
        const auto name = ReadMissingName(lines[i]);
        const bool isJoined = name && missing.at({name->noun, name->name}) > 1;
        joined.push_back(isJoined ? lines[i] : lines[i] + SayShowing(showing.at(lines[i])));
    }
    lines = std::move(joined);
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

void Problems::CheckNameLater(const Value& value, std::string_view noun, const Component& holder,
                              std::function<bool(std::string_view)> has) {
    if (!current || !value.IsString()) return;
    auto name = value.As<std::string>();
    std::vector<std::string> problem;
    Collect(problem, [&] { value.Fail(fmt::format("its target has no {} \"{}\"", noun, name)); });
    current->later.push_back({std::move(name), std::move(problem.front()), &holder, std::move(has)});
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
    if (!IsFollowOn(mistake)) current->lines.push_back(LineOf(mistake));
    ++current->mistakesNoted;
    return true;
}

bool Problems::IsChecking() {
    return current != nullptr;
}

std::size_t Problems::MistakesNoted() {
    return current ? current->mistakesNoted : 0;
}

void Problems::LeaveOutRulesOf(const Component& component) {
    if (current) current->misread.insert(&component);
}

void Problems::Unusable(const Component& component, const std::string& problem) {
    if (current && current->misread.contains(&component)) throw FollowOnError(problem);
    throw ContentError(problem);
}

void Problems::Repeated(const ContentError& mistake) {
    if (current) throw FollowOnError(mistake.what());
    throw mistake;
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
        const std::string type = Builder::TypeName(*component);
        where = fmt::format("{}: {}: {}", file, object.Path(), type);
        const std::size_t first = lines.size();
        try {
            component->Check(*this);
        } catch (const std::exception& error) {
            if (IsFollowOn(error)) {
                continue;
            } else if (SaysWhere(error.what())) {
                lines.push_back(LineOf(error));
            } else {
                Add(error.what());
            }
        }
        NoteRuleLines(object, file, type, first);
    }
    where.clear();
    for (const Object* child : object.Children()) CheckObject(*child, file);
}

void Problems::NoteRuleLines(const Object& object, const std::string& file, const std::string& type,
                             std::size_t first) {
    const std::string prefix = where + ": ";
    const std::string path = object.Path();
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (!lines[i].starts_with(prefix)) continue;
        const std::string_view problem = std::string_view(lines[i]).substr(prefix.size());
        RuleLine rule{file, {}};
        for (const Object* around = &object; around; around = around->Parent()) {
            const std::string aroundPath = around->Path();
            if (aroundPath.empty() || !path.starts_with(aroundPath)) continue;
            const std::string below = path.substr(std::min(path.size(), aroundPath.size() + 1));
            for (const std::string& base : Builder::TemplatesExtended(*around)) {
                try {
                    const std::string root = Blueprint::OfTemplate(base).name;
                    rule.inBases.emplace_back(base, fmt::format("templates/{}.json: {}: {}: {}", base,
                                                                below.empty() ? root : root + "/" + below, type,
                                                                RenamePath(problem, aroundPath, root)));
                } catch (const ContentError&) {
                    // A base that cannot be made alone says nothing of the line.
                }
            }
        }
        if (!rule.inBases.empty()) ruleLines.emplace(i, std::move(rule));
    }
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

// A holder that is gone, or whose own fields were misread, tells nothing.
void Problems::ResolveLater() {
    for (const Later& name : std::exchange(later, {})) {
        const Component* holder = name.holder;
        if (holder && !misread.contains(holder) && !name.has(name.name)) lines.push_back(name.problem);
    }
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
            problems.ResolveLater();
            problems.CheckObject(*scene, "scenes/" + name + ".json");
            problems.Forget(*scene);
        });
        problems.ResolveLater();
    }
    for (const std::string& path : templates) {
        Collect(lines, [&] { problems.CheckFile(path); });
        problems.ResolveLater();
    }
    for (const auto check : ExtraChecks()) Collect(lines, [&] { check(problems); });
    problems.ResolveLater();
    Collect(lines, [&] { NeededName::CheckAll(problems); });

    current = nullptr;
    JoinRepeatsOfInherited(lines, problems.ruleLines);
    JoinPlacesOfMissingNames(lines);
    return lines;
}

}  // namespace engine
