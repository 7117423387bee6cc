// The ways from the pause screen out of the level.

#include "engine/scene/scenes.h"
#include "game/ads/ad_muting.h"
#include "game/analytics/analytics.h"
#include "game/analytics/play_context.h"
#include "game/analytics/play_sources.h"
#include "game/cars/garage/garage_state.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/garage_entry.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/level_results.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/mission_event_tracker.h"
#include "game/device/audio_manager.h"
#include "game/device/settings/settings_state.h"
#include "game/level/free_drive_link.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/screens/pause/pause.h"
#include "game/level/screens/pause/pause_reports.h"
#include "game/level/screens/screen_flow.h"
#include "game/openworld/entry_pass_timer_handler.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/ride_registry.h"

using namespace VNLGameConstants;
using pause_reports::Exit;
using play_context::IsFreeMode;

namespace {

constexpr float kCityChoiceDelay = 0.1f;  // Seconds.

// Does nothing outside free drive, so Yes, RestartYes and the garage exit can call it without
// asking for the mode. They do so before they report the abandoned level.
void EndFreeDriveRun() {
    if (!IsFreeMode()) return;
    MissionSystem::MissionEventTracker::EndLevelForFreeDrive();
    EntryPassTimerHandler::SetStartTime();
}

// Passed to garage_entry::Open as its beforeLoad step, which is why GoToGarageYes does not end the
// run itself.
void LeaveLevelForGarage() {
    EndFreeDriveRun();
    pause_reports::Abandon(Exit::Garage, "abondon_pause_garage");
}

void PlayMenuMusic() {
    if (AudioManager::aud) AudioManager::aud->ToggleMenuMusic(true);
}

void OpenLevelSelect() {
    switch (curMode) {
        case ChapterMode::NIGHT: return scenes::Load(sceneNameLevelSelectNight);
        case ChapterMode::CHALLENGES: return scenes::Load(sceneNameLevelSelectMissions);
        // Free drive is started again instead of opening a level list.
        case ChapterMode::FREE: return LevelDataManager::instance->StartFreeDrive();
        default: return scenes::Load(sceneNameLevelSelectScolvar);
    }
}

// The first match counts. Outside free drive two modes have a word, and NIGHT gives an empty one.
// In free drive a running event's word comes first, then the passenger word for a ride without an
// event, then "openworld".
std::string GarageContentWord() {
    if (curMode == ChapterMode::CHALLENGES) return "challenges";
    if (!IsFreeMode()) return curMode == ChapterMode::SCOLVAR ? "openworld" : "";
    if (const std::string kind = play_context::RunningEventWord(); !kind.empty()) return kind;
    return !EventHandler::IsEventActive() && MissionManager::IsMissionActive() ? passengerEventName : "openworld";
}

}  // namespace

void Pause::Confirm(Object& panel, const std::string& source) {
    pausePanel->SetActive(false);
    panel.SetActive(true);
    // Kept because the answers are reported under the button's name: "home" leads to "home_yes" or
    // "home_no".
    quiButtonSource = source;
}

void Pause::CloseConfirmations() {
    reallyWantToQuitPanel->SetActive(false);
    reallyWantToRestartPanel->SetActive(false);
    pausePanel->SetActive(true);
    // Without this, Home, No, level select and then Yes would still open the chapter screen.
    OnClickedLevelHome = false;
}

// Shares its dialog with LevelSelect; OnClickedLevelHome tells Yes which of the two was asked for.
void Pause::Home() {
    Confirm(*reallyWantToQuitPanel, "home");
    OnClickedLevelHome = true;
}

void Pause::LevelSelect() {
    Confirm(*reallyWantToQuitPanel, "level_select");
}

void Pause::No() {
    CloseConfirmations();
    pause_reports::Answer(quiButtonSource + "_no");
}

// Reports the level as abandoned before going where the asking button pointed. After Home the
// three reports carry "home", "abondon_pause_home" and "home_yes".
void Pause::Yes() {
    clocks::SetTimeScale(1);
    noOfRulesNotFollowed = 0;
    EndFreeDriveRun();
    pause_reports::Tap(quiButtonSource);
    pause_reports::Abandon(Exit::Menu, "abondon_pause_" + quiButtonSource);
    // Reads and clears the flag in one step, so it cannot steer a later quit.
    if (std::exchange(OnClickedLevelHome, false)) {
        OpenChapterSelect();
    } else {
        gameState = GameStates::LEVEL_SELECT;
        OpenLevelSelect();
    }
    PlayMenuMusic();
    pause_reports::Answer(quiButtonSource + "_yes");
    Leave();
}

