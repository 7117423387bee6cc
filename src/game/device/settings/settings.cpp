/*
 * Runs the settings screen from its start to its return to whatever lies beneath it. OnStart takes
 * over from a showing pause, marks the stored choices and asks for the banner to be hidden; Update
 * then keeps the tabs in step with the panel that is active. The panels exclude one another
 * because each Show method hides the rest itself. There are two ways out: GoBack restores the
 * opener and unloads this scene at the end of the frame, while MoreGames reports the level and
 * loads the hub. Whether a level exists, is paused or can be paused decides the steps taken on
 * both ways.
 */
#include "game/device/settings/settings.h"

#include "engine/scene/scenes.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/analytics/play_context.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/settings.h"
#include "game/core/constants/texts.h"
#include "game/core/game_constants.h"
#include "game/core/level_session.h"
#include "game/core/mission_event_tracker.h"
#include "game/device/ads_link.h"
#include "game/device/audio_manager.h"
#include "game/device/chapters_link.h"
#include "game/device/languages/language_selection.h"
#include "game/device/level_link.h"
#include "game/device/promotion_link.h"
#include "game/device/settings/legal_pages.h"
#include "game/device/settings/settings_state.h"
#include "game/device/settings/sharing.h"
#include "game/openworld/entry_pass_timer_handler.h"

using namespace VNLGameConstants;

namespace {

constexpr float kControlsPanelDelay = 0.7f;  ///< Seconds.
/// The instructor's button label while its dialog is closed.
constexpr Color kInstructorUnlit{0.96f, 0.85f, 0, 1};

// The store has two scene names; either one being loaded counts.
bool IsStoreLoaded() {
    return scenes::IsLoaded(StoreSceneName) || scenes::IsLoaded(StoreSceneName_Android);
}

/// The pause screen brings it back as the level resumes.
void SilenceLevelMusic() {
    if (AudioSource* source = DeviceLevel::music()) source->SetEnabled(false);
}

// The scenes that get their banner back when this screen closes over them.
bool ShowsBanner(const std::string& scene) {
    constexpr std::array<std::string_view, 5> kScenes{sceneNameLevelSelectScolvar, sceneNameLevelSelectMissions,
                                                      sceneNameLevelSelectNight, sceneNameLevelSelectFree,
                                                      sceneNameGameOver};
    return std::ranges::count(kScenes, scene) > 0;
}

}  // namespace

void Settings::OnStart() {
    ShowPlatformLinks();
    currentPanel = "control";
    isShowingSharePanel = false;
    PaintReviveSwitch();
    TakeOverFromPause();
    After(kControlsPanelDelay, &Settings::ShowControlsPanel);
    DeviceLevel::settingsOpened.Raise();
    // Must come before FlipControls, which reads the side switch set here and stores what it
    // finds. In the other order the switch's state as built would overwrite the stored side.
    MarkControlsAtStart();
    FlipControls();
    ShowVolume();
    DeviceAds::bannerWanted.Raise(false);
    SettingsOpen = true;
    ShowLanguage();
    // The same method fills the list now and again on each change of language, so the drop-down
    // follows a change made elsewhere, such as on the language panel.
    localisation::languageChanged.Add(*this, &Settings::ShowLanguage);
}

void Settings::ShowPlatformLinks() {
    gameCenterBtn->SetActive(false);
    privacyPolicyBtn_ios->SetActive(false);
    privacyPolicyBtn_android->SetActive(true);
    googlePlayBtn->SetActive(true);
    icloudText->SetActive(false);
}

void Settings::TakeOverFromPause() {
    // Opened from a menu there is no pause to replace, and the music and effects are left alone.
    if (!DeviceLevel::pauseShown()) return;
    DeviceLevel::pauseTakenOver.Raise(IsStoreLoaded());
    SilenceLevelMusic();
    if (AudioManager::aud) AudioManager::aud->TurnOnOffSFXAudio(false);
}

// Stops time only for a paused level; over a menu this does nothing, so callers need no check of
// their own.
void Settings::FreezeLevel() {
    if (DeviceLevel::paused()) clocks::SetTimeScale(0);
}

void Settings::Update() {
    PaintTabs();
    // Asked again in any frame that finds the banner showing, because one request at the start
    // would not cover a banner that appears later.
    if (DeviceAds::bannerShown()) DeviceAds::bannerWanted.Raise(false);
}

// Derives the lit tab from the active panel every frame, so code that switches panels has no tabs
// to update.
void Settings::PaintTabs() {
    const auto light = [](const Ref<ui::Toggle>& tab, bool lit) {
        // Silent, because a tab's change handler opens its page: lighting it the ordinary way
        // would run that handler from here.
        if (tab) tab->SetOnSilently(lit);
    };
    Color instructor = kInstructorUnlit;
    if (controlsPanel->IsActive()) {
        light(ControlPanelButtonImage, true);
        light(TutorialPanelButtonImage, false);
    } else if (tutorialsPanel->IsActive()) {
        light(ControlPanelButtonImage, false);
        light(TutorialPanelButtonImage, true);
    } else if (selectInstructorPanel->IsActive()) {
        light(ControlPanelButtonImage, false);
        light(TutorialPanelButtonImage, false);
        instructor = kWhite;
    } else {
        // With none of the three active, as on the share panel, the tabs and the label keep their
        // last look.
        return;
    }
    if (SelectInstructor_p1) SelectInstructor_p1->color = instructor;
}

void Settings::OnDisable() {
    // The banner returns only over the scenes listed in ShowsBanner, and not during an ad break's
    // pause.
    if (ShowsBanner(scenes::Active()) && !DeviceAds::adBreakPause()) DeviceAds::bannerWanted.Raise(true);
    SettingsOpen = false;
}

