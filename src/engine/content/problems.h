#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/needed_name.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class ContentError;
class Value;

/// What the content check has found.
class Problems {
public:
    /// Notes a problem; the file, object and component being checked are put in front of it.
    void Add(std::string_view problem);
    /// Notes the problem unless the rule holds.
    void Require(bool holds, std::string_view problem) {
        if (!holds) Add(problem);
    }
    void RequireTerm(std::string_view term);
    void RequireSoundGroup(std::string_view group);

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
    /// one mistake does not hide the next. Outside the check it answers false, and so it does for a name that a
    /// template which is only a part of others cannot find: each of those checks the name in its own place.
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

    /// A line of a component's own rule: the file that showed it, and the line that each template which its object, or
    /// one around it, extends would give for the same mistake, the nearest first.
    struct RuleLine {
        std::string shownIn;
        std::vector<std::pair<std::string, std::string>> inBases;
    };

    /// Loads all content and returns what is wrong with it, one line for each problem.
    static std::vector<std::string> FindAll();
    /// Adds a check that belongs to no component. Call it from the initialiser of a static.
    static bool AddCheck(void (*check)(Problems&));

private:
    void CheckFile(const std::string& file);
    void CheckObject(const class Object& object, const std::string& file);
    bool IsMisread(const class Object& object) const;
    /// Before the object goes, so that no later component at the same address counts as misread.
    void Forget(const class Object& object);
    void ResolveLater();
    /// Notes, for each line that the rules of one component added from `first` on, what templates it extends would say.
    void NoteRuleLines(const class Object& object, const std::string& file, const std::string& type, std::size_t first);

    struct Later {
        std::string name, problem;
        Ref<const Component> holder;
        std::function<bool(std::string_view)> has;
    };

    std::string where;
    std::vector<std::string> lines;
    std::map<std::size_t, RuleLine> ruleLines;
    std::vector<Later> later;
    std::set<const Component*> misread;
    std::size_t mistakesNoted = 0;
};

}  // namespace engine
