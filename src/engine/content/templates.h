#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// The templates under content/templates/. Each is built once into a dormant object: it is outside the scene and no
/// hook of it ever runs, but its components can be read, and it can be copied into the scene.
class Templates {
public:
    /// The template at a path such as "Units/Miner"; none when there is no such file.
    static Object* Find(std::string_view path);
    /// The same, but a missing template is a `ContentError`.
    static Object& Get(std::string_view path);
    /// Every template in a folder and below it, by path, except those whose file name starts with "_".
    static std::vector<Object*> InFolder(std::string_view folder);

    /// The component of a catalogue, such as the `ShopData` of the template "ShopData".
    template <class T>
    static T* FindComponent(std::string_view path) {
        Object* found = Find(path);
        return found ? found->GetComponent<T>() : nullptr;
    }
};

/// Puts a copy of a template, or of any object that content made, into the scene, named "<name>(Clone)".
///
/// The copy is as its content describes it, whatever has changed since, except that it takes the original's present
/// active flag. Its placement is local to `parent`. Creation and enabling hooks run inside the call.
Object& Instantiate(const Object& original, Object* parent = nullptr);
Object& Instantiate(std::string_view templatePath, Object* parent = nullptr);

}  // namespace engine
