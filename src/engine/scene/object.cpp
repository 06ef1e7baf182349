/*
 * Keeps the tree of objects: its links, names, activity and the order of siblings. A parent
 * deletes its children, while objects without a parent are listed in the World's roots. Each
 * object caches whether it is active, so changes to the tree or to its own switch go through
 * RefreshActivity, which updates the subtree and then tells the components.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Searches level by level below the start, so the shallowest match wins and the start itself is
// not considered. The loop uses an index because the queue grows while it runs.
Object* NearestNamed(const Object& start, std::string_view name) {
    std::vector<Object*> queue = start.Children();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* object = queue[i];
        if (object->name == name) return object;
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

}  // namespace

Object& Object::Create(std::string name, Object* parent) {
    std::unique_ptr<Object> object(new Object);
    object->name = std::move(name);
    return World::Adopt(std::move(object), parent);
}

Object::~Object() {
    for (Object* child : children) delete child;
}

void Object::SetActive(bool active) {
    if (isActiveSelf == active) return;
    isActiveSelf = active;
    RefreshActivity();
}

// Reads the parent's cached state, so a parent has to be updated before its children.
bool Object::ShouldBeActive() const {
    return isActiveSelf && !isTemplate && !isDestroyed && (!parent || parent->isActive);
}

// The whole subtree changes before the first component is refreshed, so hooks see a consistent
// tree. The references are checked because a hook may destroy a component that is still waiting
// its turn.
void Object::RefreshActivity() {
    std::vector<Ref<Component>> changed;
    PropagateActivity(changed);
    if (!isActive) Scheduler::StopInactiveRoutines();
    for (const Ref<Component>& component : changed) {
        if (component) component->Refresh();
    }
}

void Object::PropagateActivity(std::vector<Ref<Component>>& changed) {
    // An object whose state stays the same ends the descent, since nothing below it can change
    // either.
    if (isActive == ShouldBeActive()) return;
    isActive = !isActive;
    for (const auto& component : components) changed.push_back(component.get());
    for (Object* child : children) child->PropagateActivity(changed);
}

void Object::Destroy() {
    World::DestroyLater(*this);
}

// Does nothing if this object or one above it is already destroyed, and throws if any checked
// before that is a template.
void Object::DestroyNow() {
    for (const Object* above = this; above; above = above->parent) {
        if (above->isTemplate) throw std::logic_error("a template cannot be destroyed: " + Path());
        if (above->isDestroyed) return;
    }
    World::Destroy({this});
}

// Marks the subtree and expires its handles, but frees no memory.
void Object::Expire() {
    isDestroyed = true;
    ExpireHandles();
    for (const auto& component : components) component->ExpireHandles();
    for (Object* child : children) child->Expire();
}

void Object::KeepAcrossScenes() {
    isKept = true;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    attached.object = this;
    // Needs the owner set first. On an active object, OnCreate and, if enabled, OnEnable run
    // before Attach returns.
    attached.Refresh();
    return attached;
}

void Object::LeaveParent() {
    std::erase(parent ? parent->children : World::Roots(), this);
    parent = nullptr;
}

void Object::SetParent(Object* newParent, bool keepWorldPlacement) {
    if (isDestroyed || (newParent && newParent->isDestroyed)) return;
    for (const Object* above = newParent; above; above = above->parent) {
        if (above == this) throw std::logic_error(Path() + " cannot go under itself");
    }
    // Read before the links change, since all three depend on the old parent.
    const Affine placement = LocalToWorld();
    const Vec3 position = Position();
    const float rotation = Rotation();

    LeaveParent();
    parent = newParent;
    (parent ? parent->children : World::Roots()).push_back(this);

    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // With a scale of 1, the remaining difference is the scale to set: without rotation, under
        // a parent scaled by 2, an object of world scale 1 gets 0.5. The signs keep a mirrored
        // object mirrored.
        localScale = Vec2(1);
        const Affine missing = LocalToWorld().Inverse() * placement;
        localScale = {glm::length(missing.x) * Sign(missing.x.x), glm::length(missing.y) * Sign(missing.y.y)};
    }
    RefreshActivity();
}

int Object::SiblingIndex() const {
    const std::vector<Object*>& siblings = parent ? parent->children : World::Roots();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::vector<Object*>& siblings = parent ? parent->children : World::Roots();
    if (std::erase(siblings, this) == 0) return;
    // The index counts without this object: moving A in A, B, C to 1 gives B, A, C, and an index
    // past the end puts it last.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

// Resolves one name at a time: "body/arm" takes the nearest body below, then the nearest arm below
// that. It does not go back to try another body, and ".." on a root finds none.
Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    Object* found = first == ".." ? parent : NearestNamed(*this, first);
    return found && slash != path.npos ? found->Find(path.substr(slash + 1)) : found;
}

std::string Object::Path() const {
    // An unnamed parent ends the path and is left out.
    return parent && !parent->name.empty() ? parent->Path() + "/" + name : name;
}

}  // namespace engine
