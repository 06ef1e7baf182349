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

/// Something is wrong in a content file; the message names the file and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A mistake, found during the content check, in a field that one file gives and another inherits: the message names
/// the file that gives it, and `shownIn` the one being read.
class InheritedError : public ContentError {
public:
    InheritedError(const std::string& problem, std::string_view shownIn) : ContentError(problem), shownIn(shownIn) {}

    std::string shownIn;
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

private:
    Value(const Json& child, const Value& outer, std::string_view key, std::size_t index);
    /// `here`: the place in the file being read, even for a value that another file gives.
    std::string Where(bool here = false) const;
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
