#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// A scene change under way.
struct SceneLoad {
    std::string name;
    /// While false, the old scene stays.
    bool allowActivation = true;
    /// The new scene has replaced the old one.
    bool hasSwitched = false;
    /// Set at the top of the frame after the switch.
    bool isDone = false;
};

/// The open scene.
class Scene {
public:
    static const std::string& Name();
    /// Switches to content/scenes/`name`.json at the top of a coming frame. It replaces a load that has not switched.
    static std::shared_ptr<SceneLoad> Load(std::string name);
    /// Raised after each switch, when the new objects are created but not yet started.
    static Signal<>& Loaded();

    /// Runs `call` at the top of the next frame: how the answers of services reach the game.
    static void Post(std::function<void()> call);

    /// The objects without a parent, kept ones included.
    static const std::vector<Object*>& Roots();
    /// These see active objects only.
    static Object* FindByName(std::string_view name);
    static Object* FindByTag(std::string_view tag);

    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (const Object* root : Roots()) {
            if (!root->IsActive()) continue;
            for (T* component : root->GetComponentsInChildren<T>()) found.push_back(component);
        }
        return found;
    }

    template <class T>
    static T* Find() {
        for (const Object* root : Roots()) {
            if (T* found = root->IsActive() ? root->GetComponentInChildren<T>() : nullptr) return found;
        }
        return nullptr;
    }
};

}  // namespace engine
