/*
 * Runs the hub screen: prepares it on arrival, guides the first visit and turns button taps into
 * the next scene, level or popup. A tap on a chapter tile is reported first, then checked against
 * the chapter's lock where it has one, and only then writes the shared state, such as `curMode`
 * and `gameState`, that must be set before a scene loads or a level starts. Levels start through
 * `level_start`, the garage opens through `garage_entry`, and the other games' tiles belong to the
 * `AlsoPlayTiles` on the `moreGames` dialog.
 */
#include "game/chapters/hub/chapter_select.h"

#include "engine/platform/platform.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "game/ads/vnl_ad_helper.h"
#include "game/analytics/analytics.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/garage_state.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/chapters_state.h"
#include "game/chapters/garage_entry.h"
#include "game/chapters/hub/also_play.h"
#include "game/chapters/hub/chapter_unlock_rule.h"
#include "game/chapters/level_select/level_select.h"
#include "game/chapters/level_select/level_start.h"
#include "game/core/constants/bookkeeping.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/documents.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/texts.h"
#include "game/core/constants/versions.h"
#include "game/core/score_manager.h"
#include "game/device/settings/settings_state.h"
#include "game/loading/loading_multiple_scenes.h"
#include "game/promotion/game_services_helper.h"

using namespace VNLGameConstants;
using namespace VNLFirebaseEventsManager;

namespace {

constexpr int kMostUpdatePrompts = 3;
constexpr int kFewestCarsForGarage = 35;      ///< With fewer, the catalogue has not loaded.
constexpr float kChallengesGridDelay = 0.1f;  ///< Seconds.

// The first-choice event goes out before the chapter event, and only while the player has yet to
// make a first choice in the hub.
void ReportChoice(const std::string& word, bool isUnlocked, const std::string& action, const std::string& source,
                  const std::string& eventType = "") {
    if (level_start::IsFirstHubChoice()) FTUEChapterName(word);
    SelectChapter(word, isUnlocked, action, source, eventType);
}

// Reports one tap and then sets the flag, so whichever of the lessons' and free drive's tiles is
// tapped first is the one reported. A tap on a locked free drive counts too.
void ReportFirstVisitTap(const std::string& word) {
    if (FtueChapterContentSelect == 1) return;  // The flag reads set only as 1, as every flag does.
    AnalyticsEvent("display_ftue_chapter_select").Add("action", "tap").Add("content_name", word).Send();
    FtueChapterContentSelect = 1;
}

// Sets the chapter, its two flags and the game state together. CHALLENGES makes both flags true;
// NIGHT makes only `GA_LastUnlockedLevelOFMission` true; SCOLVAR makes both false.
void EnterChapter(ChapterMode mode) {
    LastPlayedChapter = curMode = mode;
    isMissionMode = mode == ChapterMode::CHALLENGES;
    GA_LastUnlockedLevelOFMission = mode == ChapterMode::CHALLENGES || mode == ChapterMode::NIGHT;
    gameState = GameStates::LEVEL_SELECT;
}

void OpenGrid(ChapterMode mode) {
    EnterChapter(mode);
    scenes::Load(LevelSelect::SceneOf(mode));
}

/// The drive now of a chapter with levels. The grid sets the chapter it shows.
void DriveNowToGrid(ChapterMode mode) {
    isMissionMode = true;
    gameState = GameStates::LEVEL_SELECT;
    GA_LastUnlockedLevelOFMission = 1;
    scenes::Load(LevelSelect::SceneOf(mode));
}

// `source` is kept only in `storeComingFrom`; the report names the hub whichever way led here. The
// store loads additively, so the hub stays loaded beneath it.
void OpenStoreFrom(const std::string& source) {
    storeComingFrom = source;
    AnalyticsEvent("open_store").Mode().Level().Add("source", "chapter_select").LeaveOpen();
    gameState = GameStates::STORE;
    scenes::Load(StoreSceneName_Android, scenes::Mode::Additive);
}

// Sends the popup's answer and then the chapter choice. The chapter is reported as unlocked
// because this popup congratulates on the unlock.
void ReportDriveNow(const std::string& word, const std::string& eventType) {
    AnalyticsEvent("chapter_conrgats_popup_shown").Add("content_name", word).Add("action", "drive_now").Send();
    SelectChapter(word, true, "", "", eventType);
}

// Loads no scene itself: the level data manager shows the choice of city, so its instance must
// exist by now.
void ChooseCity() {
    gameState = GameStates::GAME_PLAY;
    LevelDataManager::instance->ShowFreeDriveMapOptions(false);
}

// A catalogue of 34 cars counts as not loaded, one of 35 as loaded. `Garage` passes this on as the
// question whether to go on.
bool IsCatalogueLoaded() {
    return CarDynamicData::carDynamicData &&
           std::ssize(CarDynamicData::carDynamicData->SortedDynamicCars) >= kFewestCarsForGarage;
}

// Hides every popup in the list and tells whether one was active. `|=` does not stop at the first
// hit, so the rest are hidden as well.
bool HideAll(std::initializer_list<Ref<Object>> popups) {
    bool wasAnyShown = false;
    for (const Ref<Object>& popup : popups) {
        wasAnyShown |= popup->IsActiveSelf();
        popup->SetActive(false);
    }
    return wasAnyShown;
}

}  // namespace

