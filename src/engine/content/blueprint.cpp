#include "engine/content/blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <list>
#include <set>

#include "engine/content/problems.h"
#include "engine/core/paths.h"

namespace engine {
namespace {

constexpr int DEEPEST_EXTENSION = 40;

/// A file read once: its JSON, or why it cannot be read.
struct Parsed {
    Json json;
    std::exception_ptr failure;
};

/// A blueprint made once, or the mistake that kept it from being made.
struct Made {
    Blueprint blueprint;
    std::exception_ptr failure;
};

struct Cache {
    std::map<std::string, Parsed, std::less<>> files;
    std::map<std::string, Made, std::less<>> blueprints;
    std::list<Blueprint> unnamed;
    std::set<std::string, std::less<>> extended;
};

Cache& TheCache() {
    static Cache& cache = *new Cache;
    return cache;
}

/// A mistake of a template that another is built on. The one built on it cannot be known, so it reports nothing of
/// its own: the template that holds the mistake reports it.
class BaseError : public ContentError {
public:
    using ContentError::ContentError;
};

/// Templates that extend one another round in a circle. Each of them reports the same line; one that is built on
/// them is built on a broken base.
class CycleError : public ContentError {
public:
    CycleError(Problem problem, std::vector<std::string> members)
        : ContentError(std::move(problem)), members(std::move(members)) {}

    std::vector<std::string> members;
};

std::string TemplateFile(std::string_view path) {
    return fmt::format("templates/{}.json", path);
}

/// Notes every template that the JSON extends, so that a template counts as extended even where what extends it
/// cannot be made.
void NoteExtended(const Json& json) {
    if (json.is_array()) {
        for (const Json& element : json) NoteExtended(element);
        return;
    }
    if (!json.is_object()) return;
    for (const auto& [key, value] : json.items()) {
        if (key == "extends" && value.is_string()) TheCache().extended.insert(value.get<std::string>());
        NoteExtended(value);
    }
}

const Json& ParsedOnce(const std::string& file) {
    auto& files = TheCache().files;
    auto found = files.find(file);
    if (found == files.end()) {
        Parsed parsed;
        try {
            parsed.json = ParseContentFile(file);
            NoteExtended(parsed.json);
        } catch (const ContentError&) {
            parsed.failure = std::current_exception();
        }
        found = files.emplace(file, std::move(parsed)).first;
    }
    if (found->second.failure) std::rethrow_exception(found->second.failure);
    return found->second.json;
}

std::string JoinPath(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "/" + name;
}

std::string NameOf(const Json& object) {
    const auto found = object.find("name");
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

bool IsComponentKey(const std::string& key) {
    return (!key.empty() && std::isupper(static_cast<unsigned char>(key[0]))) || TypeInfo::Find(key);
}

/// Whether an entry of "children" that names no inherited child can stand as a new one. One that brings no template,
/// component, placement or children of its own, or that takes something away, only makes sense as a change of an
/// inherited child, so where it names none the name is misspelt.
bool CanBeNew(const Json& entry) {
    if (entry.contains("remove")) return false;
    bool bringsOwn = false;
    for (const auto& [key, value] : entry.items()) {
        if (value.is_null()) return false;
        if (key == "extends" || key == "position" || key == "rotation" || key == "scale" || key == "rect" ||
            key == "children" || IsComponentKey(key))
            bringsOwn = true;
    }
    return bringsOwn;
}

void Substitute(Json& json, const Json& params) {
    if (json.is_structured()) {
        for (Json& element : json) Substitute(element, params);
        return;
    }
    if (!json.is_string()) return;
    std::string text = json;
    if (text.starts_with('$') && params.contains(text.substr(1))) {
        json = params[text.substr(1)];
        return;
    }
    for (const auto& [name, value] : params.items()) {
        const std::string mark = "${" + name + "}";
        const std::string piece = value.is_string() ? value.get<std::string>() : value.dump();
        for (auto at = text.find(mark); at != text.npos; at = text.find(mark, at + piece.size())) {
            text.replace(at, mark.size(), piece);
        }
    }
    json = text;
}

const Json* MemberOf(const Json* record, std::string_view key) {
    if (!record || !record->is_object()) return nullptr;
    const auto found = record->find(key);
    return found != record->end() ? &*found : nullptr;
}

/// What a blueprint keeps beside an object's JSON, so that the JSON holds only what content wrote.
struct Notes {
    /// For each component, the place of the file that gave it, or a record of such places for its members; none for
    /// what the file being read gave (see `Blueprint::Part::origins`).
    Json origins = Json::object();
    /// The templates that the object extends, the nearest first.
    std::vector<std::string> extends;
    /// One for each member of the JSON's "children", in order.
    std::vector<Notes> children;
};

/// An object with everything that it extends worked in.
struct Expanded {
    Json json = Json::object();
    Notes notes;
};

/// The nearest descendant so named, its notes, and its path below the object.
struct Descendant {
    Json* json = nullptr;
    Notes* notes = nullptr;
    std::string path;
};

Descendant FindDescendant(Json& object, Notes& notes, const Json& name) {
    std::vector<Descendant> queue{{&object, &notes, ""}};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const auto children = queue[i].json->find("children");
        if (children == queue[i].json->end()) continue;
        for (std::size_t j = 0; j < children->size(); ++j) {
            Json& child = (*children)[j];
            Descendant found{&child, &queue[i].notes->children[j], JoinPath(queue[i].path, NameOf(child))};
            if (child.value("name", Json()) == name) return found;
            queue.push_back(std::move(found));
        }
    }
    return {};
}

/// The file whose object is being merged: the place that it names, the object as written there, before its params,
/// and the place that gave each param. A place is null for the file being read.
struct Giver {
    Json place;
    const Json* written = nullptr;
    const Json* params = nullptr;

