#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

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

    /// Loads all content and returns what is wrong with it, one line for each problem.
    static std::vector<std::string> FindAll();
    /// Adds a check that belongs to no component. Call it from the initialiser of a static.
    static bool AddCheck(void (*check)(Problems&));

private:
    void CheckFile(const std::string& file);
    void CheckObject(const class Object& object, const std::string& file);

    std::string where;
    std::vector<std::string> lines;
};

}  // namespace engine