void ChapterSelect::OnCreate() {
    // A hub that is already registered and alive keeps its place.
    if (!_inst) _inst = this;
    assetType = DOWNLOAD_ASSET_TYPE::ASSET_TYPE_NONE;
}

// The hub listens only while it is enabled. The signals are not members of this object and outlive
// it, so each `Add` here needs its `Remove` in `OnDisable`.
void ChapterSelect::OnEnable() {
    OnChallengesLocked.Add(*this, &ChapterSelect::UpdateChallangesLock);
    localisation::languageChanged.Add(*this, &ChapterSelect::UpdateTextAfterLocalization);
}

void ChapterSelect::OnDisable() {
    OnChallengesLocked.Remove(*this);
    localisation::languageChanged.Remove(*this);
}

void ChapterSelect::OnStart() {
    ShowUpdatePopup();
    // Undoes what a paused play can leave behind: the pause scene and a changed time scale.
    scenes::Unload(sceneNamePause);
    clocks::SetTimeScale(1);
    // `OpenFreeDrive`, `OpenSeasons` and the lessons' case of `OpenLastPlayedChapter` do not set
    // this flag themselves, so they rely on its being cleared here.
    isMissionMode = false;
    curSeason = SeasonsMode::OTHER;
    // Until the list is ready this shows the built-in pictures; `FillPromotionTiles` then asks for
    // the downloaded ones.
    SetAlsoPlayData(!MoreGamesDataReady);
    Start(FillPromotionTiles());
    UpdateChallangesLock(ChallengesUnlocked);
    // `std::exchange` reads and clears the request in one step, so it opens the popup in this hub
    // and not again in the next one.
    if (std::exchange(autoOWEntryPass, false)) ShowOpenWorldLockScreen();
    if (std::exchange(isNeedToOpenTheMoreOurGamesDirectly, false)) moreGames->SetActive(true);
    HandleFtue();
}

void ChapterSelect::SetAlsoPlayData(bool forcelocal) {
    // The tiles' dialog is hidden most of the time, and a hidden object runs no routine: the hub waits for their
    // pictures.
    tilesShown.Stop();
    // The previous routine was stopped first, because two running at once would write the same
    // tiles, and the older one could finish last.
    tilesShown = Start(moreGames->Require<AlsoPlayTiles>().SetAlsoPlayData(forcelocal));
}

Routine ChapterSelect::FillPromotionTiles() {
    // The pictures on the device show a frame later, also those of the last run's list while this run's is fetched.
    if (!MoreGamesDataReady) co_await NextFrame();
    SetAlsoPlayData(false);
}

void ChapterSelect::promoClick(int slot) {
    moreGames->Require<AlsoPlayTiles>().promoClick(slot);
}

void ChapterSelect::Update() {
    // Read afresh every frame, so code that changes the balance need not tell the hub.
    coinBalance->text = Format("{0:N0}", ScoreManager::GetCoinBalance());
}

