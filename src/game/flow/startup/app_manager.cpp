#include "game/flow/startup/app_manager.h"

#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "engine/text/localisation.h"
#include "game/analytics/remote/vnl_firebase_remote_config.h"
#include "game/chapters/hub/chapter_unlock_rule.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/text_keys.h"
#include "game/core/constants/versions.h"
#include "game/core/lib/lasting.h"
#include "game/core/lib/logger.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/score_manager.h"
#include "game/device/quality/device_setup.h"
#include "game/loading/loading_multiple_scenes.h"
#include "game/missions/core/mission_manager.h"
#include "game/rewards/item_manager.h"

using namespace VNLGameConstants;

namespace Game {
namespace {

/// Scenes that a notice must not cover: the loading screen, which leads into a drive as often as not, the levels'
/// town and HUD, and the free-drive city.
constexpr const char* kDrivingScenes[] = {LoadingMultipleScenes::SceneLoaderName, sceneNameRoadsigns, sceneNameHUD,
                                          sceneNameWashington};

/// Free drive unlocked before this version does not count.
constexpr float kFirstVersionWithLastingFreeDrive = 1.1f;

}  // namespace

std::string GameManager::GetURL(int key) {
    const auto found = std::ranges::find_if(URLList.gameURLs, [&](const GameURL& url) { return url.IsCurrent(key); });
    return found == URLList.gameURLs.end() ? std::string() : found->Value();
}

void GameManager::OnCreate() {
    if (!KeepFirstInstance(Instance, *this)) return;
    prevState = state = -1;
    Init();
}

void GameManager::OnEnable() {
    VNLFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched.Add(*this, &GameManager::InitCrates);
    scenes::unloaded.Add(*this, &GameManager::SceneUnloaded);
    prefs::saveFailed.Add(*this, &GameManager::SaveFailed);
}

void GameManager::OnDisable() {
    VNLFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched.Remove(*this);
    scenes::unloaded.Remove(*this);
    prefs::saveFailed.Remove(*this);
}

void GameManager::Init() {
    TakeRunStateAtStart();
    if (prefs::GetFloat(KEY_OLDAPPVERSIONFOR2_1, ApplicationVersion) < kFirstVersionWithLastingFreeDrive)
        FreeDriveUnlocked = false;
    VNL::Trace::Logger::DisableLog();
    serverTimeManager.Init(*this, true);
    ItemManager::Instance().AddManager(std::make_shared<ScoreManager>(), static_cast<int>(ScoreManager::GameItem::Coin),
                                       static_cast<int>(ScoreManager::GameItem::Key));
    SetUpDevice();
    InitCrates();
    Start(&GameManager::Load);
}

Routine GameManager::Load() {
    if (const auto list = assets::Load<GameURLList>(GameURLList::ResourcePath)) URLList = *list;
    MissionSystem::MissionManager::Init();
    co_await RealSeconds(1);
}

void GameManager::SceneUnloaded(const std::string& scene) {
    LogInfo(std::string(DEBUG_TAG) + " SceneChanged from: " + scene);
    lastPlayedScene = scene;
}

void GameManager::Update() {
    serverTimeManager.DoUpdate();
    // A notice over the road would stop the driver, and one that comes up while a level loads would stand over its
    // start: the player is told at the next screen that is not a drive.
    const auto isDriving = [] {
        return std::ranges::any_of(kDrivingScenes, [](const char* scene) { return scenes::IsLoaded(scene); });
    };
    if (isSaveFailureUntold && !scenes::IsLoading() && !isDriving()) {
        isSaveFailureUntold = false;
        PopupManager::ShowAlert(Tr("SaveFailed.Title"), Tr("SaveFailed.Text"), Tr(GetOkButtonLocaliseKey));
    }
}

void GameManager::SaveFailed() {
    isSaveFailureUntold = true;
}

}  // namespace Game

void UpdateHandler::OnEnable() {
    VNLFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched.Add(*this, &UpdateHandler::CheckUpdateScenario);
}

void UpdateHandler::OnDisable() {
    VNLFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched.Remove(*this);
}

void UpdateHandler::CheckUpdateScenario() {
    VNLFirebaseEventsManager::UnlockChaptersByLevelIfPossible("update");
    Destroy(Self());
}
