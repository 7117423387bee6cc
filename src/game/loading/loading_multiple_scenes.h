#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/scenes.h"

/// Loads a set of scenes behind the loading screen, from the build or from bundles. All load additively, and the first
/// listed becomes the active scene. One request runs at a time.
namespace LoadingMultipleScenes {

inline constexpr char SceneLoaderName[] = "Loading";

/// Told of each scene of the request that has loaded, with its share of the whole.
inline Callback<float> OnScenesLoaded;

/// Replaces what is on screen by the loading screen. If the scenes cannot be had, the player is told and returns to the
/// hub.
void LoadScenes(const std::vector<std::string>& sceneNames);

/// For the loading screen: loads the scenes now, or as soon as their bundles are in.
void LoadLevelsAfterLoadingBundles(bool async = false);
void LoadLevels(bool isAsync = false);
/// Unloads the loading screen.
void LoadingComplete();

void OnSceneBundleLoaded();
/// Whether some scene of the request is not in the build.
bool AllSceneInBundle();

}  // namespace LoadingMultipleScenes

namespace SceneManagerExtension {

inline bool IsSceneLoaded(std::string_view sceneName) {
    return scenes::IsLoaded(sceneName);
}

}  // namespace SceneManagerExtension