    /// The place that gave `given`, written here as `raw`, to the object at `path` below the root: this file's, or
    /// that of the file that gave the param that `raw` is; null when neither.
    Json PlaceOf(const Json* raw, const Json& given, const std::string& path) const {
        if (!raw) return Json();
        const Json* from = *raw == given ? &place : nullptr;
        if (!from && raw->is_string() && raw->get_ref<const std::string&>().starts_with('$'))
            from = MemberOf(params, raw->get_ref<const std::string&>().substr(1));
        if (!from || !from->is_string()) return Json();
        return path.empty() ? *from : Json(from->get<std::string>() + "/" + path);
    }
};

// Notes in `origin` the place that gave each part of `patch`, which merge_patch lays over `value`.
void Attribute(Json& origin, const Json& value, const Json& patch, const Json* raw, const Giver& giver,
               const std::string& path) {
    if (!patch.is_object()) {
        origin = giver.PlaceOf(raw, patch, path);
        return;
    }
    if (!value.is_object()) {
        origin = Json::object();
    } else if (!origin.is_object()) {
        const Json whole = origin;
        origin = Json::object();
        if (!whole.is_null())
            for (const auto& [key, ignored] : value.items()) origin[key] = whole;
    }
    for (const auto& [key, part] : patch.items()) {
        if (!part.is_null()) {
            const Json* before = MemberOf(&value, key);
            Attribute(origin[key], before ? *before : Json(), part, MemberOf(raw, key), giver, path);
        }
        if (origin[key].is_null()) origin.erase(key);
    }
}

/// Works "extends", "params" and "with" out of an object's JSON, noting beside it which file gave each field, and
/// which templates each object extends.
class Expander {
public:
    explicit Expander(std::string fileName) : file(std::move(fileName)) {}

