/*
 * Keeps the registered scene builders, the roots of the loaded scenes and a queue of requests.
 * `Load`, `LoadAsync` and `Unload` only append to the queue; `RunSceneRequests` carries the
 * requests out in order, at the earliest one frame after they were made. A single load removes the
 * listed scenes before its builder runs. The lasting root is kept apart from that list, which is
 * why its objects survive.
 */
#include "engine/scene/scenes.h"

#include <deque>

#include "engine/base/heap.h"
#include "engine/scene/life_cycle.h"

namespace {

struct Definition {
    std::string name;
    Builder builder;
    // Affects only `IsInBuild` and `BuildList`; a scene without it can still be loaded.
    bool inBuild;
};

struct SceneRequest {
    enum class Kind { Load, LoadAsync, Unload };
    Kind kind;
    std::string name;
    scenes::Mode mode = scenes::Mode::Single;
    std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    // The frame of the request: one made in frame 10 runs in frame 11 or later.
    int64_t frame = clocks::FrameCount();
};

struct State {
    std::vector<Definition> definitions;
    std::deque<SceneRequest> requests;
    std::vector<Object*> roots;
    Ref<Object> active;
    Ref<Object> lasting;
    int64_t lastUnloadFrame = -1;
};

State& TheState() {
    static State& state = *new State;
    return state;
}

Definition* FindDefinition(std::string_view name) {
    const auto found = std::ranges::find(TheState().definitions, name, &Definition::name);
    return found == TheState().definitions.end() ? nullptr : &*found;
}

Object& AddScene(std::string_view name) {
    return *TheState().roots.emplace_back(&LifeCycle::NewObject(name, nullptr));
}

void RemoveScene(Object& root) {
    State& state = TheState();
    LifeCycle::Kill(root);
    // The root stays listed while `Kill` runs. Its name is read once more below, so its memory
    // must outlast the kill.
    std::erase(state.roots, &root);
    if (!state.active && !state.roots.empty()) state.active = state.roots.front();
    scenes::unloaded(root.name);
}

void RemoveLoadedScenes() {
    // Loops over a copy, since `RemoveScene` erases from the list itself.
    for (Object* root : std::vector(TheState().roots)) RemoveScene(*root);
}

void BuildScene(const std::string& name, scenes::Mode mode) {
    const Definition* definition = FindDefinition(name);
    if (!definition) return LogError(Format("there is no scene \"{0}\"", name));
    // Copied because removing scenes can run code that registers or unregisters definitions, which
    // would invalidate the pointer. An unknown name has returned by now, with the loaded scenes
    // untouched.
    const Builder builder = definition->builder;
    if (mode == scenes::Mode::Single) {
        RemoveLoadedScenes();
        clocks::MarkSceneLoad();
    }
    Object& root = AddScene(name);
    // Set before the builder runs, so that parentless objects it creates land in the new scene. An
    // additive load leaves an existing active scene in place.
    if (mode == scenes::Mode::Single || !TheState().active) TheState().active = root;
    // Hooks are held back until the builder has returned, so `OnCreate` meets a complete scene.
    Build([&] { builder(root); });
    scenes::loaded(name, mode);
}

std::shared_ptr<SceneOperation> Ask(SceneRequest request) {
    return TheState().requests.emplace_back(std::move(request)).operation;
}

}  // namespace

std::vector<Object*> SceneRoots() {
    std::vector<Object*> roots = TheState().roots;
    roots.push_back(&LastingRoot());
    return roots;
}

Object& ActiveSceneRoot() {
    // With no active scene, one is made on demand. It is listed like the others, so the next
    // single load removes it.
    if (!TheState().active) TheState().active = AddScene("Untitled");
    return *TheState().active;
}

Object& LastingRoot() {
    if (!TheState().lasting) TheState().lasting = LifeCycle::NewObject("Lasting", nullptr);
    return *TheState().lasting;
}

void RunSceneRequests() {
    std::deque<SceneRequest>& requests = TheState().requests;
    // Requests made by hooks during this loop carry the current frame and end it, so scenes that
    // load each other can't keep it going forever.
    while (!requests.empty() && requests.front().frame < clocks::FrameCount()) {
        requests.front().operation->progress = 0.9f;
        // A load held here also blocks every request behind it, and its progress stays at 0.9.
        if (!requests.front().operation->allowActivation) return;
        // Taken off the queue before it runs, so `IsLoading` no longer counts it while its scene
        // is built.
        const SceneRequest request = std::move(requests.front());
        requests.pop_front();

        if (request.kind != SceneRequest::Kind::Unload) {
            BuildScene(request.name, request.mode);
        } else if (Object* root = scenes::RootOf(request.name)) {
            RemoveScene(*root);
        }
        if (request.kind == SceneRequest::Kind::Unload || request.mode == scenes::Mode::Single) {
            heap::SceneUnloaded();
            TheState().lastUnloadFrame = clocks::FrameCount();
        }
        request.operation->progress = 1;
        request.operation->isDone = true;
        // Called last, so listeners see the operation as done with progress 1.
        request.operation->completed();
        // At most one asynchronous load finishes per call, while plain loads and unloads continue
        // with the next request.
        if (request.kind == SceneRequest::Kind::LoadAsync) return;
    }
}

void DestroyAllScenes() {
    RemoveLoadedScenes();
    LifeCycle::Kill(LastingRoot());
    // Cleared after the kills, which also drops requests made by hooks during them. Dropped
    // operations never complete.
    TheState().requests.clear();
}

namespace scenes {

bool UnloadedThisFrame() {
    return TheState().lastUnloadFrame == clocks::FrameCount();
}

void Register(std::string_view name, Builder builder, bool inBuild) {
    // Registering a name again replaces its definition and moves it to the end of `BuildList`.
    Unregister(name);
    TheState().definitions.push_back({std::string(name), std::move(builder), inBuild});
}

void Unregister(std::string_view name) {
    std::erase_if(TheState().definitions, [&](const Definition& definition) { return definition.name == name; });
}

bool CanLoad(std::string_view name) {
    return FindDefinition(name) != nullptr;
}
bool IsInBuild(std::string_view name) {
    return CanLoad(name) && FindDefinition(name)->inBuild;
}

std::vector<std::string> BuildList() {
    std::vector<std::string> names;
    for (const Definition& definition : TheState().definitions) {
        if (definition.inBuild) names.push_back(definition.name);
    }
    return names;
}

void Load(std::string_view name, Mode mode) {
    Ask({SceneRequest::Kind::Load, std::string(name), mode});
}

std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, Mode mode) {
    return Ask({SceneRequest::Kind::LoadAsync, std::string(name), mode});
}

std::shared_ptr<SceneOperation> Unload(std::string_view name) {
    return Ask({SceneRequest::Kind::Unload, std::string(name)});
}

bool IsLoaded(std::string_view name) {
    return RootOf(name) != nullptr;
}
bool IsLoading() {
    return !TheState().requests.empty();
}

std::vector<std::string> Loaded() {
    std::vector<std::string> names;
    for (const Object* root : TheState().roots) names.push_back(root->name);
    return names;
}

std::string Active() {
    return TheState().active ? TheState().active->name : "";
}

void SetActive(std::string_view name) {
    if (Object* root = RootOf(name)) TheState().active = root;
}

Object* RootOf(std::string_view name) {
    // When additive loads have brought in a name twice, the one loaded first is found, and so is
    // the one that `Unload` removes.
    const auto found = std::ranges::find(TheState().roots, name, &Object::name);
    return found == TheState().roots.end() ? nullptr : *found;
}

}  // namespace scenes
