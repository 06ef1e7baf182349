#include "engine/content/problems.h"

#include <fmt/format.h>

#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

#include <map>
#include <numeric>
#include <set>

#include "engine/content/blueprint.h"
#include "engine/content/builder.h"
#include "engine/content/repeated_keys.h"
#include "engine/core/paths.h"
#include "engine/text/translations.h"

namespace engine {
namespace {

/// The check under way, if any.
Problems* current = nullptr;
bool isReadingPart = false;
/// The file being read that extends others, and those, the nearest first.
std::string extendingFile;
std::vector<std::string> extendedFiles;
/// The files of templates that others extend and whose own check stopped at a name that only those give.
std::set<std::string, std::less<>> partsCheckedInUse;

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
Problem FollowOn(Problem problem) {
    problem.isFollowOn = true;
    return problem;
}

const Problem* RecordOf(const std::exception& error) {
    const auto* mistake = dynamic_cast<const ContentError*>(&error);
    return mistake ? &mistake->Record() : nullptr;
}

bool IsFollowOn(const std::exception& error) {
    const Problem* record = RecordOf(error);
    return record && record->isFollowOn;
}

/// The record of what was thrown: a mistake of content keeps its own, and anything else is told in its words.
Problem ProblemOf(const std::exception& error) {
    if (const Problem* record = RecordOf(error)) return *record;
    // A value read past the schema, as the wrong kind, says so in the library's words, which are not ours.
    if (dynamic_cast<const Json::exception*>(&error))
        return Problem{.detail = "a value is not of the kind that it must be"};
    return Problem{.detail = error.what()};
}

// A mistake met in reading a file that extends others, as a skeleton does, is looked for in those too, so that one
// which the file only inherits is said once, in the file that holds it.
void NoteExtended(Problem& problem) {
    if (!problem.inBases.empty() || problem.file != extendingFile) return;
    for (const std::string& base : extendedFiles) problem.inBases.emplace_back(base, std::nullopt);
}

const NeededName::Kind TERM_OR_NONE{"term", &IsTerm};
const NeededName::Kind SOUND_GROUP_OR_NONE{"sound group", &IsSoundGroupOrNone};

void CheckEach(const Value& value, const NeededName::Kind& kind, std::vector<Problem>& lines) {
    if (value.IsList()) {
        for (std::size_t i = 0; i < value.Size(); ++i) CheckEach(value[i], kind, lines);
        return;
    }
    if (!value.IsString() || kind.exists(value.As<std::string>())) return;
    lines.push_back(
        value.Mistake(Problem{.kind = ProblemKind::MISSING_NAME, .noun = kind.noun, .name = value.As<std::string>()}));
    NoteExtended(lines.back());
}

template <class Work>
void Collect(std::vector<Problem>& lines, const Work& work) {
    try {
        work();
    } catch (const std::exception& error) {
        if (!IsFollowOn(error)) lines.push_back(ProblemOf(error));
    }
}

constexpr std::size_t PLACES_SHOWN = 3;

std::string SayFew(const std::vector<std::string>& places) {
    const std::size_t shown = std::min(places.size(), PLACES_SHOWN);
    return fmt::format("{}{}", fmt::join(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(shown), "; "),
                       places.size() > shown ? fmt::format(" and {} more", places.size() - shown) : "");
}

/// What makes two records the same mistake: all but the file being read. A record that names the value involved
/// is known by it, whatever the words of the type that met it.
std::string Key(const Problem& problem) {
    return fmt::format("{}\x1e{}\x1e{}\x1e{}\x1e{}\x1e{}\x1e{}\x1e{}\x1e{}", static_cast<int>(problem.kind),
                       problem.file, problem.object ? "+" + *problem.object : "", problem.component, problem.field,
                       problem.noun, problem.name, problem.name.empty() ? problem.Says() : "", problem.line);
}

bool IsSharedName(const Problem& problem) {
    return problem.kind == ProblemKind::MISSING_NAME && !problem.isLocal;
}

/// One line to be said: a record, and what was joined into it.
struct Line {
    Problem problem;
    /// The files, other than the one that it names, that extend that one and show the mistake.
    std::vector<std::string> showing;
    bool isOwn = true;
};

void AddFile(std::vector<std::string>& files, const std::string& file) {
    if (!file.empty() && std::ranges::find(files, file) == files.end()) files.push_back(file);
}

std::string SayShowing(const Line& line) {
    const std::vector<std::string>& files = line.showing;
    if (files.empty()) return "";
    return fmt::format(", {}in {} {} that extend{} it: {}", line.isOwn ? "and " : "", files.size(),
                       files.size() == 1 ? "file" : "files", files.size() == 1 ? "s" : "", SayFew(files));
}

/// A problem met in an object that extends templates: the file that showed it, and the problem that each template
/// which its object, or one around it, extends would give for the same mistake, the nearest first.
struct RuleLine {
    std::string shownIn;
    std::vector<std::pair<std::string, Problem>> inBases;
};

// What each problem met in an object that extends templates would be in each of them: the same record, moved to the
// template's file and tree. The objects that a rule's words name move with it.
std::map<std::size_t, RuleLine> InBases(const std::vector<Problem>& problems) {
    std::map<std::size_t, RuleLine> rules;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const Problem& problem = problems[i];
        if (problem.inBases.empty() || problem.isOnlyInPart) continue;
        RuleLine& rule = rules[i];
        rule.shownIn = problem.file;
        for (const auto& [base, place] : problem.inBases) {
            Problem inBase = problem;
            inBase.inBases.clear();
            inBase.file = base;
            inBase.object = place;
            if (!place || !problem.object) {
                rule.inBases.emplace_back(base, std::move(inBase));
                continue;
            }
            const std::string& objectPath = *place;
            const std::size_t slash = objectPath.find('/');
            const std::string_view below =
                slash == objectPath.npos ? "" : std::string_view(objectPath).substr(slash + 1);
            const std::string& path = *problem.object;
            if (path.ends_with(below)) {
                const std::string around = path.substr(0, path.size() - below.size() - (below.empty() ? 0 : 1));
                const std::string root = objectPath.substr(0, slash);
                for (Problem::Named& object : inBase.named) {
                    if (object.path == around) {
                        object.path = root;
                    } else if (object.path.starts_with(around + "/")) {
                        object.path = root + object.path.substr(around.size());
                    }
                }
            }
            rule.inBases.emplace_back(base, std::move(inBase));
        }
    }
    return rules;
}

// A template that only others extend, or that can be whole only inside them, and so is checked only as a part of them.
bool IsUncheckedPart(std::string_view file) {
    constexpr std::string_view FOLDER = "templates/", EXTENSION = ".json";
    if (partsCheckedInUse.contains(file)) return true;
    if (!file.starts_with(FOLDER) || !file.ends_with(EXTENSION)) return false;
    const std::string_view path = file.substr(FOLDER.size(), file.size() - FOLDER.size() - EXTENSION.size());
    return Blueprint::IsBase(path) && Blueprint::IsExtended(path);
}

// A mistake that templates inherit is one mistake: one line, which names the file that holds it where that can be
// known, and counts the files that extend it and show it. A field names the file that gave it, so its records are
// alike; a component's rule that fails where the object extends a template goes to the record of that template, and
// to that of the nearest base that all of them extend when the base, only a part of others, is not checked alone.
std::vector<Line> JoinRepeatsOfInherited(std::vector<Problem>& records, const std::map<std::size_t, RuleLine>& rules) {
    const std::size_t count = records.size();
    std::vector<std::string> files(count), keys(count);
    std::vector<bool> isOwn(count, true);
    for (std::size_t i = 0; i < count; ++i) {
        files[i] = records[i].shownIn;
        isOwn[i] = records[i].shownIn.empty();
        records[i].shownIn.clear();
        keys[i] = Key(records[i]);
    }
    std::map<std::string_view, std::size_t> firstOf, inPart;
    for (std::size_t i = 0; i < count; ++i) (records[i].isOnlyInPart ? inPart : firstOf).try_emplace(keys[i], i);

    std::vector<std::size_t> into(count);
    std::iota(into.begin(), into.end(), 0);
    for (const auto& [i, rule] : rules) {
        for (const auto& [base, problem] : rule.inBases) {
            const auto found = firstOf.find(Key(problem));
            if (found == firstOf.end() || found->second == i) continue;
            into[i] = found->second;
            files[i] = rule.shownIn;
            break;
        }
    }
    std::map<std::string, std::vector<std::size_t>> inUnchecked;
    std::map<std::string, const Problem*> byKey;
    for (const auto& [i, rule] : rules) {
        if (into[i] != i) continue;
        for (const auto& [base, problem] : rule.inBases) {
            // A base that is not checked alone takes a component's rule that all of its uses break; a field that they
            // all misread is its own only if the base itself gives it, as one that the base cannot resolve shows.
            const std::string key = Key(problem);
            const bool isRule = !records[i].component.empty();
            if (!(isRule && IsUncheckedPart(base)) && !inPart.contains(key)) continue;
            inUnchecked[key].push_back(i);
            byKey.try_emplace(key, &problem);
        }
    }
    std::map<std::string, std::vector<std::size_t>> chosen;
    for (const auto& [i, rule] : rules) {
        if (into[i] != i) continue;
        const std::vector<std::size_t>* best = nullptr;
        std::string bestKey;
        for (const auto& [base, problem] : rule.inBases) {
            const auto found = inUnchecked.find(Key(problem));
            if (found == inUnchecked.end() || (best && found->second.size() <= best->size())) continue;
            best = &found->second;
            bestKey = found->first;
        }
        if (best && best->size() > 1) chosen[bestKey].push_back(i);
    }
    for (auto& [key, members] : chosen) {
        if (members.size() < 2) continue;
        for (const std::size_t i : members) {
            into[i] = members.front();
            files[i] = rules.at(i).shownIn;
        }
        records[members.front()] = *byKey.at(key);
        keys[members.front()] = key;
        isOwn[members.front()] = false;
    }

    std::map<std::string, std::size_t> lineOf;
    std::vector<Line> joined;
    // A record known by its value may be worded by the type that met it, which differs where a file that extends the
    // template takes over its component with a kind of it: the line has the words that most of its records have.
    std::vector<std::map<std::string, std::size_t>> wordings;
    for (std::size_t i = 0; i < count; ++i) {
        if (records[i].isOnlyInPart) continue;
        std::size_t root = i;
        while (into[root] != root) root = into[root];
        const auto [entry, isNew] = lineOf.try_emplace(keys[root], joined.size());
        if (isNew) {
            joined.push_back({records[root], {}, false});
            wordings.emplace_back();
        }
        Line& line = joined[entry->second];
        if (root == i && isOwn[i]) line.isOwn = true;
        AddFile(line.showing, files[i]);
        if (records[i].kind == records[root].kind && Key(records[i]) == keys[root])
            ++wordings[entry->second][records[i].detail];
    }
    for (std::size_t i = 0; i < joined.size(); ++i) {
        const auto most = std::ranges::max_element(wordings[i], {}, [](const auto& wording) { return wording.second; });
        if (most != wordings[i].end()) joined[i].problem.detail = most->first;
    }
    return joined;
}

struct Places {
    std::size_t first;
    std::vector<std::string> places;
    bool isAskedFor = false;
    std::size_t records = 0;
};

std::string SayMissing(const Problem& problem, const Places& found) {
    const std::vector<std::string>& places = found.places;
    const std::string_view asked = found.isAskedFor ? ", which the game asks for" : "";
    if (places.empty()) return fmt::format("there is no {} \"{}\"{}", problem.noun, problem.name, asked);
    if (places.size() == 1)
        return fmt::format("{}: there is no {} \"{}\"{}", places[0], problem.noun, problem.name, asked);
    return fmt::format("there is no {} \"{}\"{}, {} in {} places: {}", problem.noun, problem.name, asked,
                       found.isAskedFor ? "and which content names" : "named", places.size(), SayFew(places));
}

// A name that is missing is one mistake however many places name it: one line, at the first of them, that names a
// few of the places and counts them all. A name missing once keeps the files that show it.
std::vector<std::string> JoinPlacesOfMissingNames(const std::vector<Line>& lines) {
    std::map<std::pair<std::string, std::string>, Places> byName;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Problem& missing = lines[i].problem;
        if (!IsSharedName(missing)) continue;
        Places& found = byName.try_emplace({missing.noun, missing.name}, Places{i}).first->second;
        ++found.records;
        if (missing.isAskedFor) found.isAskedFor = true;
        if (!missing.isAskedFor || !missing.Place().empty()) found.places.push_back(missing.Place());
    }
    std::vector<std::string> said;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Problem& problem = lines[i].problem;
        if (!IsSharedName(problem)) {
            said.push_back(problem.Sentence() + SayShowing(lines[i]));
            continue;
        }
        const Places& found = byName.at({problem.noun, problem.name});
        if (found.first != i) continue;
        const bool isAlone = found.records == 1;
        said.push_back(isAlone ? problem.Sentence() + SayShowing(lines[i]) : SayMissing(problem, found));
    }
    return said;
}