    /// `given`: the place that gave each param of `with`, where it is known.
    Expanded Template(std::string_view path, const Json& with, const Json& given = Json()) {
        // What the object that extends it asks of it.
        if (!Blueprint::TemplateExists(path)) FailMissing(TEMPLATE.noun, path);
        CheckForCycle(path);
        const bool isBase = !frames.empty();
        const std::string templateFile = TemplateFile(path);
        const Json* written = nullptr;
        try {
            written = &ParsedOnce(templateFile);
        } catch (const ContentError& mistake) {
            if (isBase) throw BaseError(mistake.Record());
            throw;
        }
        Json object = *written;
        Json params = object.is_object() ? object.value("params", Json::object()) : Json::object();
        if (object.is_object()) object.erase("params");
        Json forBase = Json::object();
        for (const auto& [name, value] : with.items()) (params.contains(name) ? params : forBase)[name] = value;
        if (!forBase.empty() && object.is_object() && !object.contains("extends"))
            Fail(fmt::format("\"{}\" has no param \"{}\"", path, forBase.begin().key()));

        // What its own file gives.
        frames.push_back({std::string(path), templateFile, ""});
        try {
            RequireObject(object);
            if (!params.empty()) Substitute(object, params);
            if (!forBase.empty()) object["with"].update(forBase);
            if (!object.contains("name")) object["name"] = path.substr(path.rfind('/') + 1);
            frames.back().root = NameOf(object);
            Json places = Json::object();
            const Giver giver = Giving(path, object, *written, params, with, given, places);
            Expanded expanded = Expand(object, giver, "");
            frames.pop_back();
            return expanded;
        } catch (const BaseError&) {
            frames.pop_back();
            throw;
        } catch (const CycleError& cycle) {
            frames.pop_back();
            // One that is not in the cycle is only built on it.
            if (std::ranges::find(cycle.members, path) == cycle.members.end()) throw BaseError(cycle.Record());
            throw;
        } catch (const ContentError& mistake) {
            frames.pop_back();
            if (isBase) throw BaseError(mistake.Record());
            throw;
        }
    }

    /// The objects of a scene, or one given as text: the file's own, which extend templates.
    Expanded Expand(const Json& object) {
        frames.push_back({"", file, ""});
        try {
            return Expand(object, Giver{}, "");
        } catch (const CycleError& cycle) {
            throw BaseError(cycle.what());
        }
    }

private:
    struct Frame {
        /// Empty for a scene's or a text's own objects.
        std::string templatePath;
        std::string file;
        /// The name of the root object, as problems name objects.
        std::string root;
    };

    /// A template that is being expanded already, further out, closes a cycle: one line, the same wherever the check
    /// enters the cycle, which names every template in it from the first by name, in that one's file.
    void CheckForCycle(std::string_view path) const {
        const auto first = std::ranges::find(frames, path, &Frame::templatePath);
        if (first == frames.end()) {
            if (frames.size() > DEEPEST_EXTENSION) Fail(fmt::format("\"{}\" is extended too deeply", path));
            return;
        }
        std::vector<std::string> members;
        for (auto frame = first; frame != frames.end(); ++frame) members.push_back(frame->templatePath);
        std::ranges::rotate(members, std::ranges::min_element(members));
        std::string words = fmt::format("\"{}\"", members.front());
        for (std::size_t i = 1; i < members.size(); ++i) words += fmt::format(" extends \"{}\", which", members[i]);
        words += members.size() == 1
                     ? " extends itself"
                     : fmt::format(" extends \"{}\" again, so none of them can be made", members.front());
        Problem cycle{.kind = ProblemKind::CYCLE, .file = TemplateFile(members.front()), .detail = std::move(words)};
        throw CycleError(std::move(cycle), std::move(members));
    }

    /// A param that `with` does not give has its value from the template itself.
    Giver Giving(std::string_view path, const Json& object, const Json& written, const Json& params, const Json& with,
                 const Json& given, Json& places) const {
        Giver giver{Json(), &written, &places};
        if (TemplateFile(path) != file) giver.place = TemplateFile(path) + ": " + NameOf(object);
        for (const auto& [name, ignored] : params.items()) {
            const Json* from = with.contains(name) ? MemberOf(&given, name) : &giver.place;
            if (from && !from->is_null()) places[name] = *from;
        }
        return giver;
    }