void Settings::ShowControlsPanel() {
    selectInstructorPanel->SetActive(false);
    FreezeLevel();
    controlsPanel->SetActive(true);
    tutorialsPanel->SetActive(false);
    sharePanel->SetActive(false);
    // Drops the delayed call that OnStart made if a tab or a close button came here first;
    // otherwise it would run this a second time.
    Cancel(&Settings::ShowControlsPanel);
    if (currentPanel == "control") currentPanel = "help";
}

void Settings::ShowTutorials() {
    isShowingSharePanel = false;
    selectInstructorPanel->SetActive(false);
    controlsPanel->SetActive(false);
    sharePanel->SetActive(false);
    tutorialsPanel->SetActive(true);
    if (currentPanel == "help") currentPanel = "control";
}

void Settings::ShowSharePanel() {
    isShowingSharePanel = true;
    controlsPanel->SetActive(false);
    tutorialsPanel->SetActive(false);
    sharePanel->SetActive(true);
}

void Settings::OnFacebook() {
    sharing::OpenSharePage("FB");
    // Keeps an earlier true, so a later tap made offline does not clear it.
    externalLinkclicked = externalLinkclicked || IsInternetAvailable();
}

void Settings::OnTwitter() {
    sharing::OpenSharePage("Tweet");
    externalLinkclicked = externalLinkclicked || IsInternetAvailable();
}

void Settings::WhatsappShare() {
    sharing::SendInvitationInChat();
    externalLinkclicked = externalLinkclicked || IsInternetAvailable();
}

void Settings::ShowEmailComposer() {
    if (!IsInternetAvailable()) ShowNoInternetPopup();
}

void Settings::PrivacyPolicyPressed() {
    legal_pages::Open(legal_pages::Page::PrivacyPolicy);
}

void Settings::OnGameCenter() {
    DevicePromotion::achievementsAsked.Raise();
}

void Settings::MoreGames() {
    // The report goes out first, while the level's controller still exists and before any scene is
    // unloaded or loaded.
    if (LevelSession::controllerExists()) {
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
    if (DeviceLevel::paused()) {
        // Nothing of the pause this screen stood in for may reach into the hub.
        DeviceLevel::pauseLeft.Raise();
        if (AudioManager::aud) AudioManager::aud->ToggleMenuMusic(true);
    }
    // Set before the load, so that it already holds when the hub starts.
    isNeedToOpenTheMoreOurGamesDirectly = true;
    scenes::Load(sceneNameChapterSelect);
}

void Settings::ReportLevelAbandoned() {
    constexpr char kReason[] = "pause_setting_moregames";
    // Free mode has two steps of its own, both taken before the event is sent.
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

// Hiding the dialog brings no other panel back; its close button calls ShowControlsPanel
// afterwards for that.
void Settings::ShowInstructorSelect(bool show) {
    if (show) {
        tutorialsPanel->SetActive(false);
        controlsPanel->SetActive(false);
        sharePanel->SetActive(false);
    }
    selectInstructorPanel->SetActive(show);
}

void Settings::ShowLanguageSelection() {
    isLanguageSelection = true;
    languageSelectionPanel->SetActive(true);
}

// The options keep the order of AllowedLanguages, so a row's index is also the language's index
// there, and LanguageChanged relies on this to go back from row to language. With three languages
// allowed and the second one current, the value is 1.
void Settings::ShowLanguage() {
    std::vector<std::string> names;
    const std::vector<std::string> allowed = localisation::AllowedLanguages();
    for (const std::string& name : allowed) names.push_back(NativeName(name));
    language->SetOptions(std::move(names));
    // Silent, or showing the current language would call LanguageChanged and set it once more.
    language->SetValueSilently(
        static_cast<int>(std::ranges::find(allowed, localisation::Language()) - allowed.begin()));
}

void Settings::LanguageChanged(int index) {
    // Looks the list up afresh; an index outside it throws instead of reading past the end.
    localisation::TrySetLanguage(localisation::AllowedLanguages().at(index));
}

// Works out the source in steps, where a later match replaces an earlier one. A level that can be
// paused gets the pause scene on top and gives "pause", but if the store is loaded too, the result
// is "store" although the pause scene has been loaded all the same. With no match, the source is
// "levelselect" when fromScreen is "levels" and no level exists, and otherwise empty.
std::string Settings::ReturnToOpener() {
    const bool level = LevelSession::controllerExists();
    // A level's controller rules this word out, even if fromScreen still says "levels".
    std::string source = !level && GameConstants::fromScreen == "levels" ? "levelselect" : "";
    if (level && DeviceLevel::pausable()) {
        FreezeLevel();
        scenes::Load(sceneNamePause, scenes::Mode::Additive);
        source = "pause";
    }
    const std::string active = scenes::Active();
    if (active == sceneNameChapterSelect) {
        DeviceChapters::settingsClosedOverHub.Raise();
        source = "chapter_select_screen";
    }
    if (IsStoreLoaded()) {
        // The store is uncovered without a banner.
        DeviceAds::bannerWanted.Raise(false);
        return "store";
    }
    if (active == sceneNameLevelSelectMissions) return "challenges";
    if (active == sceneNameLevelSelectScolvar) return "levelselect";
    return active == sceneNameGameOver ? "levelend" : source;
}

void Settings::GoBack() {
    // While the language choice is open, going back does nothing: no scene changes and no event is
    // sent.
    if (isLanguageSelection) return;
    const std::string source = ReturnToOpener();
    // Stopping first leaves a single unload pending when the button is tapped twice within a
    // frame.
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
    // The wait lets GoBack finish, its event included, before the scene that holds this component
    // goes.
    co_await EndOfFrame();
    scenes::Unload(sceneNameSettings);
}
