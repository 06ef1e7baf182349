#include "engine/content/blueprint.h"

#include <fmt/core.h>

#include <cctype>
#include <list>
#include <set>

#include "engine/content/problems.h"
#include "engine/core/paths.h"

namespace engine {
namespace {

constexpr int DEEPEST_EXTENSION = 40;

struct Cache {
    std::map<std::string, Json, std::less<>> files;
    std::map<std::string, Blueprint, std::less<>> blueprints;
    std::list<Blueprint> unnamed;
    std::set<std::string, std::less<>> extended;
};

Cache& TheCache() {
    static Cache& cache = *new Cache;
    return cache;
}

std::string TemplateFile(std::string_view path) {
    return fmt::format("templates/{}.json", path);
}

const Json& ParsedOnce(const std::string& file) {
    auto& files = TheCache().files;
    const auto found = files.find(file);
    return found != files.end() ? found->second : files.emplace(file, ParseContentFile(file)).first->second;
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

/// The nearest descendant so named, and its path below the object.
std::pair<Json*, std::string> FindDescendant(Json& object, const Json& name) {
    std::vector<std::pair<Json*, std::string>> queue{{&object, ""}};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (!queue[i].first->contains("children")) continue;
        for (Json& child : (*queue[i].first)["children"]) {
            std::string path = JoinPath(queue[i].second, NameOf(child));
            if (child.value("name", Json()) == name) return {&child, std::move(path)};
            queue.emplace_back(&child, std::move(path));
        }
    }
    return {nullptr, ""};
}

// What the content check keeps of an expansion, under keys that no file can give.
constexpr std::string_view ORIGINS = "(origins)", EXTENDS = "(extends)";

const Json* MemberOf(const Json* record, std::string_view key) {
    if (!record || !record->is_object()) return nullptr;
    const auto found = record->find(key);
    return found != record->end() ? &*found : nullptr;
}

/// During the content check, the file whose object is being merged: the place that it names, the object as written
/// there, before its params, and the place that gave each param. A place is null for the file being read.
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

/// Works "extends", "params" and "with" out of an object's JSON. During the content check it also notes which file
/// gave each field, and which templates each object extends.
class Expander {
public:
    explicit Expander(std::string fileName) : file(std::move(fileName)), isNoting(Problems::IsChecking()) {}

    /// `given`: the place that gave each param of `with`, where it is known.
    Json Template(std::string_view path, const Json& with, const Json& given = Json()) {
        if (!Blueprint::TemplateExists(path)) {
            throw ContentError(Problem{
                .kind = ProblemKind::MISSING_NAME, .file = file, .noun = TEMPLATE.noun, .name = std::string(path)});
        }
        chain.emplace_back(path);
        if (++depth > DEEPEST_EXTENSION) FailCycle();
        const Json& written = ParsedOnce(TemplateFile(path));
        Json object = written;
        RequireObject(object);

        Json params = object.value("params", Json::object());
        object.erase("params");
        Json forBase = Json::object();
        for (const auto& [name, value] : with.items()) (params.contains(name) ? params : forBase)[name] = value;
        if (!params.empty()) Substitute(object, params);
        if (!forBase.empty()) {
            if (!object.contains("extends"))
                Fail(fmt::format("\"{}\" has no param \"{}\"", path, forBase.begin().key()));
            object["with"].update(forBase);
        }
        if (!object.contains("name")) object["name"] = path.substr(path.rfind('/') + 1);

        Json places = Json::object();
        const Giver giver = Giving(path, object, written, params, with, given, places);
        Json expanded = Expand(object, giver, "");
        --depth;
        chain.pop_back();
        return expanded;
    }

    Json Expand(const Json& object) { return Expand(object, Giver{}, ""); }

private:
    /// A param that `with` does not give has its value from the template itself.
    Giver Giving(std::string_view path, const Json& object, const Json& written, const Json& params, const Json& with,
                 const Json& given, Json& places) const {
        Giver giver{Json(), &written, &places};
        if (!isNoting) return giver;
        if (TemplateFile(path) != file) giver.place = TemplateFile(path) + ": " + NameOf(object);
        for (const auto& [name, ignored] : params.items()) {
            const Json* from = with.contains(name) ? MemberOf(&given, name) : &giver.place;
            if (from && !from->is_null()) places[name] = *from;
        }
        return giver;
    }

    /// `path`: of the object below the root of the giver's file.
    Json Expand(const Json& object, const Giver& giver, const std::string& path) {
        RequireObject(object);
        Json result = Json::object();
        if (object.contains("extends")) {
            const std::string base = object["extends"];
            TheCache().extended.insert(base);
            const Json with = object.value("with", Json::object());
            Json given = Json::object();
            for (const auto& [name, value] : with.items()) {
                if (!isNoting) break;
                const Json place = giver.PlaceOf(MemberOf(MemberOf(giver.written, "with"), name), value, path);
                if (!place.is_null()) given[name] = place;
            }
            result = Template(base, with, given);
            if (isNoting) {
                Json chain = Json::array({base});
                if (const Json* further = MemberOf(&result, EXTENDS))
                    chain.insert(chain.end(), further->begin(), further->end());
                result[EXTENDS] = std::move(chain);
            }
        }
        Merge(result, object, giver, path);
        return result;
    }