    /// `path`: of the object below the root of the giver's file.
    Expanded Expand(const Json& object, const Giver& giver, const std::string& path) {
        RequireObject(object);
        Expanded result;
        const bool hasBase = object.contains("extends");
        if (hasBase) {
            if (!object["extends"].is_string()) Fail("\"extends\" must be the path of a template", path);
            const std::string base = object["extends"];
            const Json with = object.value("with", Json::object());
            Json given = Json::object();
            for (const auto& [name, value] : with.items()) {
                const Json place = giver.PlaceOf(MemberOf(MemberOf(giver.written, "with"), name), value, path);
                if (!place.is_null()) given[name] = place;
            }
            result = Template(base, with, given);
            result.notes.extends.insert(result.notes.extends.begin(), base);
        }
        Merge(result.json, result.notes, object, giver, path, hasBase);
        return result;
    }

    /// `hasBase`: the object is inherited, so that its children may change those that it has.
    void Merge(Json& base, Notes& notes, const Json& changes, const Giver& giver, const std::string& path,
               bool hasBase) {
        for (const auto& [key, value] : changes.items()) {
            if (key == "extends" || (key == "with" && changes.contains("extends"))) continue;
            if (key == "children") {
                if (!value.is_null())
                    MergeChildren(base, notes, value, {giver.place, MemberOf(giver.written, key), giver.params}, path,
                                  hasBase);
            } else if (value.is_null()) {
                base.erase(key);
                notes.origins.erase(key);
            } else if (key == "rect") {
                MergeRect(base[key], value);
            } else if (IsComponentKey(key)) {
                TakeOverBaseType(base, notes.origins, key);
                // The file being read, when nothing that it changes came from elsewhere, has nothing to note.
                const bool gives = !giver.place.is_null() || (giver.params && !giver.params->empty());
                if (gives || notes.origins.contains(key)) {
                    // First, since a new member may move the others.
                    Json& origin = notes.origins[key];
                    const Json* before = MemberOf(&base, key);
                    Attribute(origin, before ? *before : Json(), value, MemberOf(giver.written, key), giver, path);
                    if (origin.is_null()) notes.origins.erase(key);
                }
                base[key].merge_patch(value);
            } else {
                base[key] = value;
            }
        }
    }

    static void MergeRect(Json& rect, const Json& changes) {
        if (changes.contains("inset")) rect = Json::object();
        if (rect.is_object() && (changes.contains("anchor") || changes.contains("anchors"))) {
            for (const char* key : {"anchor", "anchors", "inset", "pivot"}) rect.erase(key);
        }
        if (rect.is_object() && changes.contains("size")) rect.erase("inset");
        rect.merge_patch(changes);
    }

    /// Renames an inherited component of a base type, keeping its place among the others, and its origins.
    static void TakeOverBaseType(Json& object, Json& origins, const std::string& typeName) {
        const TypeInfo* type = TypeInfo::Find(typeName);
        if (!type || object.contains(typeName)) return;
        const auto rename = [type, &typeName](Json& record) {
            Json renamed = Json::object();
            for (auto& [key, value] : record.items()) {
                const TypeInfo* inherited = IsComponentKey(key) ? TypeInfo::Find(key) : nullptr;
                renamed[inherited && type->IsKindOf(*inherited) ? typeName : key] = std::move(value);
            }
            record = std::move(renamed);
        };
        rename(object);
        rename(origins);
    }

