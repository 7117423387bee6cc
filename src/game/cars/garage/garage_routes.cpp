#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/network.h"
#include "engine/scene/scenes.h"
#include "engine/text/localisation.h"
#include "engine/ui/graphics.h"
#include "game/analytics/analytics.h"
#include "game/analytics/play_sources.h"
#include "game/cars/car_dynamic_data.h"
#include "game/cars/garage/base_garage.h"
#include "game/cars/garage/garage_covers.h"
#include "game/cars/garage/garage_reports.h"
#include "game/cars/garage/garage_state.h"
#include "game/cars/garage/hud/base_garage_ui_manager.h"
#include "game/cars/legacy/featured_car_manager.h"
#include "game/cars/links/level_link.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/core/constants/cars.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/prompts.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/constants/switches.h"
#include "game/core/constants/texts.h"
#include "game/core/score_manager.h"

using namespace VNLGameConstants;

namespace {

/// A chapter that is played level by level.
struct Chapter {
    ChapterMode mode;
    const char* grid;
    const char* word;     ///< For analytics.
    int returnsToGridAt;  ///< After this level, choosing a car leads to the grid and not to the next level.
};

constexpr Chapter kChapters[] = {
    {ChapterMode::SCOLVAR, sceneNameLevelSelectScolvar, "scolvar", 100},
    {ChapterMode::CHALLENGES, sceneNameLevelSelectMissions, "challenges", 25},
    {ChapterMode::NIGHT, sceneNameLevelSelectNight, "night_driving", 25},
};

const Chapter* CurrentChapter() {
    const Chapter* chapter = std::ranges::find(kChapters, curMode, &Chapter::mode);
    return chapter == std::end(kChapters) ? nullptr : chapter;
}

/// Clears an entry flag, and tells whether it was set.
bool Consume(bool& flag) {
    return std::exchange(flag, false);
}

void GoToHub(GameStates state = GameStates::CHAPTER_SELECT) {
    gameState = state;
    scenes::Load(sceneNameChapterSelect);
}

void GoToGrid() {
    gameState = GameStates::LEVEL_SELECT;
    scenes::Load(CurrentChapter() ? CurrentChapter()->grid : sceneNameLevelSelectScolvar);
}

/// Returns to the driving that the player came from: free drive, the level that was left, or the one after it.
void StartOpenWorldIfValid(bool levelWasOver = false) {
    if (curMode == ChapterMode::FREE) {
        CarsLevels::startFreeDrive.Raise(true);
        return VNLFirebaseEventsManager::SelectChapterFromEntryPass(LastPlayedChapterName, true, "tap",
                                                                    "garage_back_button");
    }
    const std::optional<CarsLevels::LevelLeft> level = CarsLevels::levelLeft();
    if (!CurrentChapter() || !level) return scenes::Load(sceneNameChapterSelect);
    levelFromSource = "catalog";
    const bool goesOn = levelWasOver && level->nextLevelNumber != 0;
    CarsLevels::loadLevelNumber.Raise(goesOn ? level->nextLevelNumber : level->thisLevelNumber);
}

void BackToChapterSelectButton() {
    GarageFromPause = false;
    if (Consume(GarageFromLevelSelect)) return curMode == ChapterMode::FREE ? GoToHub() : GoToGrid();
    if (Consume(GarageFromLevelEnd)) return GoToGrid();
    GoToHub(Consume(GarageFromScolvar) ? GameStates::SCOLVAR_PAGE : GameStates::CHAPTER_SELECT);
}

void DriveOnFromLevelSelect(bool isTestDrive) {
    gameState = GameStates::LEVEL_SELECT;
    if (curMode == ChapterMode::FREE) return CarsLevels::startFreeDrive.Raise(false);
    if (!CurrentChapter()) return GoToHub(GameStates::LEVEL_SELECT);
    if (!isTestDrive || curMode == ChapterMode::NIGHT) return GoToGrid();
    BaseGarage::StartLevel(BaseGarage::GetLevelName());
}

/// True when something that lies over the garage has used up the back key.
bool CloseWhatCoversGarage() {
    if (FeaturedCarManager::instance && FeaturedCarManager::instance->CloseOpenPopup()) return true;
    return GarageCovers::Close();
}

/// The number of a level from its name, such as 7 for "Level_1_7"; 0 for a name without one.
int LevelNumberOf(const std::string& levelName) {
    return ParseInt(Split(levelName, '_').back()).value_or(0);
}

bool IsOwned(const std::string& name) {
    const CarRecord car = CarDynamicData::Find(name);
    return car && car->_IsCarUnlocked;
}

void NoteChapterStart() {
    if (curMode == ChapterMode::SCOLVAR) MarkFirstTime("FTUE_Scolvar_Level_1");
    if (curMode == ChapterMode::CHALLENGES && !IsChallengesUnlocked && ChallengesForceUnlock == 1)
        ChallengesPlayedOnUnlockEvent = true;
    if (curMode == ChapterMode::SEASONS) curSeason = SeasonsMode::OTHER;
    if (CurrentChapter() || curMode == ChapterMode::SEASONS)
        CarsLevels::firstTap.Raise(CurrentChapter() ? CurrentChapter()->word : "weather");
}

/// The select button reads "Drive" for a car the player may take, and otherwise tells that it is driven or lent.
bool SelectButtonSaysDrive() {
    const BaseGarageUIManager* hud = BaseGarageUIManager::instance.Get();
    const ui::Text* caption =
        hud && hud->SelectCurrentCar ? hud->SelectCurrentCar->GetInChildren<ui::Text>(true) : nullptr;
    return caption && caption->text == Tr("Garage.Drive.Button");
}

}  // namespace

