#include "game/loading/loading_multiple_scenes.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "engine/base/strings.h"
#include "engine/net/network.h"
#include "engine/text/localisation.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/content/handler/asset_handler.h"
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

/// Tells the player what kept the level from loading and goes back to the hub. Only a lost connection asks them to
/// check it.
void GiveUp(std::string_view text) {
    request.reset();
    PopupManager::ShowAlert(Tr("Loading.Failed.Title"), Tr(text), Tr(VNLGameConstants::GetOkButtonLocaliseKey));
    VNLGameConstants::gameState = GameStates::CHAPTER_SELECT;
    scenes::Load(VNLGameConstants::sceneNameChapterSelect);
}

/// A scene that no bundle holds is missing from the game, whatever the connection.
void GiveUpOnDownload() {
    const auto inNoBundle = [](const std::string& scene) {
        using VNL::AssetBundleHandler::AssetHandler;
        return AssetHandler::HasManifest() && !scenes::CanLoad(scene) && !AssetHandler::IsInAssetBundle(scene);
    };
    if (request && std::ranges::any_of(request->scenesToLoad, inNoBundle)) return GiveUp("Loading.Missing.Text");
    GiveUp(network::IsOnline() ? "Loading.DownloadFailed.Text" : "Loading.Failed.Text");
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
        AssetBundleDownloadManager::LoadScenes(sceneNames, {*request, OnSceneBundleLoaded},
                                               {*request, GiveUpOnDownload});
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
    if (request->scenesToLoad.empty() || !std::ranges::all_of(pending, scenes::CanLoad))
        return GiveUp("Loading.Missing.Text");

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
