#pragma once

#include "engine/scene/object.h"

/// Builds an object tree under `root`, with no hook running before it returns.
using Builder = std::function<void(Object& root)>;

/// A scene load or unload under way.
struct SceneOperation {
    float progress = 0;  ///< Stops at 0.9 while activation is held back.
    bool isDone = false;
    bool allowActivation = true;  ///< While false, this and all later loads wait.
    Signal<> completed;
};

/// Scenes by their exact name. Loads and unloads happen at the start of the next frame, in the order asked.
namespace scenes {

enum class Mode { Single, Additive };

/// Children of the builder's root are the scene's top-level objects. A scene that came in a bundle is not "in the
/// build".
void Register(std::string_view name, Builder builder, bool inBuild = true);
void Unregister(std::string_view name);
bool IsInBuild(std::string_view name);
bool CanLoad(std::string_view name);
/// The scenes of the build, in the order registered.
std::vector<std::string> BuildList();

/// An unknown name is logged and loads nothing.
void Load(std::string_view name, Mode mode = Mode::Single);
/// Like `Load`, but takes a frame of its own, so that a queue of loads does not freeze the window.
std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, Mode mode = Mode::Single);
/// Unloading an absent scene is harmless.
std::shared_ptr<SceneOperation> Unload(std::string_view name);

/// Whether this frame's loads and unloads have let a scene go. Its memory is freed only once the frame ends.
bool UnloadedThisFrame();
/// True from the moment a scene's builder starts.
bool IsLoaded(std::string_view name);
bool IsLoading();
std::vector<std::string> Loaded();
/// The scene that new parentless objects join: the last one loaded singly, unless set.
std::string Active();
void SetActive(std::string_view name);
/// The root of a loaded scene, or null. Parent an object to it to move the object into that scene.
Object* RootOf(std::string_view name);

/// Raised between a scene's `OnCreate` and `OnStart` hooks.
inline Signal<const std::string&, Mode> loaded;
inline Signal<const std::string&> unloaded;

}  // namespace scenes
