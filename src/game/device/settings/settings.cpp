#include "game/device/settings/settings.h"

#include "engine/scene/scenes.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "game/ads/ad_muting.h"
#include "game/ads/ad_state.h"
#include "game/ads/consent/legal_pages.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/analytics/play_context.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/settings.h"
#include "game/core/constants/texts.h"
#include "game/core/game_constants.h"
#include "game/core/mission_event_tracker.h"
#include "game/device/audio_manager.h"
#include "game/device/languages/language_selection.h"
#include "game/device/settings/settings_state.h"
#include "game/device/settings/sharing.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/screens/pause/pause.h"
#include "game/level/session/game_manager.h"
#include "game/openworld/entry_pass_timer_handler.h"
#include "game/promotion/game_services_helper.h"

using namespace VNLGameConstants;

namespace {

constexpr float kFreezeDelay = 0.7f;  ///< Seconds.

bool IsStoreLoaded() {
    return scenes::IsLoaded(StoreSceneName) || scenes::IsLoaded(StoreSceneName_Android);
}

void SetLevelMusic(bool on) {
    AudioSource* source = GameManager::gameManager ? GameManager::gameManager->Self().Get<AudioSource>() : nullptr;
    if (!source) return;
    source->SetEnabled(on);
    if (on && !source->IsPlaying()) source->Play();
}

bool ShowsBanner(const std::string& scene) {
    constexpr std::array<std::string_view, 5> kScenes{sceneNameLevelSelectScolvar, sceneNameLevelSelectMissions,
                                                      sceneNameLevelSelectNight, sceneNameLevelSelectFree,
                                                      sceneNameGameOver};
    return std::ranges::count(kScenes, scene) > 0;
}

}  // namespace

void Settings::OnStart() {
    ShowPlatformLinks();
    isShowingSharePanel = false;
    TakeOverFromPause();
    After(kFreezeDelay, &Settings::FreezeLevel);
    if (const Ref<UIManager> hud = UIManager::ui()) hud->HideOnScreenUI();
    MarkControlsAtStart();
    FlipControls();
    ShowVolume();
    VNLAdHelper::ToggleBanner(false);
    SettingsOpen = true;
    ShowLanguage();
    localisation::languageChanged.Add(*this, &Settings::ShowLanguage);
}

void Settings::ShowPlatformLinks() {
    gameCenterBtn->SetActive(false);
    privacyPolicyBtn_ios->SetActive(false);
    privacyPolicyBtn_android->SetActive(true);
    // TODO(promotion): game services, which cannot sign in yet; until then achievements would lead nowhere.
    googlePlayBtn->SetActive(false);
    icloudText->SetActive(false);
}

void Settings::TakeOverFromPause() {
    if (!Pause::pause && !Pause::inPause) return;
    if (Pause::pause && !IsStoreLoaded()) Pause::pause->Resume();
    SetLevelMusic(false);
    silencedLevelMusic = true;
    if (AudioManager::aud) AudioManager::aud->TurnOnOffSFXAudio(false);
    Pause::inPause = true;
}

void Settings::FreezeLevel() {
    Cancel(&Settings::FreezeLevel);
    if (Pause::inPause) clocks::SetTimeScale(0);
}

void Settings::Update() {
    if (VNLAdHelper::IsBannerDisplayed()) VNLAdHelper::ToggleBanner(false);
}

void Settings::OnDisable() {
    const bool adsPaused = isAdPauseEndScreen || isAdPauseInterimScreen || isAdPauseFreeDrive;
    if (ShowsBanner(scenes::Active()) && !adsPaused) VNLAdHelper::ToggleBanner(true);
    if (silencedLevelMusic) SetLevelMusic(true);
    SettingsOpen = false;
}

void Settings::ShowControlsPanel() {
    FreezeLevel();
    selectInstructorPanel->SetActive(false);
    tutorialsPanel->SetActive(false);
    sharePanel->SetActive(false);
    controlsPanel->SetActive(true);
}

void Settings::ShowTutorials() {
    isShowingSharePanel = false;
    selectInstructorPanel->SetActive(false);
    controlsPanel->SetActive(false);
    sharePanel->SetActive(false);
    tutorialsPanel->SetActive(true);
}

void Settings::ShowSharePanel() {
    isShowingSharePanel = true;
    controlsPanel->SetActive(false);
    tutorialsPanel->SetActive(false);
    sharePanel->SetActive(true);
}

void Settings::OnFacebook() {
    sharing::OpenSharePage("FB");
}

