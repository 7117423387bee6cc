#include "game/loading/loading_multiple_scenes.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "engine/base/strings.h"
#include "engine/text/localisation.h"
#include "engine/ui/dialog.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/text_keys.h"
#include "game/loading/loading_visualiser.h"

namespace LoadingMultipleScenes {
namespace {

/// Its callbacks end with it, so that a late answer to one request cannot move the next.
struct SceneRequest : Owner {
    std::vector<std::string> scenesToLoad;
    std::vector<std::string> m_SceneNamesPendingLoad;
    int sceneCount = 0;
    std::string activeScene;  ///< Becomes the active scene as it loads.
    bool loadFromBuild = false;
    bool areScenebundlesLoaded = false;
    Action OnSceneBundlesLoaded;
};

std::optional<SceneRequest> request;

void OnSceneLoaded(const std::string& scene, scenes::Mode) {
    LogInfo("OnSceneLoaded Scenes loaded--> " + scene);
    if (!request) return;
    if (scene == request->activeScene) scenes::SetActive(scene);
    const std::vector<std::string>& wanted = request->scenesToLoad;
    if (std::ranges::find(wanted, scene) == wanted.end()) return;
    const float share = 1.f / static_cast<float>(request->sceneCount);
    LogInfo(Format("OnSceneLoaded Scenes loaded--> {0} :: {1}", scene, share));
    OnScenesLoaded(share);
}

void GiveUp() {
    request.reset();
    ui::ShowAlert(Tr("Loading.Failed.Title"), Tr("Loading.Failed.Text"), Tr(VNLGameConstants::GetOkButtonLocaliseKey));
    VNLGameConstants::gameState = GameStates::CHAPTER_SELECT;
    scenes::Load(VNLGameConstants::sceneNameChapterSelect);
}

}  // namespace

void LoadScenes(const std::vector<std::string>& sceneNames) {
    // A second tap on a start button replaces the first request; it must not load the level twice.
    request.emplace();
    request->scenesToLoad = request->m_SceneNamesPendingLoad = sceneNames;
    request->sceneCount = static_cast<int>(sceneNames.size());
    // Once for the rest of the run.
    static const bool hooked = (scenes::loaded.Add(Forever(), OnSceneLoaded), true);
    (void)hooked;
    scenes::Load(SceneLoaderName);
    if (AllSceneInBundle()) {
        AssetBundleDownloadManager::LoadScenes(sceneNames, {*request, OnSceneBundleLoaded}, {*request, GiveUp});
    } else {
        request->loadFromBuild = true;
    }
}

bool AllSceneInBundle() {
    return request && !std::ranges::all_of(request->scenesToLoad, scenes::IsInBuild);
}

void OnSceneBundleLoaded() {
    if (!request) return;
    request->areScenebundlesLoaded = true;
    request->OnSceneBundlesLoaded();
}

void LoadLevelsAfterLoadingBundles(bool async) {
    if (!request) return;
    if (request->areScenebundlesLoaded || request->loadFromBuild) return LoadLevels(async);
    request->OnSceneBundlesLoaded = {*request, [async] { LoadLevels(async); }};
}

void LoadLevels(bool isAsync) {
    if (!request) return;
    const std::vector<std::string>& pending = request->m_SceneNamesPendingLoad;
    if (request->scenesToLoad.empty() || !std::ranges::all_of(pending, scenes::CanLoad)) return GiveUp();

    const std::vector<std::string> names = std::exchange(request->m_SceneNamesPendingLoad, {});
    // Started first, or started last of the reversed list: the first requested either way.
    if (!names.empty()) request->activeScene = names.front();
    if (!isAsync) {
        for (const std::string& name : names) {
            LogInfo("LOADINGMULTIPLESCENES: loading " + name);
            scenes::Load(name, scenes::Mode::Additive);
        }
        return;
    }
    std::vector<std::shared_ptr<SceneOperation>> loads;
    for (const std::string& name : names | std::views::reverse)
        loads.push_back(scenes::LoadAsync(name, scenes::Mode::Additive));
    if (LoadingVisualiser::instance) LoadingVisualiser::instance->PassLoader(loads);
}

void LoadingComplete() {
    scenes::Unload(SceneLoaderName);
}

}  // namespace LoadingMultipleScenes
