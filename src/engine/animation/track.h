#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/core/easing.h"
#include "engine/scene/object.h"

namespace engine {

class Value;

/// The keys of one property of one object.
class Track {
public:
    /// `name` is "Child:property".
    Track(const std::string& name, const Value& keyList);

    /// The time of the last key.
    float Length() const { return keys.back().time; }
    void StretchTime(float factor);
    /// What keeps it from playing below `root`; empty when nothing does.
    std::string ProblemBelow(Object& root) const;

    /// Finds its object below `root`, and notes the value that it starts from.
    void Begin(Object& root);
    void Apply(float time);
    /// Takes back an offset.
    void End();

private:
    ENGINE_MEMBER_ENUM(Property, POSITION, X, Y, OFFSET, ROTATION, SCALE, SCALEX, SCALEY, SIZE, ACTIVE, COLOR, ALPHA);
    /// As many numbers as the property has.
    using Numbers = glm::vec4;
    struct Key {
        float time = 0;
        Numbers numbers{0};
        Ease ease = Ease::LINEAR;
    };

    Key ReadKey(float time, const Value& value) const;
    Object* FindBelow(Object& root) const { return path.empty() ? &root : root.Find(path); }
    bool Suits(Object& object) const;
    Numbers Get() const;
    void Set(Numbers numbers);

    std::string path;
    Property property;
    std::vector<Key> keys;

    Ref<Object> target;
    Numbers start{0};
    Vec2 appliedOffset{0};
};

}  // namespace engine
