#include "engine/content/value.h"

#include <fmt/format.h>
#include <strings.h>

#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/content/blueprint.h"
#include "engine/content/builder.h"
#include "engine/content/templates.h"
#include "engine/core/paths.h"
#include "engine/render/sprite.h"

namespace engine {

Value::Value(const Json& child, const Value& outer, std::string_view key, std::size_t index)
    : json(&child), context(outer.context), trail(outer.trail) {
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

Value Value::operator[](std::size_t index) const {
    if (index >= Size()) Fail(fmt::format("expected at least {} elements", index + 1));
    return {(*json)[index], *this, {}, index};
}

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

void Value::ForEachMember(const std::function<void(const std::string&, const Value&)>& visit) const {
    if (!IsRecord()) Fail("expected a record");
    for (auto member = json->begin(); member != json->end(); ++member) {
        visit(member.key(), Value(*member, *this, member.key(), 0));
    }
}

Object& Value::NamedObject() const {
    const auto path = As<std::string>();
    if (path.starts_with('@')) {
        Object* found = Templates::Find(path.substr(1));
        if (!found) Fail(fmt::format("there is no template \"{}\"", path.substr(1)));
        return *found;
    }
    if (!context->owner) Fail("only a component can name an object");

    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    Object* found = context->owner;
    if (first == "..") {
        found = found->Parent() || !context->original ? found->Parent() : context->original->Parent();
    } else if (first != ".") {
        found = FindNearby(*context, [&first](const Object& object) { return object.name == first; });
    }
    if (found && slash != path.npos) found = found->Find(path.substr(slash + 1));
    // An object is looked up around the object being read, so its mistake is of that place.
    if (!found) throw UnknownNameError(fmt::format("{}: there is no object \"{}\"", Where(true), path));
    return *found;
}

int Value::NameIndex(const std::vector<std::string>& names) const {
    const auto name = As<std::string>();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (strcasecmp(names[i].c_str(), name.c_str()) == 0) return static_cast<int>(i);
    }
    Fail(fmt::format("\"{}\" is none of {}", name, fmt::join(names, ", ")));
}

const std::string* Value::GivenElsewhere() const {
    return origin && origin->is_string() ? origin->get_ptr<const std::string*>() : nullptr;
}

std::string Value::Where(bool here) const {
    if (const std::string* given = GivenElsewhere(); given && !here)
        return trail.empty() ? *given : *given + ": " + trail;
    std::string where(context->file);
    if (context->owner) where += ": " + context->owner->Path();
    return trail.empty() ? where : where + ": " + trail;
}

void Value::Fail(std::string_view problem) const {
    if (GivenElsewhere()) throw InheritedError(fmt::format("{}: {}", Where(), problem), context->file);
    throw ContentError(fmt::format("{}: {}", Where(), problem));
}

Json ParseContentFile(const std::string& pathInContent) {
    std::ifstream file(Paths::content / pathInContent);
    if (!file) throw ContentError(pathInContent + ": the file cannot be read");
    try {
        return Json::parse(file, nullptr, true, true);
    } catch (const std::exception& error) {
        throw ContentError(pathInContent + ": " + error.what());
    }
}

void ReadContentFile(const std::string& pathInContent, const std::function<void(const Value&)>& read) {
    const Json json = ParseContentFile(pathInContent);
    const ReadContext context{pathInContent};
    read(Value(json, context));
}

std::vector<std::string> ListContent(std::string_view folder) {
    const std::filesystem::path root = Paths::content / folder;
    std::vector<std::string> names;
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, missing)) {
        if (entry.path().extension() != ".json") continue;
        names.push_back(entry.path().lexically_relative(root).replace_extension());
    }
    std::ranges::sort(names);
    return names;
}

void Read(const Value& value, bool& out) {
    if (!value.IsBool()) value.Fail("expected true or false");
    out = value.Raw();
}

void Read(const Value& value, int& out) {
    if (!value.Raw().is_number_integer() || value.Raw().get<int>() != value.Raw())
        value.Fail("expected a whole number");
    out = value.Raw();
}

void Read(const Value& value, float& out) {
    if (!value.IsNumber()) value.Fail("expected a number");
    out = value.Raw();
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
    if (!value.IsList() || value.Size() != 2) value.Fail("expected [x, y]");
    out = {value[0].As<float>(), value[1].As<float>()};
}

void Read(const Value& value, Vec3& out) {
    if (!value.IsList() || value.Size() < 2 || value.Size() > 3) value.Fail("expected [x, y] or [x, y, z]");
    out = {value[0].As<float>(), value[1].As<float>(), value.Size() == 3 ? value[2].As<float>() : 0};
}

void Read(const Value& value, Color& out) {
    std::string text = value.As<std::string>();
    if (text.size() == 7) text += "ff";
    if (text.size() != 9 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos) {
        value.Fail("expected a colour, #rrggbb or #rrggbbaa");
    }
    const auto channel = [&text](int index) { return std::stoi(text.substr(1 + 2 * index, 2), nullptr, 16) / 255.f; };
    out = {channel(0), channel(1), channel(2), channel(3)};
}

void Read(const Value& value, const Sprite*& out) {
    const std::string name = value.IsNull() ? "" : value.As<std::string>();
    out = Sprite::Find(name);
    if (!out && !name.empty()) value.Fail(fmt::format("there is no sprite \"{}\"", name));
}

void Read(const Value& value, const AudioClip*& out) {
    const std::string name = value.IsNull() ? "" : value.As<std::string>();
    out = AudioClip::Find(name);
    if (!out && !name.empty()) value.Fail(fmt::format("there is no clip \"{}\"", name));
}

}  // namespace engine
