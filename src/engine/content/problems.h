#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/needed_name.h"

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
    /// During the check, notes a mistake in reading a field of the component and answers true, so that the reading
    /// can go on; the component's own rules are then not checked. Outside the check it answers false.
    static bool NoteFieldMistake(const Component& component, const ContentError& mistake);

    /// Loads all content and returns what is wrong with it, one line for each problem.
    static std::vector<std::string> FindAll();
    /// Adds a check that belongs to no component. Call it from the initialiser of a static.
    static bool AddCheck(void (*check)(Problems&));

private:
    void CheckFile(const std::string& file);
    void CheckObject(const class Object& object, const std::string& file);
    /// Before the object goes, so that no later component at the same address counts as misread.
    void Forget(const class Object& object);

    std::string where;
    std::vector<std::string> lines;
    std::set<const Component*> misread;
};

}  // namespace engine
