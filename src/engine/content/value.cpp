/*
 * Turns parsed JSON into typed values and, where that fails, into a `ContentError` that says where
 * the mistake stands. A `Value` points at one JSON node and carries the shared read context and a
 * trail of keys and indices; `Find`, `At`, `[]` and `ForEachMember` make child values with a
 * longer trail. The `Read` overloads check a node's kind and range before they set the result, and
 * their failures end in `Fail`, which stamps the problem with file, object and field.
 * `ParseContentFile` produces the JSON, and `ReadContentFile` wraps it in a root value that lives
 * only for the length of its callback.
 */
#include "engine/content/value.h"

#include <fmt/format.h>
#include <strings.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>

#include "engine/audio/audio_clip.h"
#include "engine/content/blueprint.h"
#include "engine/content/builder.h"
#include "engine/content/problems.h"
#include "engine/content/repeated_keys.h"
#include "engine/content/templates.h"
#include "engine/core/paths.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// A place as the code writes it, "templates/Effects/_Brief.json: _Brief", is a file and, after it, an object.
void SetPlace(Problem& problem, std::string_view place) {
    // Without a ": " the whole place is the file, and the object keeps what it had.
    const std::size_t colon = place.find(": ");
    problem.file = place.substr(0, colon);
    if (colon != place.npos) problem.object = std::string(place.substr(colon + 2));
}

}  // namespace

// An empty `key` means a list element, so `index` counts only then. Trails grow as "states",
// "states.open", "states.open.events", "states.open.events[1]".
Value::Value(const Json& child, const Value& outer, std::string_view key, std::size_t index)
    : json(&child), context(outer.context), trail(outer.trail) {
    // `origin` runs alongside the JSON and tells which place gave each part. A string there covers
    // everything below it, so children inherit it; an object is followed key by key, and a key it
    // lacks leaves the child without an origin.
    if (outer.origin && outer.origin->is_string()) {
        origin = outer.origin;
    } else if (outer.origin && outer.origin->is_object() && !key.empty()) {
        const auto found = outer.origin->find(key);
        origin = found != outer.origin->end() ? &*found : nullptr;
    }
    if (key.empty()) {
        trail += "[" + std::to_string(index) + "]";
    } else {
        trail.append(trail.empty() ? "" : ".").append(key);
    }
}

bool Value::IsNull() const {
    return json->is_null();
}
bool Value::IsBool() const {
    return json->is_boolean();
}
bool Value::IsNumber() const {
    return json->is_number();
}
bool Value::IsString() const {
    return json->is_string();
}
bool Value::IsList() const {
    return json->is_array();
}
bool Value::IsRecord() const {
    return json->is_object();
}

std::size_t Value::Size() const {
    if (!IsList()) Fail("expected a list");
    return json->size();
}

// `Size` also rejects what is not a list. Index 2 in a list of two fails with "expected at least 3
// elements".
Value Value::operator[](std::size_t index) const {
    if (index >= Size()) Fail(fmt::format("expected at least {} elements", index + 1));
    return {(*json)[index], *this, {}, index};
}

// An absent key gives no value, but a key set to null gives a value whose `IsNull` holds; callers
// can tell the two apart.
std::optional<Value> Value::Find(std::string_view key) const {
    if (!IsRecord()) Fail("expected a record");
    const auto found = json->find(key);
    if (found == json->end()) return std::nullopt;
    return Value(*found, *this, key, 0);
}

Value Value::At(std::string_view key) const {
    std::optional<Value> found = Find(key);
    if (!found) Fail(fmt::format("\"{}\" is missing", key));
    return *found;
}

// An exception from `visit` ends the walk, so a visitor that wants the remaining members read, as
// `TypeInfo::ReadFields` does, must catch its mistakes itself.
void Value::ForEachMember(const std::function<void(const std::string&, const Value&)>& visit) const {
    if (!IsRecord()) Fail("expected a record");
    for (auto member = json->begin(); member != json->end(); ++member) {
        visit(member.key(), Value(*member, *this, member.key(), 0));
    }
}

// The first part of the path picks a starting object and the rest is looked up below it:
// "../Door/Handle" starts at the owner's parent and then finds "Door/Handle". "@Units/Miner" names
// a template instead and needs no owner, which is why it is handled before the owner check.
Object& Value::NamedObject() const {
    const auto path = As<std::string>();
    if (path.starts_with('@')) {
        Object* found = Templates::Find(path.substr(1));
        if (!found) FailMissing("template", path.substr(1));
        return *found;
    }
    if (!context->owner) Fail("only a component can name an object");

    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    Object* found = context->owner;
    if (first == "..") {
        // An owner with no parent falls back to the parent of the context's `original`, if there
        // is one.
        found = found->Parent() || !context->original ? found->Parent() : context->original->Parent();
    } else if (first != ".") {
        found = FindNearby(*context, [&first](const Object& object) { return object.name == first; });
    }
    if (found && slash != path.npos) found = found->Find(path.substr(slash + 1));
    // An object is looked up around the object being read, so its mistake is of that place.
    if (!found) {
        Problem missing{.kind = ProblemKind::MISSING_NAME, .noun = "object", .name = path, .isLocal = true};
        FillPlace(missing, true);
        throw UnknownNameError(std::move(missing));
    }
    return *found;
}

