#pragma once

#include "engine/scene/object.h"

/// The machinery behind objects and components: who gets which hook when, and when memory goes. Private to this folder.
struct LifeCycle {
    enum class Pass { PhysicsUpdate, Update, LateUpdate };

    static Object& NewObject(std::string_view name, Object* parent);
    static void Adopt(Component& component);
    /// Brings the hierarchy's active flags and the components' hooks in line with a changed flag or parent.
    static void RefreshActive(Object& object);
    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` are due, unless a builder is at work.
    static void Refresh(Component& component);
    static void Build(const std::function<void()>& build);

    static void RunStarts();
    static void Run(Pass pass);

    static void Doom(Object& object);
    static void Doom(Component& component);
    static void Kill(Object& object);
    static void DestroyDoomed();
    static void FreeDead();

    static std::vector<void*> Find(Object::Cast cast);
    static int ObjectCount();

private:
    static bool RunsBefore(const Component* a, const Component* b);
    static void Sync(Component& component);
    static void SyncAncestors(const Object* object, int order);
    static void Wake(std::vector<Component*> components);
    static void Enlist(Component& component);
    static void Propagate(Object& object, bool active, std::vector<Component*>& changed);
    static void Finish(const std::vector<Component*>& components);
    static void Retire(Component& component);
    static void Retire(Object& object);
};

/// The invisible roots of all loaded scenes, then the root of the objects that are kept across loads.
std::vector<Object*> SceneRoots();
Object& ActiveSceneRoot();
Object& LastingRoot();
void RunSceneRequests();
void DestroyAllScenes();
void DropFinishedRoutines();
