#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/needed_name.h"
#include "engine/content/value.h"
#include "engine/core/ref.h"

namespace engine {

class Component;

/// What the content check has found.
class Problems {
public:
    /// Notes a problem; the file, object and component being checked are put in front of it.
    void Add(std::string_view problem);
    /// The same for a record; one without a file of its own gets those being checked.
    void Add(Problem problem);
    /// Notes the problem unless the rule holds.
    void Require(bool holds, std::string_view problem) {
        if (!holds) Add(problem);
    }
    /// Notes that there is no `noun` called `name` unless `holds`. `isLocal`: the name is looked up around the place
    /// being checked, so that the same name missing elsewhere is another mistake.
    void RequireName(bool holds, std::string_view noun, std::string_view name, bool isLocal = false);
    void RequireTerm(std::string_view term);
    void RequireSoundGroup(std::string_view group);

    /// For a table whose entries each stand for one thing: each thing, with the entries that stand for it, such as
    /// "levels[0]". Says what is wrong, "GoldRush has none; OpenLists has 2, levels[0] and levels[1]", or nothing when
    /// each thing stands once.
    static std::string SayEachOnce(const std::vector<std::pair<std::string, std::vector<std::string>>>& entriesOf);

    /// Look up a text or a list of texts as it is read; they do nothing outside the content check.
    static void CheckTerms(const Value& value);
    static void CheckSoundGroups(const Value& value);
    /// The same for any kind of name, such as the kinds of unit that a level spawns.
    static void CheckNames(const Value& value, const NeededName::Kind& kind);
    /// For a name that only the component that it is meant for can resolve, such as a state of the animator that an
    /// action calls, whose fields may be read after the action: `has` is asked once the scene or template has been
    /// read, and a mistake is noted with the value's file and field.
    static void CheckNameLater(const Value& value, std::string_view noun, const Component& holder,
                               std::function<bool(std::string_view)> has);
    /// Notes each number in the value, or in its lists, that breaks the rule: "-6 cannot be used: it must be " + what.
    /// Each counts as a mistake met in reading, so that the rules of the object that holds it are left out.
    static void CheckNumbers(const Value& value, const std::function<bool(double)>& rule, std::string_view what);
    /// Notes a list that is empty, and counts it the same.
    static void CheckNotEmpty(const Value& value);
    /// During the check, notes a mistake met in reading a field and answers true, so that the reading can go on and
    /// one mistake does not hide the next; outside the check it answers false. A name that a template which is only a
    /// part of others cannot find is no mistake of its own, since each of those checks the name in its own place: it
    /// is kept aside, and said in the template only when several of the places that extend it miss the same name.
    static bool NoteMistake(const ContentError& mistake);
    static std::size_t MistakesNoted();
    static bool IsChecking();
    /// For a component whose fields were misread, whose own rules would only repeat the mistake.
    static void LeaveOutRulesOf(const Component& component);
    /// Throws `ContentError` for a component that cannot do what it is asked, for want of a field. When the content
    /// check has already noted the mistake that left the field so, the check that met this reports nothing of it.
    [[noreturn]] static void Unusable(const Component& component, const std::string& problem);
    /// Throws again a mistake that only repeats one that the content check reports in its own file, such as one that
    /// a file inherits from another, so that the check that met it reports nothing of it.
    [[noreturn]] static void Repeated(const ContentError& mistake);

    /// While one lives, the file being read extends these others, the nearest first, as a skeleton may: a mistake
    /// noted in that file is looked for in them, so that one which it only inherits is reported once, in its own file.
    class ReadingExtension {
    public:
        ReadingExtension(std::string file, std::vector<std::string> bases);
        ~ReadingExtension();
        ReadingExtension(const ReadingExtension&) = delete;
        ReadingExtension& operator=(const ReadingExtension&) = delete;

    private:
        std::string wasFile;
        std::vector<std::string> wasBases;
    };

    /// While one lives, the fields being read are those of a template that others extend.
    class ReadingPart {
    public:
        explicit ReadingPart(bool isPart);
        ~ReadingPart();
        ReadingPart(const ReadingPart&) = delete;
        ReadingPart& operator=(const ReadingPart&) = delete;

    private:
        bool wasPart;
    };

    /// The templates that the object, or one around it, extends, the nearest first, each with the path of the object
    /// in that template's tree.
    static std::vector<std::pair<std::string, std::optional<std::string>>> PlacesInBases(const class Object& object);

    /// Loads all content and returns what is wrong with it, one line for each problem.
    static std::vector<std::string> FindAll();
    /// Joins and words the problems found: a missing name once for all the places that name it, a mistake that files
    /// inherit once in the file that holds it, and nothing for a problem that only follows from another.
    static std::vector<std::string> Say(std::vector<Problem> problems);
    /// Adds a check that belongs to no component. Call it from the initialiser of a static.
    static bool AddCheck(void (*check)(Problems&));

private:
    void CheckFile(const std::string& file);
    void CheckObject(const class Object& object, const std::string& file);
    bool IsMisread(const class Object& object) const;
    /// Before the object goes, so that no later component at the same address counts as misread.
    void Forget(const class Object& object);
    void ResolveLater();
    /// Notes, for each problem that the rules of one component added from `first` on, the templates that it extends.
    void NoteRuleLines(const class Object& object, const std::string& file, const std::string& type, std::size_t first);

    struct Later {
        std::string name;
        Problem problem;
        Ref<const Component> holder;
        std::function<bool(std::string_view)> has;
    };

    /// The file, object and component being checked, if any.
    std::optional<Problem> where;
    std::vector<Problem> lines;
    std::vector<Later> later;
    std::set<const Component*> misread;
    std::size_t mistakesNoted = 0;
};

}  // namespace engine
