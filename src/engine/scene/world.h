#pragma once

#include <exception>

#include "engine/scene/scene.h"

namespace engine {

/// Owns the scene's objects and calls their hooks. Only the engine uses it; the game goes through `Scene`.
class World {
public:
    /// Starts a frame: advances the unscaled clock and reports the last frame's scene load as done.
    static void BeginFrame(float seconds);
    static void RunPostedCalls();
    /// Throws `ContentError` when the new scene cannot be built; the old one then stays.
    static bool SwitchSceneIfReady();
    static void RunStarts();
    /// Advances game time, and runs the physics steps that this makes due.
    static void RunSteps();
    static void RunFrameHooks();
    static void RunAnimateHooks();
    static void RunLateHooks();
    /// Carries out the frame's destructions and frees their memory.
    static void EndFrame();
    /// Destroys every object, kept ones too.
    static void Clear();

    /// Puts a dormant tree into the scene and runs its creation hooks.
    static Object& Adopt(std::unique_ptr<Object> object, Object* parent);

    /// Runs game code on behalf of a component; an exception is logged and ends only that call.
    template <class Call>
    static void Guarded(const Component& component, Call&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            ReportFault(component, error);
        }
    }

private:
    friend class Object;
    friend class Component;
    friend class Scene;

    static std::vector<Object*>& Roots();
    static void OnCreated(Component& component);
    static void OnEnabled(Component& component);
    static void DestroyLater(Object& object);
    static void Destroy(const std::vector<Object*>& doomed);
    static void DestroyRoots(bool keptToo);
    static void CallRunning(void (Behaviour::*hook)());
    static void ReportFault(const Component& component, const std::exception& error);
};

}  // namespace engine
