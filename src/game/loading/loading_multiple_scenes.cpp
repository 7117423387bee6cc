#include "game/loading/loading_multiple_scenes.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "engine/base/strings.h"
#include "engine/text/localisation.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/text_keys.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/loading/loading_visualiser.h"

namespace LoadingMultipleScenes {
namespace {

/// Its callbacks end with it, so that a late answer to one request cannot move the next.
struct SceneRequest : Owner {
    std::vector<std::string> scenesToLoad;
    std::vector<std::string> pending;
    bool isAvailable = false;  ///< In the build, or in bundles that have loaded.
    Action OnSceneBundlesLoaded;
};

std::optional<SceneRequest> request;

void OnSceneLoaded(const std::string& scene, scenes::Mode) {
    LogInfo("OnSceneLoaded Scenes loaded--> " + scene);
    const std::vector<std::string>& wanted = request->scenesToLoad;
    if (std::ranges::find(wanted, scene) == wanted.end()) return;
    if (scene == wanted.front()) scenes::SetActive(scene);
    const float share = 1.f / static_cast<float>(wanted.size());
    LogInfo(Format("OnSceneLoaded Scenes loaded--> {0} :: {1}", scene, share));
    OnScenesLoaded(share);
}

void GiveUp() {
    request.reset();
    PopupManager::ShowAlert(Tr("Loading.Failed.Title"), Tr("Loading.Failed.Text"),
                            Tr(VNLGameConstants::GetOkButtonLocaliseKey));
    VNLGameConstants::gameState = GameStates::CHAPTER_SELECT;
    scenes::Load(VNLGameConstants::sceneNameChapterSelect);
}

}  // namespace

void LoadScenes(const std::vector<std::string>& sceneNames) {
    // A second tap on a start button replaces the first request; it must not load the level twice.
    request.emplace();
    request->scenesToLoad = request->pending = sceneNames;
    scenes::loaded.Add(*request, OnSceneLoaded);
    scenes::Load(SceneLoaderName);
    if (AllSceneInBundle()) {
        AssetBundleDownloadManager::LoadScenes(sceneNames, {*request, OnSceneBundleLoaded}, {*request, GiveUp});
    } else {
        request->isAvailable = true;
    }
}

bool AllSceneInBundle() {
    return request && !std::ranges::all_of(request->scenesToLoad, scenes::IsInBuild);
}

void OnSceneBundleLoaded() {
    if (!request) return;
    request->isAvailable = true;
    request->OnSceneBundlesLoaded();
}

void LoadLevelsAfterLoadingBundles(bool async) {
    if (!request) return;
    if (request->isAvailable) return LoadLevels(async);
    request->OnSceneBundlesLoaded = {*request, [async] { LoadLevels(async); }};
}

void LoadLevels(bool isAsync) {
    if (!request) return;
    if (request->scenesToLoad.empty() || !std::ranges::all_of(request->pending, scenes::CanLoad)) return GiveUp();

    const std::vector<std::string> names = std::exchange(request->pending, {});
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
