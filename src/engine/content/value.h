#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace engine {

using Json = nlohmann::ordered_json;
struct Sprite;
struct AudioClip;

/// What kind of mistake a problem is.
enum class ProblemKind {
    /// A rule of the game that content breaks, in words of the rule's own.
    RULE,
    /// A value that cannot be read as what its field takes.
    MISREAD,
    /// A name that nothing of its kind has.
    MISSING_NAME,
    /// A number that its field cannot take.
    OUT_OF_BOUNDS,
    /// A file that cannot be read at all.
    PARSE,
    /// A key that one object gives twice.
    REPEATED_KEY,
    /// Templates that extend one another round in a circle.
    CYCLE,
    /// A text that does not fit where it is shown, in some language.
    NOT_FITTING,
};

/// One mistake in the content, as data: the sentence that reports it is written from this at the very end, and
/// problems are joined and left out by their fields, never by their words.
struct Problem {
    ProblemKind kind = ProblemKind::RULE;
    /// The file that holds the mistake, and the line where its text says it, once that is known (0 before).
    std::string file;
    int line = 0;
    /// The object, as a path of names below the file's root; none for a mistake of the file as a whole.
    std::optional<std::string> object;
    /// The component whose rule it breaks, and the path of the field below the object or the file.
    std::string component, field;
    /// For a missing name, the noun of its kind and the name; for a value, the value as content gives it.
    std::string noun, name;
    /// The rest of the sentence; for a missing name, when it says more than that there is no such name.
    std::string detail;
    /// An object of the content that the words name, by its path, and the words that follow it.
    struct Named {
        std::string path, after;
    };
    /// The objects that the words name after `detail`, in turn. They are kept apart from the words so that the same
    /// mistake, seen in the tree of a template that the object extends, names them in that tree.
    std::vector<Named> named;
    /// When the file being read was another that extends the one holding the mistake: that file.
    std::string shownIn;
    /// For a mistake met in reading what extends other files: each of those, the nearest first, and the path in it
    /// of the object, if any, where the same field would say the same if that file gave it.
    std::vector<std::pair<std::string, std::optional<std::string>>> inBases;
    /// A name looked up around the place that gives it, so that the same name missing in two places is two mistakes.
    bool isLocal = false;
    /// A name that the code asks for, as well as or instead of content.
    bool isAskedFor = false;
    /// A mistake caused by another that is reported already.
    bool isFollowOn = false;
    /// A name that a template which is only a part of others cannot find: no mistake of its own, unless those that
    /// extend it all show the same.
    bool isOnlyInPart = false;

    /// Adds words to the end of what it says.
    Problem& Say(std::string_view words);
    /// Names an object of the content, by its path, at the end of what it says.
    Problem& Name(std::string path);

    /// Where it is, in the words of a line: the file, object, component and field that it has.
    std::string Place() const;
    /// What is wrong, without the place.
    std::string Says() const;
    /// The whole line.
    std::string Sentence() const;
};

/// Something is wrong in a content file; the record names the file and the field.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(Problem problem) : std::runtime_error(problem.Sentence()), problem(std::move(problem)) {}
    /// A mistake told only in words, which are its whole sentence.
    explicit ContentError(const std::string& sentence) : ContentError(Problem{.detail = sentence}) {}

    const Problem& Record() const { return problem; }

private:
    Problem problem;
};

/// What is being read: for messages, and for finding the objects that a value names.
struct ReadContext {
    std::string_view file;
    /// The object whose component is being read, if any.
    Object* owner = nullptr;
    /// When `owner` is part of a copy of a live object: that object, around which outside names are looked up.
    const Object* original = nullptr;
};

/// A value in a content file that knows where it is. A value of the wrong kind throws `ContentError`.
/// It refers to the value that it came from, so it must not outlive that.
class Value {
public:
    /// `origins`, if any, tells which parts came from another file than the one being read (see `Blueprint::Part`).
    Value(const Json& json, const ReadContext& context, const Json* origins = nullptr)
        : json(&json), context(&context), origin(origins) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsRecord() const;

    /// The length of a list.
    std::size_t Size() const;
    Value operator[](std::size_t index) const;
    /// A member of a record.
    std::optional<Value> Find(std::string_view key) const;
    Value At(std::string_view key) const;
    void ForEachMember(const std::function<void(const std::string& key, const Value&)>& visit) const;

    /// Reads any type that a field may have (see schema.h).
    template <class T>
    T As() const;

    const Json& Raw() const { return *json; }
    const ReadContext& Context() const { return *context; }
    /// The object that this text names: "." or "..", a name or path of names nearby, or "@" and a template's path.
    Object& NamedObject() const;
    /// The index of this text among the names of an enumeration, in either case.
    int NameIndex(const std::vector<std::string>& names) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails with a record of the given kind, with this value's file and field filled in.
    [[noreturn]] void Fail(Problem problem) const;
    /// Fails for a name of some kind that nothing has: "there is no sound group "ChestRatle"".
    [[noreturn]] void FailMissing(std::string_view noun, std::string_view name) const;
    /// A record of a mistake in this value, with its file and field filled in, to be thrown or noted.
    Problem Mistake(Problem problem) const;

private:
    Value(const Json& child, const Value& outer, std::string_view key, std::size_t index);
    /// `here`: the place in the file being read, even for a value that another file gives.
    void FillPlace(Problem& problem, bool here = false) const;
    const std::string* GivenElsewhere() const;

    const Json* json;
    const ReadContext* context;
    /// Who gave this value, when not the file being read: a place, or a record of places for its members.
    const Json* origin = nullptr;
    /// The last few steps that led here.
    std::string trail;
};

/// Parses a JSON file (comments are allowed) and hands its root to `read`.
void ReadContentFile(const std::string& pathInContent, const std::function<void(const Value&)>& read);
/// The JSON files in a folder of the content and below it, sorted, relative to that folder and without ".json".
std::vector<std::string> ListContent(std::string_view folder);

void Read(const Value& value, bool& out);
void Read(const Value& value, int& out);
void Read(const Value& value, float& out);
void Read(const Value& value, std::string& out);
/// [x, y], or one number for both.
void Read(const Value& value, Vec2& out);
/// [x, y] or [x, y, z].
void Read(const Value& value, Vec3& out);
/// "#rrggbb" or "#rrggbbaa".
void Read(const Value& value, Color& out);
void Read(const Value& value, const Sprite*& out);
void Read(const Value& value, const AudioClip*& out);

}  // namespace engine
