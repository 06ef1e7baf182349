#pragma once

#include <nlohmann/json.hpp>

#include "engine/content/schema.h"

namespace engine {

/// One object of a scene or template, with everything that it extends worked in. Blueprints live for the whole run.
struct Blueprint {
    struct Part {
        const TypeInfo* type;
        /// What content wrote, and nothing else.
        Json fields;
        /// The place of the file that gave each field, where another file than this blueprint's gave it as written
        /// there: "templates/Effects/_Brief.json: _Brief", or a record of such places for the members of a record
        /// that files merged. Null for what this blueprint's file gave.
        Json origins;
    };

    std::string file;
    std::string name, tag;
    bool isActive = true;
    Vec3 position{0};
    float rotation = 0;
    Vec2 scale{1};
    std::optional<RectTransform> rect;
    std::vector<Part> components;
    std::vector<Blueprint> children;
    /// The templates that this object extends, the nearest first.
    std::vector<std::string> extends;

    /// These throw `ContentError`. A scene's objects are the children of a nameless root. One that cannot be made is
    /// tried once, and its mistake thrown again at each use; one built on a template that cannot be made reports
    /// nothing of its own in the content check, since the template reports it.
    static const Blueprint& OfTemplate(std::string_view path);
    static const Blueprint& OfScene(std::string_view name);
    static const Blueprint& OfText(std::string_view json);

    static bool TemplateExists(std::string_view path);
    /// A template whose file name starts with "_" is only there to be extended.
    static bool IsBase(std::string_view path) { return path.substr(path.rfind('/') + 1).starts_with('_'); }
    /// Whether any blueprint made so far extends this template.
    static bool IsExtended(std::string_view path);
};

/// The parsed file; throws `ContentError`.
Json ParseContentFile(const std::string& pathInContent);

}  // namespace engine