void BaseGarage::SelectCar() {
    const BrowsedCar car = CarOnShow();
    const std::optional<std::string> model = CurrentModelName();
    if (!car || !model) return;
    if (IsOwned(CurrentCar)) LastDrivenUnlockedCar = CurrentCar.Get();
    CurrentCar = *model;
    CarBeforeTestDrive = CurrentCar.Get();
    AssetBundleDownloadManager::StopDownloads();

    garage_reports::Selected(car, CurrentChapter() ? CurrentChapter()->word : "");
    CarShownEvent("tap", SelectButtonSaysDrive() ? "buttons_drive" : "buttons_driving");
    garage_reports::GA_IAPUsedEvent();
    TakeDriveRoute(Drive::Selection);
}

void BaseGarage::TestDriveCar() {
    const BrowsedCar car = CarOnShow();
    const std::optional<std::string> model = CurrentModelName();
    if (!car || !model) return;
    if (CurrentCar.Get().empty()) CurrentCar = DefaultCar;
    // Only an owned car is one to come back to after a loan.
    const bool onLoan = !car->_IsCarUnlocked && car->_UnlockByAds && car->_IsTestDrive;
    if (onLoan && IsOwned(CurrentCar)) CarBeforeTestDrive = CurrentCar.Get();
    CurrentCar = *model;

    garage_reports::Selected(car, CurrentChapter() ? CurrentChapter()->word : "");
    garage_reports::GA_IAPUsedEvent();
    TakeDriveRoute(Drive::Test);
}

void BaseGarage::TakeDriveRoute(Drive drive) {
    if (GarageFromLevelEnd) return DriveOnFromLevelEnd();
    if (Consume(GarageFromLevelSelect)) return DriveOnFromLevelSelect(drive == Drive::Test);
    if (GarageFromPause) return FromPauseScreen();
    if (GarageFrominGame) return FromIngameScreen();
    if (GarageFromInterimScreen) return FromInterimScreen();
    if (!Consume(GarageRentalDrive) && drive == Drive::Selection) return GoToHub();
    curMode = LastPlayedChapter;
    curMode == ChapterMode::FREE ? FromGargeRentalDrive() : StartLevel(GetLevelName());
}

void BaseGarage::FromPauseScreen() {
    GarageFromPause = false;
    StartOpenWorldIfValid();
}

void BaseGarage::FromIngameScreen() {
    GarageFrominGame = false;
    StartOpenWorldIfValid();
}

void BaseGarage::FromInterimScreen() {
    GarageFromInterimScreen = false;
    StartOpenWorldIfValid();
}

void BaseGarage::FromEndScreen() {
    GarageFromLevelEnd = false;
    StartOpenWorldIfValid(true);
}

void BaseGarage::FromGargeRentalDrive() {
    GarageRentalDrive = false;
    StartOpenWorldIfValid();
}

void BaseGarage::DriveOnFromLevelEnd() {
    const std::optional<CarsLevels::LevelLeft> level = CarsLevels::levelLeft();
    const bool toFreeDrive = curMode == ChapterMode::FREE;
    const bool toGrid = !level || (CurrentChapter() && level->thisLevelNumber == CurrentChapter()->returnsToGridAt);
    if (!toFreeDrive && !toGrid && level->nextLevelNumber > Grace_plays && !network::IsOnline())
        return ShowNoInternetPopup();

    GarageFromLevelEnd = false;
    if (toFreeDrive) return CarsLevels::startFreeDrive.Raise(true);
    if (toGrid) return GoToGrid();
    levelFromSource = CurrentCarCategory.Get() == EnumName(VehicleCategory::MYCARS) ? "my_cars_catalog" : "catalog";
    const bool goesOn = level->nextLevelNumber != 0 && ScoreManager::isNextLevelUnlocked(level->thisLevelNumber);
    CarsLevels::loadLevelNumber.Raise(goesOn ? level->nextLevelNumber : level->thisLevelNumber);
}

void BaseGarage::BackButtonPressed() {
    if (CloseWhatCoversGarage()) return;
    LogInfo(Format("BackButtonPressed? GarageFromPause? {0}", GarageFromPause));
    if (GarageFromPause) return FromPauseScreen();
    if (GarageFrominGame) return FromIngameScreen();
    if (GarageFromLevelEnd) return FromEndScreen();
    if (GarageFromInterimScreen) return FromInterimScreen();
    BackToChapterSelectButton();
}

std::string BaseGarage::GetLevelName() {
    // The chapters name their own levels and any other mode names them as the lessons do; each counts its own, so a
    // mode without levels of its own starts from the first.
    const ChapterMode named = CurrentChapter() ? curMode : ChapterMode::SCOLVAR;
    return ScoreManager::ProgressName(named, ScoreManager::GetLastUnlockLevelForChapter(curMode));
}

void BaseGarage::StartLevel(const std::string& levelName) {
    // Only the chapters and the seasons number their levels; any other key starts level 0. The number is the one
    // after the key's last "_" whatever its prefix: a seasons level is named as a lesson, and taking off the seasons'
    // own prefix would leave the whole name as the last played level, and check the grace plays against 0.
    const bool numbered = CurrentChapter() || curMode == ChapterMode::SEASONS;
    const int number = numbered ? LevelNumberOf(levelName) : 0;
    levelFromSource = "level_select";
    if (curMode == ChapterMode::SCOLVAR) thisLevelNoForLoadingText = number;
    NoteChapterStart();
    lastPlayedLevel = numbered ? std::to_string(number) : std::string();

    if (!CarsLevels::passesOfflineGrace(number)) return VNLGameConstants::ShowNoInternetPopup();
    CarsLevels::loadLevelNamed.Raise(levelName);
}