    void MergeChildren(Json& base, Notes& notes, const Json& children, const Giver& giver, const std::string& path,
                       bool hasBase) {
        if (!children.is_array()) Fail("\"children\" must be a list", path);
        std::vector<Expanded> added;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Json& child = children[i];
            RequireObject(child);
            const Json* written = giver.written && giver.written->is_array() && i < giver.written->size()
                                      ? &(*giver.written)[i]
                                      : nullptr;
            const Giver childGiver{giver.place, written, giver.params};
            const Descendant inherited =
                child.contains("name") ? FindDescendant(base, notes, child["name"]) : Descendant{};
            if (!inherited.json) {
                if (child.contains("name") && (child.contains("remove") || (hasBase && !CanBeNew(child)))) {
                    Fail(fmt::format("there is no inherited child \"{}\" to {}", NameOf(child),
                                     child.contains("remove") ? "remove" : "change"),
                         path);
                }
                added.push_back(Expand(child, childGiver, JoinPath(path, NameOf(child))));
            } else if (child.contains("extends")) {
                Expanded replaced = Expand(child, childGiver, JoinPath(path, inherited.path));
                *inherited.json = std::move(replaced.json);
                *inherited.notes = std::move(replaced.notes);
            } else {
                Merge(*inherited.json, *inherited.notes, child, childGiver, JoinPath(path, inherited.path), true);
            }
        }
        for (Expanded& child : added) {
            base["children"].push_back(std::move(child.json));
            notes.children.push_back(std::move(child.notes));
        }
    }

    void RequireObject(const Json& object) const {
        if (!object.is_object()) Fail("expected an object, not " + object.dump().substr(0, 60));
    }

    /// In the file of the object being expanded; `path`, if given, is that of the object below the file's root.
    [[noreturn]] void Fail(const std::string& problem, const std::string& path = "") const {
        throw ContentError(Here(Problem{.detail = problem}, path));
    }

    [[noreturn]] void FailMissing(std::string_view noun, std::string_view name) const {
        throw ContentError(
            Here(Problem{.kind = ProblemKind::MISSING_NAME, .noun = std::string(noun), .name = std::string(name)}, ""));
    }

    /// The problem, in the file and object being expanded.
    Problem Here(Problem problem, const std::string& path) const {
        if (frames.empty()) {
            problem.file = file;
            return problem;
        }
        const std::string& root = frames.back().root;
        const std::string object = path.empty() || root.empty() ? root + path : root + "/" + path;
        problem.file = frames.back().file;
        if (!object.empty()) problem.object = object;
        return problem;
    }