// A term that a text file would hold if it could be read is not missing: the file's own line says what is wrong.
bool FollowsFromUnreadFile(const Problem& problem) {
    return problem.kind == ProblemKind::MISSING_NAME && problem.noun == std::string_view(TERM.noun) &&
           Translations::IsUnread(problem.name);
}

/// The names that templates which cannot be made would give, for a mistake of their own files or of what they extend:
/// every text in them and in the templates built on them, and the paths and names of those templates, in small
/// letters, as content may write a kind in either case. `files`: those of the templates that cannot be made.
std::set<std::string> NamesOfUnreadTemplates(const std::vector<Line>& lines, std::set<std::string>& files) {
    constexpr std::string_view FOLDER = "templates/", EXTENSION = ".json";
    std::set<std::string> names;
    // Only a mistake of a template's file as a whole keeps the template from being made.
    const bool isAnyUnmade = std::ranges::any_of(
        lines, [FOLDER](const Line& line) { return line.problem.file.starts_with(FOLDER) && !line.problem.object; });
    if (!isAnyUnmade) return names;
    std::set<std::string> unread;
    for (const std::string& path : ListContent("templates")) {
        try {
            Blueprint::OfTemplate(path);
        } catch (const ContentError&) {
            unread.insert(path);
            files.insert(std::string(FOLDER) + path + std::string(EXTENSION));
        }
    }
    const auto lower = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    const auto addTexts = [&](const Json& json, const auto& self) -> void {
        if (json.is_string()) names.insert(lower(json.get<std::string>()));
        // A value of one kind counts as a list of itself, so only records and lists are walked.
        if (!json.is_object() && !json.is_array()) return;
        for (const Json& part : json) self(part, self);
    };
    // Each pass takes in the templates that extend one found before, until none is left.
    std::map<std::string, Json> readable;
    const auto take = [&](const std::string& path, const Json* json) {
        names.insert(lower(path));
        names.insert(lower(path.substr(path.rfind('/') + 1)));
        if (json) addTexts(*json, addTexts);
    };
    for (const std::string& path : ListContent("templates")) {
        try {
            Json json = ParseContentFile(std::string(FOLDER) + path + std::string(EXTENSION));
            if (unread.contains(path)) {
                take(path, &json);
            } else {
                readable.emplace(path, std::move(json));
            }
        } catch (const ContentError&) {
            take(path, nullptr);
        }
    }
    const auto extendsUnread = [&unread](const Json& json, const auto& self) -> bool {
        if (json.is_object()) {
            const auto base = json.find("extends");
            if (base != json.end() && base->is_string() && unread.contains(base->get<std::string>())) return true;
        }
        return (json.is_object() || json.is_array()) &&
               std::ranges::any_of(json, [&](const Json& part) { return self(part, self); });
    };
    for (bool isGrown = true; isGrown;) {
        isGrown = false;
        for (auto entry = readable.begin(); entry != readable.end();) {
            if (!extendsUnread(entry->second, extendsUnread)) {
                ++entry;
                continue;
            }
            unread.insert(entry->first);
            take(entry->first, &entry->second);
            entry = readable.erase(entry);
            isGrown = true;
        }
    }
    return names;
}