    void Merge(Json& base, const Json& changes, const Giver& giver, const std::string& path) {
        for (const auto& [key, value] : changes.items()) {
            if (key == "extends" || (key == "with" && changes.contains("extends"))) continue;
            if (key == "children") {
                if (!value.is_null())
                    MergeChildren(base, value, {giver.place, MemberOf(giver.written, key), giver.params}, path);
            } else if (value.is_null()) {
                base.erase(key);
                if (base.contains(ORIGINS)) base[ORIGINS].erase(key);
            } else if (key == "rect") {
                MergeRect(base[key], value);
            } else if (IsComponentKey(key)) {
                TakeOverBaseType(base, key);
                // The file being read, when nothing that it changes came from elsewhere, has nothing to note.
                const bool gives = !giver.place.is_null() || (giver.params && !giver.params->empty());
                if (isNoting && (gives || MemberOf(MemberOf(&base, ORIGINS), key))) {
                    // First, since a new member may move the others.
                    Json& origin = base[ORIGINS][key];
                    const Json* before = MemberOf(&base, key);
                    Attribute(origin, before ? *before : Json(), value, MemberOf(giver.written, key), giver, path);
                    if (origin.is_null()) base[ORIGINS].erase(key);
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
    static void TakeOverBaseType(Json& object, const std::string& typeName) {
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
        if (object.contains(ORIGINS)) rename(object[ORIGINS]);
    }

    void MergeChildren(Json& base, const Json& children, const Giver& giver, const std::string& path) {
        if (!children.is_array()) Fail("\"children\" must be a list");
        Json added = Json::array();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Json& child = children[i];
            RequireObject(child);
            const Json* written = giver.written && giver.written->is_array() && i < giver.written->size()
                                      ? &(*giver.written)[i]
                                      : nullptr;
            const Giver childGiver{giver.place, written, giver.params};
            const auto [inherited, below] =
                child.contains("name") ? FindDescendant(base, child["name"]) : std::pair<Json*, std::string>();
            if (!inherited) {
                added.push_back(Expand(child, childGiver, JoinPath(path, NameOf(child))));
            } else if (child.contains("extends")) {
                *inherited = Expand(child, childGiver, JoinPath(path, below));
            } else {
                Merge(*inherited, child, childGiver, JoinPath(path, below));
            }
        }
        for (Json& child : added) base["children"].push_back(std::move(child));
    }

    void RequireObject(const Json& object) const {
        if (!object.is_object()) Fail("expected an object, not " + object.dump().substr(0, 60));
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        throw ContentError(Problem{.file = file, .detail = problem});
    }

    /// One line for the whole cycle, in the file of the first of its templates by name, however many files meet it.
    [[noreturn]] void FailCycle() const {
        const std::string& last = chain.back();
        const auto start = std::find(std::next(chain.rbegin()), chain.rend(), last).base() - 1;
        std::vector<std::string> cycle(start, chain.end() - 1);
        std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
        std::string words = fmt::format("\"{}\" extends itself", cycle.front());
        for (std::size_t i = 1; cycle.size() > 1 && i <= cycle.size(); ++i) {
            words += fmt::format("{} \"{}\"", i == 1 ? " through" : ", which extends", cycle[i % cycle.size()]);
        }
        const std::string holder = TemplateFile(cycle.front());
        throw ContentError(
            Problem{.file = holder, .field = "extends", .detail = words, .shownIn = holder == file ? "" : file});
    }

    std::string file;
    bool isNoting;
    int depth = 0;
    /// The templates being expanded, the outermost first.
    std::vector<std::string> chain;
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

Blueprint ToBlueprint(const Json& json, const std::string& file) {
    Blueprint blueprint{.file = file, .name = json.value("name", "")};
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
            for (const Json& child : value.Raw()) {
                if (!child.value("remove", false)) blueprint.children.push_back(ToBlueprint(child, file));
            }
        } else if (IsComponentKey(key)) {
            const TypeInfo* type = TypeInfo::Find(key);
            if (!type || !type->create) value.Fail("there is no such component type");
            const Json* origins = MemberOf(MemberOf(&json, ORIGINS), key);
            blueprint.components.push_back({type, value.Raw(), origins ? *origins : Json()});
        } else if (key == EXTENDS) {
            blueprint.extends = value.Raw().get<std::vector<std::string>>();
        } else if (key != "name" && key != "remove" && key != ORIGINS) {
            value.Fail("an object has no such field");
        }
    });
    return blueprint;
}

template <class Expand>
Blueprint Make(const std::string& file, const Expand& expand) {
    try {
        Expander expander(file);
        return ToBlueprint(expand(expander), file);
    } catch (const Json::exception&) {
        // The library's words are not ours, and say no more than this of the content.
        throw ContentError(Problem{.file = file,
                                   .detail = "a value is not of the kind that its place takes, or a key that must be "
                                             "given is missing"});
    }
}

template <class Expand>
const Blueprint& MakeOnce(const std::string& file, const Expand& expand) {
    auto& blueprints = TheCache().blueprints;
    const auto found = blueprints.find(file);
    return found != blueprints.end() ? found->second : blueprints.emplace(file, Make(file, expand)).first->second;
}

}  // namespace

const Blueprint& Blueprint::OfTemplate(std::string_view path) {
    return MakeOnce(TemplateFile(path), [path](Expander& expander) { return expander.Template(path, Json::object()); });
}

const Blueprint& Blueprint::OfScene(std::string_view name) {
    const std::string file = fmt::format("scenes/{}.json", name);
    return MakeOnce(file, [&file](Expander& expander) {
        return expander.Expand({{"children", ParseContentFile(file).at("objects")}});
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