// The first visit is the one that finds no `KEY_FTUE_INTRO_OVER`. Every other visit runs the same
// steps with the opposite values, which puts the carousel back, hides the hints and enables their
// buttons.
void ChapterSelect::HandleFtue() {
    const bool isFirstVisit = !prefs::Has(KEY_FTUE_INTRO_OVER);
    Object& carousel = scrollSnapRect->Self();
    scrollSnapRect->interactable = !isFirstVisit;
    // Later siblings are drawn over earlier ones, so the last place lifts the carousel to the
    // front; index 1 is its ordinary place.
    carousel.SetSiblingIndex(isFirstVisit ? carousel.Parent()->ChildCount() - 1 : 1);
    // Must follow the carousel's move, since the one moved last ends in front when both share a
    // parent. With eight children both are sent to index 7, and the second move pushes the
    // carousel to 6.
    if (isFirstVisit && FreeDrivePopups) FreeDrivePopups->SetSiblingIndex(FreeDrivePopups->Parent()->ChildCount() - 1);
    ftueBlackScreen->SetActive(isFirstVisit);
    for (const Ref<Object>& hint : containerItemsToDisable) {
        hint->SetActive(isFirstVisit);
        if (auto* button = hint->Parent()->Get<ui::Button>()) button->SetEnabled(!isFirstVisit);
    }
    if (!isFirstVisit) return;
    levelFromSource = "ftue";
    AnalyticsEvent("display_ftue_chapter_select").Add("action", "shown").Send();
    // Written once the guidance is shown, not once a chapter is chosen: leaving the hub without a
    // choice also uses up the first visit.
    Stored<int>(KEY_FTUE_INTRO_OVER).Set(1);
}

// The night drives open with the challenges or by their own flag. With `unlocked` false and
// `NightUnlocked` true, only the challenges' lock shows.
void ChapterSelect::UpdateChallangesLock(bool unlocked) {
    challengeLock->SetActive(!unlocked);
    nightLock->SetActive(!unlocked && !NightUnlocked);
}

void ChapterSelect::StartLevel(const std::string& levelNo, const std::string& levelFromSource) {
    level_start::Start(levelNo, levelFromSource, level_start::Starter::Hub, {Forever(), ShowNoInternetPopup});
}

// Reads `curMode`, so a caller has to set the chapter first, as `OpenChapterSkipLevelSelect` does
// through `EnterChapter`.
std::string ChapterSelect::GetLevelName() {
    return level_start::LastUnlockedLevel(curMode);
}

void ChapterSelect::OpenChapter() {
    ReportChoice("scolvar", true, "", "home");
    // Until this key exists the tile passes over the grid and goes straight into the first lesson.
    if (prefs::Has(KEY_FTUE_INTRO_OVER_LEVEL_1)) return OpenGrid(ChapterMode::SCOLVAR);

    EnterChapter(ChapterMode::SCOLVAR);
    ReportFirstVisitTap("scolvar");
    // Has to happen before the lesson starts, so that it is driven in the default car.
    if (ScolvarFtue) CurrentCar = DefaultCar;
    level_start::StartFirstLesson();
}

void ChapterSelect::OpenChapterSkipLevelSelect() {
    ReportChoice("scolvar", true, "", "challenges");
    EnterChapter(ChapterMode::SCOLVAR);
    StartLevel(GetLevelName());
}

void ChapterSelect::OpenMission() {
    const LockedChapter& challenges = LockedChapter::Of(ChapterMode::CHALLENGES);
    // Reported before the checks, so a tap that the lock or the missing connection turns away is
    // counted too.
    ReportChoice(challenges.word, challenges.unlocked, "shown", "home", challenges.EventType());
    // The lock is checked before the connection: an offline player with locked challenges sees the
    // lock popup, not the notice.
    if (!challenges.unlocked) return ShowChallengeLockScreen();
    if (!IsInternetAvailable()) {
        TrigerNoAdsNoInternetFirebaseEvent("shown", challenges.word);
        noInternetPopup->SetActive(true);
        return;
    }
    EnterChapter(ChapterMode::CHALLENGES);
    // Reaches `UpdateChallangesLock`, which hides both lock pictures while the hub is still on
    // screen.
    OnChallengesLocked.Raise(true);
    Start(OpenChallengesGrid());
}

// The chapter and game state are already set when this wait begins, so for a tenth of a second the
// hub still shows while they name the grid.
Routine ChapterSelect::OpenChallengesGrid() {
    co_await Seconds(kChallengesGridDelay);
    scenes::Load(LevelSelect::SceneOf(ChapterMode::CHALLENGES));
}