// A name that a template which cannot be made, or one built on it, would give is not missing but unknown: the line of
// the file that holds the mistake says what is wrong.
void LeaveOutNamesOfUnreadTemplates(std::vector<Line>& lines) {
    std::set<std::string> files;
    const std::set<std::string> names = NamesOfUnreadTemplates(lines, files);
    if (names.empty()) return;
    std::erase_if(lines, [&names, &files](const Line& line) {
        // What the template's own file lacks is its mistake.
        if (files.contains(line.problem.file)) return false;
        std::string name = line.problem.name;
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return line.problem.kind == ProblemKind::MISSING_NAME && !line.problem.isLocal && names.contains(name);
    });
}

// Each line that is said names the line of its file where the text gives what is wrong. Only those are looked for,
// so a check that finds nothing reads no file again.
void FindLines(std::vector<Line>& lines) {
    std::map<std::string, std::string> texts;
    for (Line& line : lines) {
        Problem& problem = line.problem;
        if (problem.line > 0 || problem.file.empty() || !problem.file.ends_with(".json")) continue;
        auto [entry, isNew] = texts.try_emplace(problem.file);
        if (isNew) {
            std::ifstream stream(Paths::content / problem.file, std::ios::binary);
            entry->second.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
        }
        problem.line = FindLine(entry->second, problem.object, problem.component, problem.field,
                                problem.file.starts_with("scenes/"));
    }
}

}  // namespace