// Case is ignored and the first match wins. The enumeration reader casts this index straight to
// the enumerator, so the names must stand in the order of the values, from 0.
int Value::NameIndex(const std::vector<std::string>& names) const {
    const auto name = As<std::string>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (strcasecmp(names[i].c_str(), name.c_str()) == 0) return static_cast<int>(i);
    }
    Fail(fmt::format("\"{}\" is none of {}", name, fmt::join(names, ", ")));
}

// None also when the origin is still an object, since then no single place gave the whole value.
const std::string* Value::GivenElsewhere() const {
    return origin && origin->is_string() ? origin->get_ptr<const std::string*>() : nullptr;
}

std::string Problem::Place() const {
    std::string place = line > 0 ? fmt::format("{}:{}", file, line) : file;
    const auto append = [&place](const std::string& part) { place.append(place.empty() ? "" : ": ").append(part); };
    if (object) append(*object);
    if (!component.empty()) append(component);
    if (!field.empty()) append(field);
    return place;
}

// Words go after the object named last, or into `detail` while none is named, so the order of
// `Say` and `Name` calls is the order of the sentence.
Problem& Problem::Say(std::string_view words) {
    (named.empty() ? detail : named.back().after).append(words);
    return *this;
}

Problem& Problem::Name(std::string path) {
    named.push_back({std::move(path), ""});
    return *this;
}

std::string Problem::Says() const {
    if (!named.empty()) {
        std::string words = detail;
        for (const Named& object : named) words.append(object.path).append(object.after);
        return words;
    }
    // A missing name without a detail gets its sentence here, such as: there is no sprite "Coin".
    if (!detail.empty() || kind != ProblemKind::MISSING_NAME) return detail;
    return fmt::format("there is no {} \"{}\"{}", noun, name, isAskedFor ? ", which the game asks for" : "");
}

std::string Problem::Sentence() const {
    const std::string place = Place();
    return place.empty() ? Says() : fmt::format("{}: {}", place, Says());
}

// A value given elsewhere is blamed on that place, with the file being read kept in `shownIn`.
// `here` forces the place being read instead, as `NamedObject` needs.
void Value::FillPlace(Problem& problem, bool here) const {
    if (const std::string* given = GivenElsewhere(); given && !here) {
        SetPlace(problem, *given);
        Problem reading;
        SetPlace(reading, context->file);
        problem.shownIn = reading.file;
    } else {
        SetPlace(problem, context->file);
        // The owner's full path replaces any object that the context's file text named.
        if (context->owner) problem.object = context->owner->Path();
        if (context->owner && Problems::IsChecking()) problem.inBases = Problems::PlacesInBases(*context->owner);
    }
    problem.field = trail;
}

Problem Value::Mistake(Problem problem) const {
    FillPlace(problem);
    return problem;
}

void Value::Fail(std::string_view problem) const {
    Fail(Problem{.kind = ProblemKind::MISREAD, .detail = std::string(problem)});
}

void Value::Fail(Problem problem) const {
    throw ContentError(Mistake(std::move(problem)));
}

// `detail` stays empty on purpose: `Says` builds the words from the noun and name.
void Value::FailMissing(std::string_view noun, std::string_view name) const {
    Fail(Problem{.kind = ProblemKind::MISSING_NAME, .noun = std::string(noun), .name = std::string(name)});
}

Json ParseContentFile(const std::string& pathInContent) {
    std::ifstream file(Paths::content / pathInContent, std::ios::binary);
    if (!file)
        throw ContentError(
            Problem{.kind = ProblemKind::PARSE, .file = pathInContent, .detail = "the file cannot be read"});
    // The text is kept whole because a parse error gives only a byte position, which
    // `DescribeParseFault` needs the text to explain.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    try {
        // No callback, exceptions on, comments skipped.
        return Json::parse(text, nullptr, true, true);
    } catch (const Json::parse_error& error) {
        const ParseFault fault = DescribeParseFault(text, error.byte);
        throw ContentError(Problem{.kind = ProblemKind::PARSE,
                                   .file = pathInContent,
                                   .line = fault.line,
                                   .detail = "the text cannot be read as JSON: " + fault.words});
    }
}

// The values point into these locals, so `read` must copy out what it wants to keep.
void ReadContentFile(const std::string& pathInContent, const std::function<void(const Value&)>& read) {
    const Json json = ParseContentFile(pathInContent);
    const ReadContext context{pathInContent};
    read(Value(json, context));
}