void ChapterSelect::OpenNight() {
    // The same rule as for the lock picture in `UpdateChallangesLock`; the two have to agree, or
    // an open tile would show a lock.
    const bool isUnlocked = NightUnlocked || ChallengesUnlocked;
    ReportChoice("night_driving", isUnlocked, "shown", "home");
    if (!isUnlocked) return ShowChallengeLockScreen();
    OpenGrid(ChapterMode::NIGHT);
}

void ChapterSelect::OpenSeasons() {
    ReportChoice("weather", true, "shown", "home");
    curMode = ChapterMode::SEASONS;
    gameState = GameStates::LEVEL_SELECT;
    scenes::Load(sceneNameLevelSelectSeasons);
}

void ChapterSelect::OpenFreeDrive() {
    const LockedChapter& freeDrive = LockedChapter::Of(ChapterMode::FREE);
    // Not done through `ReportChoice`, because the first-visit tap is reported between the two
    // events.
    if (level_start::IsFirstHubChoice()) FTUEChapterName(freeDrive.word);
    ReportFirstVisitTap(freeDrive.word);
    SelectChapter(freeDrive.word, freeDrive.unlocked, "shown", "home", freeDrive.EventType());
    if (!freeDrive.unlocked) return ShowOpenWorldLockScreen();

    // The first entry after the unlock gives the key's own name as its source, later ones "home".
    // The key must be tested before the next line writes it, or no entry would count as the first.
    levelFromSource = FreeDriveEnteredUnlocked.Exists() ? "home" : FreeDriveEnteredUnlocked.Key();
    FreeDriveEnteredUnlocked = "keySet";
    levelFromSourceFromChapterScreen = "home";
    LastPlayedChapter = curMode = ChapterMode::FREE;
    ChooseCity();
}

// Free drive, the night drives and the seasons have no next level of their own: after them the button goes on with
// the lessons, so that a drive in the city never takes the way back to the next lesson away.
ChapterMode ChapterSelect::ChapterToContinue() {
    // FREE, NIGHT and SEASONS all give SCOLVAR, so `curMode` becomes one of two chapters in
    // `OpenLastPlayedChapter`.
    return LastPlayedChapter == ChapterMode::CHALLENGES ? ChapterMode::CHALLENGES : ChapterMode::SCOLVAR;
}

void ChapterSelect::OpenLastPlayedChapter() {
    ScreenButtonTap("play_more_levels", "home");
    // Set before the switch, because both `GetLevelName` and the level start work on the current
    // chapter.
    curMode = ChapterToContinue();
    switch (curMode) {
        case ChapterMode::CHALLENGES: {
            const LockedChapter& challenges = LockedChapter::Of(curMode);
            SelectChapter(challenges.word, challenges.unlocked, "", "openworld", challenges.EventType());
            isMissionMode = true;
            return StartLevel(GetLevelName());
        }
        case ChapterMode::SCOLVAR: SelectChapter("scolvar", true, "", "openworld"); return StartLevel(GetLevelName());
        default: FreeDriveLockedPopUp->SetActive(false);
    }
}

void ChapterSelect::ChallengeDriveNowCongrats() {
    ReportDriveNow("challenges", LockedChapter::Of(ChapterMode::CHALLENGES).EventType());
    DriveNowToGrid(ChapterMode::CHALLENGES);
}

void ChapterSelect::ChallengeDriveNowCongratsNight() {
    ReportDriveNow("night_driving", "");
    DriveNowToGrid(ChapterMode::NIGHT);
}

void ChapterSelect::DriveNowCongrats() {
    ReportDriveNow("free_drive", LockedChapter::Of(ChapterMode::FREE).EventType());
    ChooseCity();
}

void ChapterSelect::StartFreeMode(int) {
    ChooseCity();
}

void ChapterSelect::OpenStore() {
    OpenStoreFrom("chapter_select_store_button");
}

void ChapterSelect::OpenStoreNotEnoughCoinsChapter() {
    OpenStoreFrom("not_enough_coins_chapter");
}