std::vector<std::string> Problems::Say(std::vector<Problem> problems) {
    const std::map<std::size_t, RuleLine> rules = InBases(problems);
    std::vector<Line> lines = JoinRepeatsOfInherited(problems, rules);
    std::erase_if(lines,
                  [](const Line& line) { return line.problem.isFollowOn || FollowsFromUnreadFile(line.problem); });
    LeaveOutNamesOfUnreadTemplates(lines);
    FindLines(lines);
    return JoinPlacesOfMissingNames(lines);
}

void Problems::Add(std::string_view problem) {
    Add(Problem{.detail = std::string(problem)});
}

void Problems::Add(Problem problem) {
    if (where && problem.file.empty() && !problem.object) {
        problem.file = where->file;
        problem.object = where->object;
        problem.component = where->component;
    }
    lines.push_back(std::move(problem));
}

void Problems::RequireName(bool holds, std::string_view noun, std::string_view name, bool isLocal) {
    if (holds) return;
    Add(Problem{
        .kind = ProblemKind::MISSING_NAME, .noun = std::string(noun), .name = std::string(name), .isLocal = isLocal});
}

void Problems::RequireTerm(std::string_view term) {
    RequireName(IsTerm(term), TERM.noun, term);
}

void Problems::RequireSoundGroup(std::string_view group) {
    RequireName(IsSoundGroupOrNone(group), SOUND.noun, group);
}

