#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/rect_transform.h"

namespace engine {

class Component;
struct Blueprint;

/// Whether a search also looks into inactive objects.
enum class Search { ACTIVE, ALL };

/// A node of the scene's tree: a name, a place, components and children.
class Object final : public Referable {
public:
    /// A new empty object in the scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object() override;

    std::string name;
    std::string tag;
    /// Widgets have one; it then decides the x and y of the local position.
    std::optional<RectTransform> rect;

    bool IsActiveSelf() const { return isActiveSelf; }
    /// Active, with every ancestor active too. A template never is.
    bool IsActive() const { return isActive; }
    /// Creation and enabling hooks run inside this call.
    void SetActive(bool active);

    /// Destroys the object and its children at the end of the frame.
    void Destroy();
    /// Destroys them inside this call. The memory stays until the end of the frame, so a behaviour may do it to itself.
    void DestroyNow();
    /// Lets this object, which has no parent, outlive scene changes.
    void KeepAcrossScenes();

    Object* Parent() const { return parent; }
    const std::vector<Object*>& Children() const { return children; }
    /// Makes this the last child of `newParent`, or a root of the scene.
    void SetParent(Object* newParent, bool keepWorldPlacement = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The nearest descendant with this name, active or not; "A/B" finds a B below an A.
    Object* Find(std::string_view path) const;
    /// The names from the root down to this object, for messages.
    std::string Path() const;

    Vec3 LocalPosition() const { return rect ? WidgetPosition() : localPosition; }
    void SetLocalPosition(Vec3 position);
    Vec2 LocalScale() const { return localScale; }
    void SetLocalScale(Vec2 scale) { localScale = scale; }
    /// Degrees, counter-clockwise.
    float LocalRotation() const { return localRotation; }
    void SetLocalRotation(float degrees) { localRotation = degrees; }

    /// The place in the world. Depths simply add up from parent to child.
    Vec3 Position() const { return parent || rect ? NestedPosition() : localPosition; }
    void SetPosition(Vec3 position);
    void SetX(float x);
    void SetY(float y);
    void SetZ(float z);
    float Rotation() const;
    void SetRotation(float degrees);

    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    /// A widget's rectangle in its own coordinates, around its pivot; without size for any other object.
    Box LocalRect() const;

    /// Adds a component from code; its hooks run at once when the object is active.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The first one on this object or below it, depth first. The object itself always counts, active or not.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ACTIVE) const {
        if (T* found = GetComponent<T>()) return found;
        for (const Object* child : children) {
            if (search == Search::ACTIVE && !child->isActiveSelf) continue;
            if (T* found = child->GetComponentInChildren<T>(search)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ACTIVE) const {
        std::vector<T*> found;
        Collect(found, search);
        return found;
    }

    /// The first one on this object or above it.
    template <class T>
    T* GetComponentInParents() const {
        if (T* found = GetComponent<T>()) return found;
        return parent ? parent->GetComponentInParents<T>() : nullptr;
    }

private:
    friend class World;
    friend class Builder;

    Object() = default;
    Component& Attach(std::unique_ptr<Component> component);
    Vec3 WidgetPosition() const;
    Vec3 NestedPosition() const;
    Vec2 AnchorPoint() const;
    bool ShouldBeActive() const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Ref<Component>>& changed);
    void LeaveParent();
    void Expire();

    template <class T>
    void Collect(std::vector<T*>& found, Search search) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const Object* child : children) {
            if (search == Search::ALL || child->isActiveSelf) child->Collect(found, search);
        }
    }

    Vec3 localPosition{0};
    Vec2 localScale{1};
    float localRotation = 0;
    Object* parent = nullptr;
    /// Owned, as the roots are by the world.
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    const Blueprint* blueprint = nullptr;
    bool isActiveSelf = true;
    bool isActive = false;
    bool isTemplate = false;
    bool isKept = false;
    bool isDestroyed = false;
};

}  // namespace engine