void ChapterSelect::Garage() {
    if (level_start::IsFirstHubChoice()) AnalyticsEvent("ftue").Add("chapter_select", "cars").LeaveOpen();
    // `gameState` changes in `beforeLoad`, which runs only after `IsCatalogueLoaded` has agreed.
    // With too few cars the player stays in the hub and the state still says so.
    garage_entry::Open({.source = "chapter_select",
                        .comingFrom = "Chapter Select",
                        .screenFlag = &GarageFromScolvar,
                        .goesOn = IsCatalogueLoaded,
                        .beforeLoad = [] { gameState = GameStates::GARAGE; }});
}

void ChapterSelect::OpenSettings() {
    AnalyticsEvent("settings").Add("source", "chapterselect").LeaveOpen();
    settingClickedFrom = "chapterselect";
    // Loaded over the hub, so `gameState` is left as it is.
    scenes::Load(sceneNameSettings, scenes::Mode::Additive);
}

void ChapterSelect::OnGameCenter() {
    GameServicesHelper::OpenAchievements();
}

void ChapterSelect::BacktoIntro() {
    gameState = GameStates::INTRO;
    scenes::Load(sceneNameIntro);
}

// Loads the same scene as `BacktoIntro`; only `gameState` tells the two apart.
void ChapterSelect::BacktoScolvar() {
    gameState = GameStates::SCOLVAR_SELECT;
    scenes::Load(sceneNameIntro);
}

void ChapterSelect::OpenScolvar() {
    scenes::Load(sceneNameChapterSelect);
}

void ChapterSelect::OnClickNoInternetPopupOkay() {
    noInternetPopup->SetActive(false);
    TrigerNoAdsNoInternetFirebaseEvent("tap", "okay_close");
}

void ChapterSelect::ShowUpdatePopup() {
    // The count rises with each showing, whatever the answer. At 2 the prompt shows and the count
    // becomes 3; from then on this line returns.
    if (ApplicationVersion >= LatestAppVersion || TimesUpdatePopupShown >= kMostUpdatePrompts) return;
    updateGamePopup->SetActive(true);
    DisplayUpdatePopupFirebaseEvent("shown", "shown");
    TimesUpdatePopupShown += 1;
}

void ChapterSelect::UpdateNow() {
    platform::OpenAddress(RateUsLink);
    DisplayUpdatePopupFirebaseEvent("action", "update_now");
    updateGamePopup->SetActive(false);
}

void ChapterSelect::UpdateLater() {
    DisplayUpdatePopupFirebaseEvent("action", "later");
    updateGamePopup->SetActive(false);
}

void ChapterSelect::Request() {
    if (VNLAdHelper::instance) VNLAdHelper::instance->RequestForInterstitial();
}

void ChapterSelect::Show() {
    VNLAdHelper::ShowInterstitial("int_home_developer");
}

void ChapterSelect::StartAds() {
    if (VNLAdHelper::instance) VNLAdHelper::instance->InitApplovin();
}

void ChapterSelect::RequestPermission() {}

void ChapterSelect::AttemptToShowFeaturePromoPopup() {}

void ChapterSelect::ShowNativePermissionPopup() {
    constexpr char kPermission[] = "android.permission.ACCESS_COARSE_LOCATION";
    // The desktop grants it without asking.
    LogInfo(Format("Permission {0}: granted", kPermission));
}

bool ChapterSelect::CloseOpenPopups() {
    // The update prompt and the no-internet notice stay: with them the back key leaves the hub.
    return HideAll({instructorChoice, helpPages, moreGames}) || HideAll({FreeDriveLockedPopUp, CongratsPopUp}) ||
           HideAll({ChallengeLockedPopUp, ChallengeUnLockedPopUp, ChallengeCongratsPopUp});
}

void ChapterSelect::StoredOpenCloseAllTheOpenPopup() {
    // Clears the lock and congratulation popups, because the hub stays loaded under the store and
    // they would still be open on the return.
    HideAll(
        {FreeDriveLockedPopUp, CongratsPopUp, ChallengeLockedPopUp, ChallengeUnLockedPopUp, ChallengeCongratsPopUp});
    // Set before the store is loaded, so that the request is in place when the store starts.
    openStoreCoinPanel = true;
    OpenStoreNotEnoughCoinsChapter();
}
