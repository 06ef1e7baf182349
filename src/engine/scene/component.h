#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class Problems;
template <class T>
class Schema;

/// A part of an object. Content can make every type that is registered (see schema.h).
class Component : public Referable {
public:
    Object& GetObject() const { return *object; }
    Vec3 Position() const { return object->Position(); }

    template <class T>
    T* GetComponent() const {
        return object->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Search search = Search::ACTIVE) const {
        return object->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ACTIVE) const {
        return object->GetComponentsInChildren<T>(search);
    }

    bool IsEnabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsRunning() const { return isRunning; }

    /// Reports what is wrong with the content of this component, which belongs to a template: no hook has run.
    virtual void Check(Problems&) const {}

protected:
    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`; also at shutdown, before the last save.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class World;
    friend class Builder;
    void Refresh();

    Object* object = nullptr;
    bool isEnabled = true;
    bool isCreated = false;
    bool isRunning = false;
};

/// A component that the frame loop calls while it is running.
class Behaviour : public Component {
public:
    /// Runs `call` after `seconds` of game time, even while disabled or inactive, unless this is destroyed first.
    void CallAfter(std::string name, float seconds, std::function<void()> call);
    /// Cancels this behaviour's delayed calls of that name.
    void CancelCall(std::string_view name);
    void CancelCalls();
    bool IsCallPending(std::string_view name) const;

    /// Runs the routine at once up to its first wait. It stops when the object is deactivated or destroyed.
    void StartRoutine(Routine routine);
    void StopRoutines();

protected:
    /// Once, before the first step or frame call.
    virtual void OnStart() {}
    /// Each physics step.
    virtual void OnStep() {}
    virtual void OnFrame() {}
    /// After every `OnFrame`: the turn of skeletons, animators and particles.
    virtual void OnAnimate() {}
    virtual void OnLateFrame() {}
    /// A collider on this object, or on a child that shares its body, has begun to overlap `other`.
    virtual void OnTrigger(Collider& /*other*/) {}

private:
    friend class World;
    friend class Physics;
    bool isStarted = false;
};

}  // namespace engine