std::vector<std::string> ListContent(std::string_view folder) {
    const std::filesystem::path root = Paths::content / folder;
    std::vector<std::string> names;
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missing)) {
        if (entry.path().extension() != ".json") continue;
        names.push_back(entry.path().lexically_relative(root).replace_extension());
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

void Read(const Value& value, bool& out) {
    if (!value.IsBool()) value.Fail("expected true or false");
    out = value.Raw();
}

namespace {

// The range is checked before the conversion at the end, because `get` would cast an oversized
// number without complaint. For an int, 3000000000 is too large, 2.5 is a fraction, and 2.0 is
// refused as not written whole.
template <class Number>
void ReadNumber(const Value& value, Number& out, std::string_view what) {
    const Json& raw = value.Raw();
    if (!raw.is_number()) value.Fail(fmt::format("expected {}", what));
    // `lowest`, since `min` of a float type is its smallest positive number.
    constexpr auto LEAST = std::numeric_limits<Number>::lowest(), MOST = std::numeric_limits<Number>::max();
    // Each in its own type: a whole number too long for any is a float to the parser.
    bool isLow = false, isHigh = false;
    if (raw.is_number_float()) {
        isLow = raw.get<double>() < static_cast<double>(LEAST);
        isHigh = raw.get<double>() > static_cast<double>(MOST);
    } else if constexpr (std::is_integral_v<Number>) {
        // Any whole number that the parser keeps as one fits a float.
        if (raw.is_number_unsigned()) {
            // The parser keeps whole numbers without a minus as unsigned; reading them as signed
            // could turn a huge one negative.
            isHigh = raw.get<std::uint64_t>() > static_cast<std::uint64_t>(MOST);
        } else {
            isLow = raw.get<std::int64_t>() < static_cast<std::int64_t>(LEAST);
            isHigh = raw.get<std::int64_t>() > static_cast<std::int64_t>(MOST);
        }
    }
    if constexpr (std::is_integral_v<Number>) {
        if (raw.is_number_float() && raw.get<double>() != std::trunc(raw.get<double>())) {
            value.Fail(
                Problem{.kind = ProblemKind::OUT_OF_BOUNDS,
                        .name = raw.dump(),
                        .detail = fmt::format("{} is a fraction, and a whole number is needed here", raw.dump())});
        }
        // A float out of range, such as 1e10 for an int, passes this by to get the more telling
        // message below.
        if (raw.is_number_float() && !isLow && !isHigh) value.Fail(fmt::format("expected {}", what));
    }
    if (isLow || isHigh) {
        value.Fail(Problem{.kind = ProblemKind::OUT_OF_BOUNDS,
                           .name = raw.dump(),
                           .detail = fmt::format("{} is too {}: {} here must be from {} to {}", raw.dump(),
                                                 isHigh ? "large" : "small", what, LEAST, MOST)});
    }
    out = raw.get<Number>();
}

}  // namespace

void Read(const Value& value, int& out) {
    ReadNumber(value, out, "a whole number");
}

void Read(const Value& value, float& out) {
    ReadNumber(value, out, "a number");
}

void Read(const Value& value, std::string& out) {
    if (!value.IsString()) value.Fail("expected a text");
    out = value.Raw();
}

void Read(const Value& value, Vec2& out) {
    if (value.IsNumber()) {
        out = Vec2(value.As<float>());
        return;
    }
    // `IsList` comes first, as `Size` would fail with its own, vaguer message.
    if (!value.IsList() || value.Size() != 2) value.Fail("expected [x, y]");
    out = {value[0].As<float>(), value[1].As<float>()};
}

void Read(const Value& value, Vec3& out) {
    if (!value.IsList() || value.Size() < 2 || value.Size() > 3) value.Fail("expected [x, y] or [x, y, z]");
    // Two numbers leave z at 0.
    out = {value[0].As<float>(), value[1].As<float>(), value.Size() == 3 ? value[2].As<float>() : 0};
}

void Read(const Value& value, Color& out) {
    std::string text = value.As<std::string>();
    // "#ff8000" becomes "#ff8000ff", fully opaque.
    if (text.size() == 7) text += "ff";
    // The length test guards `text[0]`, and the digit test means `stoi` below meets only hex
    // pairs.
    if (text.size() != 9 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        value.Fail("expected a colour, #rrggbb or #rrggbbaa");
    }
    // Channel 1 of "#ff8000ff" is the pair at position 3, "80", so 128 / 255, about 0.5.
    const auto channel = [&text](int index) { return std::stoi(text.substr(1 + 2 * index, 2), nullptr, 16) / 255.f; };
    out = {channel(0), channel(1), channel(2), channel(3)};
}

void Read(const Value& value, const Sprite*& out) {
    const std::string name = value.IsNull() ? "" : value.As<std::string>();
    out = Sprite::Find(name);
    // Null and an empty text both ask for no sprite, so finding none is a mistake only for a real
    // name.
    if (!out && !name.empty()) value.FailMissing("sprite", name);
}

void Read(const Value& value, const AudioClip*& out) {
    const std::string name = value.IsNull() ? "" : value.As<std::string>();
    out = AudioClip::Find(name);
    if (!out && !name.empty()) value.FailMissing("clip", name);
}

}  // namespace engine