std::string Problems::SayEachOnce(const std::vector<std::pair<std::string, std::vector<std::string>>>& entriesOf) {
    std::vector<std::string> wrong;
    for (const auto& [thing, entries] : entriesOf) {
        if (entries.empty()) wrong.push_back(fmt::format("{} has none", thing));
        if (entries.size() > 1)
            wrong.push_back(fmt::format("{} has {}, {}", thing, entries.size(), fmt::join(entries, " and ")));
    }
    return fmt::format("{}", fmt::join(wrong, "; "));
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
    Problem problem = value.Mistake(Problem{.kind = ProblemKind::MISSING_NAME,
                                            .noun = std::string(noun),
                                            .name = name,
                                            .detail = fmt::format("its target has no {} \"{}\"", noun, name),
                                            .isLocal = true});
    current->later.push_back({std::move(name), std::move(problem), &holder, std::move(has)});
}

void Problems::CheckNumbers(const Value& value, const std::function<bool(double)>& rule, std::string_view what) {
    if (!current) return;
    if (value.IsList()) {
        for (std::size_t i = 0; i < value.Size(); ++i) CheckNumbers(value[i], rule, what);
        return;
    }
    if (!value.IsNumber() || rule(value.Raw().get<double>())) return;
    const std::string number = value.Raw().dump();
    current->lines.push_back(
        value.Mistake(Problem{.kind = ProblemKind::OUT_OF_BOUNDS,
                              .name = number,
                              .detail = fmt::format("{} cannot be used: it must be {}", number, what)}));
    // Like a field misread, so that the object's own rules do not repeat it.
    ++current->mistakesNoted;
}

