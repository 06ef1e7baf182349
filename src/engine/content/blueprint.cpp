#include "engine/content/blueprint.h"

#include <fmt/core.h>

#include <cctype>
#include <list>
#include <set>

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

Json* FindDescendant(Json& object, const Json& name) {
    std::vector<Json*> queue{&object};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (!queue[i]->contains("children")) continue;
        for (Json& child : (*queue[i])["children"]) {
            if (child.value("name", Json()) == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

/// Works "extends", "params" and "with" out of an object's JSON.
class Expander {
public:
    explicit Expander(std::string fileName) : file(std::move(fileName)) {}

    Json Template(std::string_view path, const Json& with) {
        if (!Blueprint::TemplateExists(path)) Fail(fmt::format("there is no template \"{}\"", path));
        if (++depth > DEEPEST_EXTENSION) Fail(fmt::format("\"{}\" extends itself", path));
        Json object = ParsedOnce(TemplateFile(path));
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

        Json expanded = Expand(object);
        --depth;
        return expanded;
    }

    Json Expand(const Json& object) {
        RequireObject(object);
        Json result = Json::object();
        if (object.contains("extends")) {
            const std::string base = object["extends"];
            TheCache().extended.insert(base);
            result = Template(base, object.value("with", Json::object()));
        }
        Merge(result, object);
        return result;
    }

private:
    void Merge(Json& base, const Json& changes) {
        for (const auto& [key, value] : changes.items()) {
            if (key == "extends" || (key == "with" && changes.contains("extends"))) continue;
            if (key == "children") {
                if (!value.is_null()) MergeChildren(base, value);
            } else if (value.is_null()) {
                base.erase(key);
            } else if (key == "rect") {
                MergeRect(base[key], value);
            } else if (IsComponentKey(key)) {
                TakeOverBaseType(base, key);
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

    /// Renames an inherited component of a base type, keeping its place among the others.
    static void TakeOverBaseType(Json& object, const std::string& typeName) {
        const TypeInfo* type = TypeInfo::Find(typeName);
        if (!type || object.contains(typeName)) return;
        Json renamed = Json::object();
        for (auto& [key, value] : object.items()) {
            const TypeInfo* inherited = IsComponentKey(key) ? TypeInfo::Find(key) : nullptr;
            renamed[inherited && type->IsKindOf(*inherited) ? typeName : key] = std::move(value);
        }
        object = std::move(renamed);
    }

    void MergeChildren(Json& base, const Json& children) {
        if (!children.is_array()) Fail("\"children\" must be a list");
        Json added = Json::array();
        for (const Json& child : children) {
            RequireObject(child);
            Json* inherited = child.contains("name") ? FindDescendant(base, child["name"]) : nullptr;
            if (!inherited) {
                added.push_back(Expand(child));
            } else if (child.contains("extends")) {
                *inherited = Expand(child);
            } else {
                Merge(*inherited, child);
            }
        }
        for (Json& child : added) base["children"].push_back(std::move(child));
    }

    void RequireObject(const Json& object) const {
        if (!object.is_object()) Fail("expected an object, not " + object.dump().substr(0, 60));
    }

    [[noreturn]] void Fail(const std::string& problem) const { throw ContentError(file + ": " + problem); }

    std::string file;
    int depth = 0;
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
            blueprint.components.push_back({type, value.Raw()});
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
        return ToBlueprint(expand(expander), file);
    } catch (const Json::exception& error) {
        throw ContentError(file + ": " + error.what());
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
