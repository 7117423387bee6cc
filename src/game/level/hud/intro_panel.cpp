/*
 * Runs the panel that covers a level before the drive. OnStart sets the portrait and starts Open,
 * which takes one of three paths: free mode goes to StartGame, a challenge or night level starts
 * after a short wait, and any other level shows its first page and waits for NextPage or Back.
 * islevelIntroOn is true while the intro holds the level, and each path that starts or leaves the
 * level clears it. The paths also stamp levelStartTime, except Back, which leaves for a menu.
 */
#include "game/level/hud/intro_panel.h"

#include "engine/base/clocks.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "game/analytics/analytics.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/settings.h"
#include "game/core/constants/texts.h"
#include "game/core/lib/device_size.h"
#include "game/device/audio_manager.h"
#include "game/level/hud/hud_context.h"
#include "game/level/hud/hud_prefs.h"
#include "game/level/hud/ui_manager.h"
#include "game/level/level_state.h"
#include "game/level/screens/screen_flow.h"
#include "game/openworld/event_handler.h"
#include "game/vehicle/characters/character_manager.h"

using namespace VNLGameConstants;

namespace {

constexpr float kSelfStartDelay = 1.5f;  ///< Seconds.
// Page indices start at 0, so ShowPage finds no match for -1 and hides every page.
constexpr int kNoPage = -1;

}  // namespace

Routine InGameHUD::Open() {
    if (hud::IsFreeMode()) {
        OpenWorldSessionCounter += 1;
        co_return StartGame();
    }
    // Both texts sit in the same briefing row, so exactly one may stay active.
    if (freeDriveTextiphone) {
        const bool phone = DeviceSize::isPhone();
        freeDriveTextiphone->SetActive(phone);
        if (freeDriveTextipad) freeDriveTextipad->SetActive(!phone);
    }
    islevelIntroOn = !allPages.empty();
    const bool startsByItself = LastPlayedChapter.Get() == ChapterMode::CHALLENGES || hud::IsMode(ChapterMode::NIGHT);
    // A level that starts by itself still has islevelIntroOn set during the wait, but its page is
    // hidden, so IsBriefing is false and Escape does nothing here.
    ShowPage(startsByItself ? kNoPage : 0);
    if (startsByItself) {
        co_await Seconds(kSelfStartDelay);
        StartGameMission();
    }
    // A level entered without a number of its own (none is 0) would read "Level 0": it shows no number instead.
    if (introLevelNumberText)
        introLevelNumberText->text =
            thisLevelNoForLoadingText > 0 ? Tr("Loading.LevelNumber.Text", thisLevelNoForLoadingText) : std::string();
    VNLFirebaseEventsManager::DisplayLevelIntro("shown");
    if (!driveButton) driveButton = Self().GetInChildren<ui::Button>();
    // Put away only now: a hidden panel's routines end.
    if (startsByItself) Destroy(Self().SetActive(false));
}

void InGameHUD::ShowPage(int index) {
    for (int page = 0; page < std::ssize(allPages); ++page) allPages[page]->SetActive(page == index);
}

// pageCounter moves first, then the page of that index shows. With a single page the counter goes
// from 0 to 1, ShowPage(1) hides that page, and 1 equals the page count, so the level starts.
void InGameHUD::NextPage() {
    if (driveButton) driveButton->interactable = false;
    ShowPage(++pageCounter);
    islevelIntroOn = false;
    if (pageCounter != std::ssize(allPages)) return;

    StartLevel();
    // The stored mark makes this a one-time event: once it exists, later taps skip the block.
    if (!hud_prefs::tappedLevelInfo.Exists()) {
        hud_prefs::tappedLevelInfo = "oneTime";
        AnalyticsEvent("ftue_tap_level_info").Add("tap", "tap").LeaveOpen();
    }
    VNLFirebaseEventsManager::DisplayLevelIntro("tap");
    hud::SwitchEffectSounds(true);
}

bool InGameHUD::IsBriefing() const {
    // The emptiness test must come before front(), which is undefined on an empty vector.
    return islevelIntroOn && !allPages.empty() && allPages.front()->IsActiveSelf();
}

void InGameHUD::Update() {
    if (IsBriefing() && input::KeyDown(Key::Escape)) Back();
}

void InGameHUD::Back() {
    islevelIntroOn = false;
    VNLFirebaseEventsManager::DisplayLevelIntro("back");
    // The time scale is global, so it is put back to normal before the menu scene takes over.
    clocks::SetTimeScale(1);
    if (hud::IsMode(ChapterMode::SCOLVAR) && prefs::Has(KEY_FTUE_INTRO_OVER_LEVEL_1)) {
        gameState = GameStates::LEVEL_SELECT;
        scenes::Load(sceneNameLevelSelectScolvar);
    } else {
        screen_flow::OpenChapterSelect();
    }
    if (AudioManager::aud) AudioManager::aud->ToggleMenuMusic(true);
}

// Unlike StartLevel, this leaves the panel active, because Open calls it and still has work to do
// after it returns.
void InGameHUD::StartGameMission() {
    tutorialCompleted = true;
    // A challenge has no page to leave, so its start is its own: the intro is over and its time runs from here.
    islevelIntroOn = false;
    levelStartTime = clocks::LocalNow();
    hud::Level()->StartLevel();
    hud::SwitchEffectSounds(true);
}

void InGameHUD::StartLevel() {
    hud::Level()->StartLevel();
    Self().SetActive(false);
    levelStartTime = clocks::LocalNow();
}

void InGameHUD::StartGame() {
    tutorialCompleted = true;
    islevelIntroOn = false;
    levelStartTime = clocks::LocalNow();
    LogInfo("Timing - Timer start");
    // The side is asked for only once, and only where the dialog was built. Otherwise the panel
    // closes at once, as if Continue had been pressed.
    if (hud_prefs::initialControlSetup != 0 || !selectControlPanel) return ContinuePressedSelectControlScreen();
    ShowInitialControlSelection();
}

void InGameHUD::ShowInitialControlSelection() {
    selectControlPanel->SetActive(true);
    // Storing a layout here marks the question as asked, even if the player never touches a tab.
    // The left wheel is applied as well, to match the tab that the dialog preselects.
    hud_prefs::initialControlSetup = hud_prefs::kWheelOnLeft;
    SelectControl(hud_prefs::kWheelOnLeft);
}

void InGameHUD::SelectControl(int layout) {
    hud_prefs::drive = layout;
    if (const auto display = UIManager::ui()) display->UpdateDrive();
    ControlsFlipped = layout == hud_prefs::kWheelOnLeft;
}

void InGameHUD::ContinuePressedSelectControlScreen() {
    // Free driving needs no level start of its own; StartLevel is called here only when an event
    // is already active.
    if (EventHandler::IsEventActive()) hud::Level()->StartLevel();
    Self().SetActive(false);
    LogInfo(scenes::Active());
}

void InGameHUD::OnStart() {
    // The level's instructor has the portraits of every instructor, in the order of their names.
    if (instructorFace && CharacterManager::instance) {
        instructorFace->sprite =
            CharacterManager::instance->GetCharacterSprite(VNLGameConstants::GetSelectedInstructorIndex());
    }
    Start(Open());
}