void Problems::CheckNotEmpty(const Value& value) {
    if (!current || !value.IsList() || value.Size() > 0) return;
    current->lines.push_back(value.Mistake(Problem{.kind = ProblemKind::OUT_OF_BOUNDS,
                                                   .name = "[]",
                                                   .detail = "the list is empty, and the game cannot use it so"}));
    ++current->mistakesNoted;
}

bool Problems::NoteMistake(const ContentError& mistake) {
    if (!current) return false;
    // A name that a template which is only a part of others cannot find is checked in each of those, in its own
    // place; the rest of the part is read on, so that its own mistakes are noted, but not its rules.
    const bool isOthers = isReadingPart && dynamic_cast<const UnknownNameError*>(&mistake);
    if (!mistake.Record().isFollowOn) {
        Problem& noted = current->lines.emplace_back(mistake.Record());
        noted.isOnlyInPart = isOthers;
        // Its own rules are then left out, and those that extend it check them for it.
        if (isOthers) partsCheckedInUse.insert(noted.file);
        NoteExtended(noted);
    }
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
    Problem unusable{.detail = problem};
    if (current && current->misread.contains(&component)) throw ContentError(FollowOn(std::move(unusable)));
    throw ContentError(std::move(unusable));
}

void Problems::Repeated(const ContentError& mistake) {
    if (current) throw ContentError(FollowOn(mistake.Record()));
    throw mistake;
}

Problems::ReadingExtension::ReadingExtension(std::string file, std::vector<std::string> bases)
    : wasFile(std::exchange(extendingFile, std::move(file))),
      wasBases(std::exchange(extendedFiles, std::move(bases))) {}

Problems::ReadingExtension::~ReadingExtension() {
    extendingFile = std::move(wasFile);
    extendedFiles = std::move(wasBases);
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
        where = Problem{.file = file, .object = object.Path(), .component = type};
        const std::size_t first = lines.size();
        try {
            component->Check(*this);
        } catch (const std::exception& error) {
            // A mistake that comes to light in another file, such as the skeleton that a unit wears, already says
            // where it is. Left without the place of the check that met it, it is reported once however many files
            // use that one.
            if (!IsFollowOn(error)) Add(ProblemOf(error));
        }
        NoteRuleLines(object, file, type, first);
    }
    where.reset();
    for (const Object* child : object.Children()) CheckObject(*child, file);
}

std::vector<std::pair<std::string, std::optional<std::string>>> Problems::PlacesInBases(const Object& object) {
    std::vector<std::pair<std::string, std::optional<std::string>>> places;
    const std::string path = object.Path();
    for (const Object* around = &object; around; around = around->Parent()) {
        const std::string aroundPath = around->Path();
        if (aroundPath.empty() || !path.starts_with(aroundPath)) continue;
        const std::string below = path.substr(std::min(path.size(), aroundPath.size() + 1));
        for (const std::string& base : Builder::TemplatesExtended(*around)) {
            try {
                const std::string root = Blueprint::OfTemplate(base).name;
                places.emplace_back("templates/" + base + ".json", below.empty() ? root : root + "/" + below);
            } catch (const ContentError&) {
                // A base that cannot be made alone says nothing of the line.
            }
        }
    }
    return places;
}

void Problems::NoteRuleLines(const Object& object, const std::string& file, const std::string& type,
                             std::size_t first) {
    const std::string path = object.Path();
    for (std::size_t i = first; i < lines.size(); ++i) {
        Problem& problem = lines[i];
        if (problem.file != file || problem.object != path || problem.component != type) continue;
        problem.inBases = PlacesInBases(object);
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
        partsCheckedInUse.insert("templates/" + path + ".json");
    }
}

std::vector<std::string> Problems::FindAll() {
    Problems problems;
    current = &problems;
    partsCheckedInUse.clear();
    std::vector<Problem>& lines = problems.lines;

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
    return Say(std::move(lines));
}

}  // namespace engine