// Nothing of a pause may reach into the screens and levels that follow.
void Pause::Leave() {
    // The clock and the pause scene are not touched here; Yes and GotoOpenWorld set the time scale
    // themselves. Unlike ResumeInBackground, this gives nothing back to the car or the HUD.
    inPause = false;
    UIManager::IsEscapePause = false;
    ad_muting::SetEffectsOn(true);
}

void Pause::OpenChapterSelect() {
    screen_flow::OpenChapterSelect();
}

void Pause::Restart() {
    Confirm(*reallyWantToRestartPanel, "restart");
}

void Pause::RestartNo() {
    No();
}

void Pause::RestartYes() {
    noOfRulesNotFollowed = 0;
    levelFromSource = "pause_replay";
    pause_reports::Tap("replay");
    // A restarted event skips the abandon report, the level reload and Leave, because RestartEvent
    // brings the level back itself. A ride without an event takes the longer way below.
    if (IsFreeMode() && EventHandler::IsEventActive()) {
        RestartEvent();
        LevelFreeDrive::roadSignsRearmed();
        return;
    }
    EndFreeDriveRun();
    pause_reports::Abandon(Exit::Restart, "abondon_pause_restart");
    screen_flow::RestartLevel();
    pause_reports::Answer(quiButtonSource + "_yes");
    Leave();
}

void Pause::AskGoToGarage() {
    // In free drive the tap goes straight to the garage without a question. Elsewhere the question
    // opens without Confirm, so the pause panel stays visible and quiButtonSource keeps its old
    // value.
    if (IsFreeMode()) {
        GoToGarageYes();
        openworldEventsLevelSource = "garage";
    } else {
        reallyWantToGoToGaragePanel->SetActive(true);
    }
    pause_reports::TapScreenButtonEvent("catalog", GarageContentWord(), "pause");
}

void Pause::GoToGarageYes() {
    garage_entry::Open({.source = "pause_screen",
                        .screenFlag = IsFreeMode() ? &GarageFromPause : nullptr,
                        .sendAtOnce = true,
                        .addToReport = [](AnalyticsEvent& report) { report.ChapterInfo().DetailedMode(); },
                        .beforeLoad = LeaveLevelForGarage});
    PlayMenuMusic();
    Leave();
}

void Pause::GoToGarageNo() {
    reallyWantToGoToGaragePanel->SetActive(false);
}

// Neither Leave nor ResumeInBackground runs here, so inPause stays set and the effects stay off
// while the settings are open.
void Pause::OpenSettings() {
    AnalyticsEvent("settings").Add("source", "pause").LeaveOpen();
    AnalyticsEvent("screen_button_tap").Add("source", "pause_screen").Add("button_name", "setting").Send();
    settingClickedFrom = "pause";
    scenes::Load(sceneNameSettings, scenes::Mode::Additive);
    if (const auto hud = UIManager::ui()) hud->onScreenUIPanel->SetActive(false);
    if (GetLoadedSceneByName(sceneNamePause)) {
        scenes::Unload(sceneNamePause);
        clocks::SetTimeScale(1);
    }
}

bool Pause::GetLoadedSceneByName(const std::string& sceneName) {
    return scenes::IsLoaded(sceneName);
}

void Pause::GotoOpenWorld() {
    clocks::SetTimeScale(1);
    openworldEventsLevelSource = GetTheCurrentModeDetailedFreeDriveStringForFirebaseEvents() + "_pause";
    pause_reports::AbandonForOpenWorld();
    pause_reports::ScreenButtonTapEvent("openeworld");
    // On false no routine starts and no city choice follows from here; Leave runs either way.
    if (screen_flow::EnterFreeDriveOrItsLock()) Start(StartSceneCoFree());
    Leave();
}

// What follows the wait runs after GotoOpenWorld has called Leave, so it must not count on inPause
// still being set.
Routine Pause::StartSceneCoFree() {
    co_await Seconds(kCityChoiceDelay);
    screen_flow::ShowCityChoice();
    VNLFirebaseEventsManager::SelectChapterFromEntryPass("free_drive", true, "tap", "open_world");
}
