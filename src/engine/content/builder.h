#pragma once

#include <memory>
#include <span>

#include "engine/content/value.h"

namespace engine {

/// A name in the content that no object nearby has. It is no mistake in a template that is only part of another.
class UnknownNameError : public ContentError {
public:
    using ContentError::ContentError;
};

/// Makes dormant objects from blueprints. Each of these throws `ContentError`.
class Builder {
public:
    /// A nameless object whose children are the scene's.
    static std::unique_ptr<Object> BuildScene(std::string_view name);
    /// From the JSON of one object.
    static std::unique_ptr<Object> BuildFromText(std::string_view json);
    static std::unique_ptr<Object> BuildCopy(const Object& original);
    /// The one dormant object of a template; none when there is no such file.
    static Object* FindTemplate(std::string_view path);

    /// The name under which the component's type is registered.
    static std::string TypeName(const Component& component);
    /// The templates that the object extends, the nearest first.
    static std::span<const std::string> TemplatesExtended(const Object& object);

private:
    static std::unique_ptr<Object> Build(const Blueprint& blueprint, const Object* original);
    static std::unique_ptr<Object> MakeTree(const Blueprint& blueprint, Object* parent);
    /// `isPart`: the object is a template that others extend, so a name that it cannot find is no mistake of its own.
    static void ReadFields(Object& object, const Object* original, bool isPart);
};

/// The nearest object that `matches`, searching outwards from the one being read; none when there is none.
Object* FindNearby(const ReadContext& context, const std::function<bool(const Object&)>& matches);

}  // namespace engine