void Settings::OnTwitter() {
    sharing::OpenSharePage("Tweet");
}

void Settings::WhatsappShare() {
    sharing::SendInvitationInChat();
}

void Settings::PrivacyPolicyPressed() {
    legal_pages::Open(legal_pages::Page::PrivacyPolicy);
}

void Settings::OnGameCenter() {
    GameServicesHelper::OpenAchievements();
}

void Settings::MoreGames() {
    if (GameManager::gameManager) {
        try {
            ReportLevelAbandoned();
        } catch (const std::exception& error) {
            // A report must never keep the player where they are.
            LogError(error.what());
        }
    }
    if (scenes::IsLoaded(StoreSceneName)) {
        scenes::Unload(StoreSceneName);
    } else if (scenes::IsLoaded(StoreSceneName_Android)) {
        scenes::Unload(StoreSceneName_Android);
    }
    if (Pause::inPause) {
        // Nothing of the pause this screen stood in for may reach into the hub.
        Pause::inPause = false;
        UIManager::IsEscapePause = false;
        ad_muting::SetEffectsOn(true);
        if (AudioManager::aud) AudioManager::aud->ToggleMenuMusic(true);
    }
    isNeedToOpenTheMoreOurGamesDirectly = true;
    scenes::Load(sceneNameChapterSelect);
}

void Settings::ReportLevelAbandoned() {
    constexpr char kReason[] = "pause_setting_moregames";
    if (play_context::IsFreeMode()) {
        MissionSystem::MissionEventTracker::EndLevelForFreeDrive();
        EntryPassTimerHandler::SetStartTime();
    }
    AnalyticsEvent("end_level")
        .Mode()
        .ChapterInfo()
        .ClosingBalances()
        .Add("coin_earned", 0)
        .Add("keys_earned", 0)
        .Add("bp_earned", 0)
        .Add("end_reason", kReason)
        .Add("broken_rules_count", copBustingRuleBreakCountInCurrentLevel)
        .Controls()
        .LevelType()
        .LevelTime()
        .Send();
    VNLFirebaseEventsManager::GetEndLevelControlsFirebaseEvent(kReason);
}

void Settings::ShowInstructorSelect(bool show) {
    selectInstructorPanel->SetActive(show);
}

void Settings::ShowLanguageSelection() {
    isLanguageSelection = true;
    languageSelectionPanel->SetActive(true);
}

void Settings::ShowLanguage() {
    std::vector<std::string> names;
    const std::vector<std::string> allowed = localisation::AllowedLanguages();
    for (const std::string& name : allowed) names.push_back(NativeName(name));
    language->SetOptions(std::move(names));
    language->SetValueSilently(
        static_cast<int>(std::ranges::find(allowed, localisation::Language()) - allowed.begin()));
}

void Settings::LanguageChanged(int index) {
    localisation::TrySetLanguage(localisation::AllowedLanguages().at(index));
}

std::string Settings::ReturnToOpener() {
    const auto& level = GameManager::gameManager;
    std::string source = !level && GameConstants::fromScreen == "levels" ? "levelselect" : "";
    if (level && level->currentGameState != GameManager::AllGameStates::OTHER && UIManager::CanShowPauseSceen()) {
        FreezeLevel();
        scenes::Load(sceneNamePause, scenes::Mode::Additive);
        source = "pause";
    }
    const std::string active = scenes::Active();
    if (active == sceneNameChapterSelect) {
        if (ChapterSelect::_inst) ChapterSelect::_inst->ShowUpdatePopup();
        source = "chapter_select_screen";
    }
    if (IsStoreLoaded()) {
        VNLAdHelper::ToggleBanner(false);
        return "store";
    }
    if (active == sceneNameLevelSelectMissions) return "challenges";
    if (active == sceneNameLevelSelectScolvar) return "levelselect";
    return active == sceneNameGameOver ? "levelend" : source;
}

void Settings::GoBack() {
    if (isLanguageSelection) return;
    const std::string source = ReturnToOpener();
    Stop(&Settings::UnloadAtEndOfFrame);
    Start(&Settings::UnloadAtEndOfFrame);
    AnalyticsEvent("screen_button_tap")
        .Mode()
        .Level()
        .Add("source", source)
        .Add("button_name", "setting_back_button")
        .Send();
}

Routine Settings::UnloadAtEndOfFrame() {
    co_await EndOfFrame();
    scenes::Unload(sceneNameSettings);
}