    std::string file;
    std::vector<Frame> frames;
};

void ReadInset(const Value& inset, RectTransform& rect) {
    const auto side = [&inset](std::size_t index) { return (inset.IsList() ? inset[index] : inset).As<float>(); };
    const Vec2 low{side(0), side(3)};
    const Vec2 high{side(2), side(1)};
    rect.anchorMin = Vec2(0);
    rect.anchorMax = Vec2(1);
    rect.sizeDelta = -(low + high);
    rect.anchoredPosition += low - (low + high) * rect.pivot;
}

RectTransform ReadRect(const Value& value) {
    RectTransform rect;
    value.ForEachMember([&rect](const std::string& key, const Value& member) {
        if (key == "anchor") {
            rect.anchorMin = rect.anchorMax = rect.pivot = member.As<Vec2>();
        } else if (key == "anchors") {
            rect.anchorMin = {member[0].As<float>(), member[1].As<float>()};
            rect.anchorMax = {member[2].As<float>(), member[3].As<float>()};
        } else if (key == "at") {
            Read(member, rect.anchoredPosition);
        } else if (key == "size") {
            Read(member, rect.sizeDelta);
        } else if (key != "pivot" && key != "inset") {
            member.Fail("a rect has no such field");
        }
    });
    if (const auto pivot = value.Find("pivot")) Read(*pivot, rect.pivot);
    if (const auto inset = value.Find("inset")) ReadInset(*inset, rect);
    return rect;
}

Blueprint ToBlueprint(const Json& json, const Notes& notes, const std::string& file) {
    Blueprint blueprint{.file = file, .name = json.value("name", ""), .extends = notes.extends};
    const std::string where = blueprint.name.empty() ? file : file + ": " + blueprint.name;
    const ReadContext context{where};
    Value(json, context).ForEachMember([&](const std::string& key, const Value& value) {
        if (key == "tag") {
            Read(value, blueprint.tag);
        } else if (key == "active") {
            Read(value, blueprint.isActive);
        } else if (key == "position") {
            Read(value, blueprint.position);
        } else if (key == "rotation") {
            Read(value, blueprint.rotation);
        } else if (key == "scale") {
            Read(value, blueprint.scale);
        } else if (key == "rect") {
            blueprint.rect = ReadRect(value);
        } else if (key == "children") {
            for (std::size_t i = 0; i < value.Raw().size(); ++i) {
                const Json& child = value.Raw()[i];
                if (!child.value("remove", false))
                    blueprint.children.push_back(ToBlueprint(child, notes.children[i], file));
            }
        } else if (IsComponentKey(key)) {
            const TypeInfo* type = TypeInfo::Find(key);
            if (!type || !type->create) value.Fail("there is no such component type");
            const Json* origins = MemberOf(&notes.origins, key);
            blueprint.components.push_back({type, value.Raw(), origins ? *origins : Json()});
        } else if (key != "name" && key != "remove") {
            value.Fail("an object has no such field");
        }
    });
    return blueprint;
}

template <class Expand>
Blueprint Make(const std::string& file, const Expand& expand) {
    try {
        Expander expander(file);
        const Expanded expanded = expand(expander);
        return ToBlueprint(expanded.json, expanded.notes, file);
    } catch (const Json::exception&) {
        // The library's words are not ours, and say no more than this of the content.
        throw ContentError(Problem{.file = file,
                                   .detail = "a value is not of the kind that its place takes, or a key that must be "
                                             "given is missing"});
    }
}

/// A blueprint that cannot be made is tried once: its mistake is kept, and thrown again at each use.
template <class Expand>
const Blueprint& MakeOnce(const std::string& file, const Expand& expand) {
    auto& blueprints = TheCache().blueprints;
    auto found = blueprints.find(file);
    if (found == blueprints.end()) {
        Made made;
        try {
            made.blueprint = Make(file, expand);
        } catch (const ContentError&) {
            made.failure = std::current_exception();
        }
        found = blueprints.emplace(file, std::move(made)).first;
    }
    if (!found->second.failure) return found->second.blueprint;
    try {
        std::rethrow_exception(found->second.failure);
    } catch (const BaseError& mistake) {
        Problems::Repeated(mistake);
    }
}

}  // namespace

const Blueprint& Blueprint::OfTemplate(std::string_view path) {
    return MakeOnce(TemplateFile(path), [path](Expander& expander) { return expander.Template(path, Json::object()); });
}

const Blueprint& Blueprint::OfScene(std::string_view name) {
    const std::string file = fmt::format("scenes/{}.json", name);
    return MakeOnce(file, [&file](Expander& expander) {
        return expander.Expand({{"children", ParsedOnce(file).at("objects")}});
    });
}

const Blueprint& Blueprint::OfText(std::string_view json) {
    return TheCache().unnamed.emplace_back(
        Make("text", [json](Expander& expander) { return expander.Expand(Json::parse(json, nullptr, true, true)); }));
}

bool Blueprint::TemplateExists(std::string_view path) {
    // Level names come from saves, and must not lead out of the folder.
    if (path.find("..") != path.npos) return false;
    const std::string file = TemplateFile(path);
    std::error_code ignored;
    return TheCache().files.contains(file) || std::filesystem::is_regular_file(Paths::content / file, ignored);
}

bool Blueprint::IsExtended(std::string_view path) {
    return TheCache().extended.contains(path);
}

}  // namespace engine
