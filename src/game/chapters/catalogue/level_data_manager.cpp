/*
 * Works out which record and which scenes belong to the level or free drive to be played, and
 * hands the scenes to the loader. Two globals steer it: `levelNo` decides between free drive and a
 * named level, and `curMode` decides the chapter asset, so both must be set before
 * `GetScenesToLoad` runs. Building the scene list also makes the level's record current, which is
 * what the day, night and dusk questions read. Free drive first passes a lock check and, without a
 * city, opens a popup to choose one.
 */
#include "game/chapters/catalogue/level_data_manager.h"

#include <algorithm>
#include <array>

#include "engine/text/localisation.h"
#include "game/analytics/analytics.h"
#include "game/chapters/chapters_state.h"
#include "game/chapters/level_select/level_start.h"
#include "game/content/asset_bundle_download_manager.h"
#include "game/content/maps/map_loading_panel.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"
#include "game/core/lib/lasting.h"
#include "game/core/lib/ui/popup_manager.h"
#include "game/core/score_manager.h"
#include "game/loading/loading_multiple_scenes.h"
#include "game/openworld/free_drive_state.h"

using namespace VNLGameConstants;
using VNLFirebaseEventsManager::DisplayOWCityEvent;

namespace {

const char* ChapterPath(ChapterMode mode) {
    switch (mode) {
        case ChapterMode::CHALLENGES: return ChapterData::kChallengesPath;
        case ChapterMode::NIGHT: return ChapterData::kNightPath;
        case ChapterMode::FREE: return ChapterData::kFreeDrivePath;
        default: return ChapterData::kLessonsPath;
    }
}

// False before the first record is loaded, and also for periods such as `RandomDayDusk`, so the
// day, night and dusk questions can all be false at once.
bool IsPlayedAt(LevelDataDayNightEnum period) {
    return LevelDataManager::levelData && LevelDataManager::levelData->data->timePeriod == period;
}

/// Sends a player who may not enter free drive back to the hub.
bool AdmitToFreeDrive(bool isEntryPass) {
    // The pass overrides the lock. On false the hub is already loading, so a caller must return at
    // once and start nothing else.
    if (FreeDriveUnlocked || isEntryPass) return true;
    gameState = GameStates::CHAPTER_SELECT;
    scenes::Load(sceneNameChapterSelect);
    return false;
}

void OpenCityChoice(Action closed) {
    const auto choice = assets::Load<PopupTemplate>(LevelDataManager::kCityChoicePath);
    // Without the template or a popup manager nothing opens, and `closed` is dropped without being
    // run.
    if (!choice || !PopupManager::Instance) return;
    // The choice is an overlay: it never becomes the manager's current popup, so its handler goes on the popup shown.
    if (Popup* popup = PopupManager::Instance->AddPopup(choice)) popup->popupClosed.Add(std::move(closed));
}

}  // namespace

void LevelDataManager::OnCreate() {
    KeepFirstInstance(instance, *this);
}

bool LevelDataManager::isDay() {
    return IsPlayedAt(LevelDataDayNightEnum::Day);
}

bool LevelDataManager::isNight() {
    return IsPlayedAt(LevelDataDayNightEnum::Night);
}

bool LevelDataManager::isDusk() {
    return IsPlayedAt(LevelDataDayNightEnum::Dusk);
}

std::string LevelDataManager::MapName(MAPS map) {
    return FreeDriveCityName(map);
}

std::string LevelDataManager::LevelName(ChapterMode mode, int level) {
    // Seasons have no names of their own, so lesson names are used and a season shares them with
    // the lesson it replays.
    return ScoreManager::ProgressName(mode == ChapterMode::SEASONS ? ChapterMode::SCOLVAR : mode, level);
}

int LevelDataManager::LevelNumberOf(const std::string& levelName) {
    // "Level_1_12" gives 12. A last part that is no number, as in "free_drive", gives 0, which
    // `LoadChapterLevelData` turns down as out of range.
    return ParseInt(Split(levelName, '_').back()).value_or(0);
}

LevelDataManager::SceneList LevelDataManager::GetScenesToLoad() {
    return levelNo == kFreeDrive ? GetScnesToStartFreeDrive() : GetScenesToLoadForLevel(levelNo);
}

LevelDataManager::SceneList LevelDataManager::GetScenesToLoadForLevel(const std::string& levelName) {
    // The season has to be set again at each load, because the menus clear `curSeason` while
    // `chosenSeason` survives them.
    if (curMode == ChapterMode::SEASONS) curSeason = chosenSeason;
    // A named level is never a free drive record, so the free mode reads the lessons here. Seasons
    // reach the same asset through the default case of `ChapterPath`.
    LoadChapterLevelData(curMode == ChapterMode::FREE ? ChapterMode::SCOLVAR : curMode, LevelNumberOf(levelName));
    return {sceneNameRoadsigns, levelName};
}

LevelDataManager::SceneList LevelDataManager::GetScnesToStartFreeDrive() {
    CurFreeDriveMode = FreeDriveMode::DAY;
    if (curMode == ChapterMode::FREE) LoadChapterLevelData(ChapterMode::FREE, 1);
    switch (lastPlayedMap) {
        case MAPS::LA: return {sceneNameRoadsigns, "OpenWorld_Markers_LA", "MiniMapScene"};
        case MAPS::WASHINGTON: return {sceneNameWashington, "OpenWorld_Markers_Washington", "MiniMapScene_Washington"};
        // Without a city there are no scenes to load, so the city must be chosen before this is
        // called.
        default: return {};
    }
}

void LevelDataManager::SetChapterData() {
    chapterData = assets::Load<ChapterData>(ChapterPath(curMode));
}

void LevelDataManager::LoadChapterLevelData(ChapterMode mode, int level) {
    chapterData = assets::Load<ChapterData>(ChapterPath(mode));
    // A level out of range still replaces `chapterData` but leaves the former `levelData` in
    // place. With 20 records, level 20 reads element 19 and level 21 returns here.
    if (!chapterData || level < 1 || level > std::ssize(chapterData->data)) return;
    levelData = std::make_shared<LevelData>();
    // This pointer shares ownership of the whole chapter while pointing at one element of it, so
    // the record outlives a change of `chapterData`. The chapter's vector must not be resized
    // while a record is in use, as that would move its elements.
    levelData->data = {chapterData, &chapterData->data[level - 1]};
}

std::string LevelDataManager::GetDayNightImageAccordingToPara(int level) {
    // A chapter already loaded is used as it is, whatever the mode, so call `SetChapterData` first
    // when `curMode` has changed.
    if (!chapterData) SetChapterData();
    level = std::max(level, 1);
    if (!chapterData || level > std::ssize(chapterData->data)) return dayImage;
    // Only a level fixed at night gets the night picture; dusk, random and cycling periods show
    // the day one.
    return chapterData->data[level - 1].timePeriod == LevelDataDayNightEnum::Night ? nightImage : dayImage;
}

void LevelDataManager::LoadNextLevel(int level) {
    LoadLevel(level);
    thisLevelNoForLoadingText = level;
}

void LevelDataManager::RestartLevel(int level) {
    LoadLevel(level);
    gameState = GameStates::GAME_PLAY;
}

void LevelDataManager::LoadLevel(int level) {
    // Every other chapter (free drive, seasons) loads its current level again.
    constexpr std::array kNamedByNumber{ChapterMode::SCOLVAR, ChapterMode::CHALLENGES, ChapterMode::NIGHT};
    // `levelNo` must be renamed before the scene list is built from it. In the other modes it
    // stays as it was and `level` has no effect.
    if (std::ranges::count(kNamedByNumber, curMode) > 0) levelNo = LevelName(curMode, level);
    LoadingMultipleScenes::LoadScenes(GetScenesToLoad());
}

void LevelDataManager::RestartFreeDrive() {
    VNLFirebaseEventsManager::GetStartLevelEvent();
    LoadingMultipleScenes::LoadScenes(GetScenesToLoad());
}

void LevelDataManager::StartFreeDrive(bool isEntryPass, bool withPromo) {
    LogInfo(Format("StartFreeDrive: entry pass {0}, promotion {1}, city {2}", isEntryPass, withPromo,
                   static_cast<int>(lastPlayedMap)));
    if (!AdmitToFreeDrive(isEntryPass)) return;
    // `GetScenesToLoad` compares `levelNo` with this name to pick the free drive scenes.
    lastPlayedLevel = levelNo = kFreeDrive;
    level_start::ReportFirstTap(kFreeDrive);
    // The pass goes along because the choice checks the lock again; without it a player who came
    // in by pass would be sent to the hub.
    if (lastPlayedMap == MAPS::NONE) return ShowFreeDriveMapOptions(isEntryPass);

    LoadChapterLevelData(ChapterMode::FREE, 1);
    // Only the presence of the key counts, not its value: once it is stored, the arrival text no
    // longer shows.
    if (lastPlayedMap == MAPS::WASHINGTON && !prefs::Has("ftue_Washington_loading")) {
        MapExtension::UI::MapLoadingPanel::ShowArrival(Tr("MapDownloads.Congratulations.Text"),
                                                       Tr("MapDownloads.AboutArriveWashington.Text"));
    }
    LastPlayedChapter = curMode = ChapterMode::FREE;
    gameState = GameStates::GAME_PLAY;
    LoadingMultipleScenes::LoadScenes(GetScenesToLoad());
}

void LevelDataManager::ShowFreeDriveMapOptions(bool isEntryPass) {
    if (!AdmitToFreeDrive(isEntryPass)) return;
    levelNo = kFreeDrive;
    OpenCityChoice({*this, [] { DisplayOWCityEvent("tap", "close"); }});
    DisplayOWCityEvent("shown", "");
}

void LevelDataManager::ShowFreeDriveMapOptionsonPromo() {
    levelNo = kFreeDrive;
    // Only these two promotions offer a choice of city, and only once Washington is cached. Every
    // other case goes straight to Los Angeles.
    const bool isInBothCities = cameFromPassengerPromoPopup || cameFromValetParkingPromoPopup;
    if (isInBothCities && AssetBundleDownloadManager::ISWASINGTON_Cached) {
        OpenCityChoice({*this, &LevelDataManager::PromoMapSelectionClosed});
        DisplayOWCityEvent("shown", "levelend_promo");
        return;
    }
    // Setting the city first keeps `StartFreeDrive` from asking for one, and passing true lets the
    // promotion in while free drive is locked.
    lastPlayedMap = MAPS::LA;
    StartFreeDrive(true);
}

void LevelDataManager::PromoMapSelectionClosed() {
    // Over the interim screen the mode goes back to the chapter played last, so that the level end
    // carries on with that chapter.
    if (scenes::IsLoaded(sceneNameInterimScreen)) curMode = LastPlayedChapter;
    DisplayOWCityEvent("tap", "close");
}

void LevelDataManager::LoadMap(const std::string& mapScene, const std::string& levelScene, SceneList additionalScenes) {
    Start(LoadMapThenScenes(mapScene, levelScene, std::move(additionalScenes)));
}

// The parameters are taken by value because the routine goes on after its caller has returned,
// when references to the caller's strings could dangle.
Routine LevelDataManager::LoadMapThenScenes(std::string mapScene, std::string levelScene, SceneList additionalScenes) {
    const std::shared_ptr<SceneOperation> loading = scenes::LoadAsync(mapScene);
    while (!loading->isDone) co_await RealSeconds(0.1f);
    // The additive scenes wait for the map to finish, since the map is loaded on its own and they
    // belong on top of it.
    if (!levelScene.empty()) scenes::Load(levelScene, scenes::Mode::Additive);
    LoadAdditiveScenes(additionalScenes);
}

void LevelDataManager::LoadAdditiveScenes(const SceneList& sceneNames) {
    for (const std::string& scene : sceneNames) scenes::Load(scene, scenes::Mode::Additive);
}

void LevelDataManager::UnlockLevels(ChapterMode mode, int count) {
    static constexpr std::pair<ChapterMode, const char*> kKeys[] = {
        {ChapterMode::SCOLVAR, "islevelunlocked_Level_1_"},
        {ChapterMode::CHALLENGES, "islevelunlocked_Mission_1_"},
        {ChapterMode::NIGHT, "islevelunlocked_Night_1_"}};
    const auto chapter = std::ranges::find(kKeys, mode, &std::pair<ChapterMode, const char*>::first);
    // A chapter missing from the table has no unlock keys, so nothing is written for it.
    if (chapter == std::end(kKeys)) return;
    if (mode == ChapterMode::NIGHT) NightUnlocked = true;
    if (mode == ChapterMode::CHALLENGES) ChallengesUnlocked = true;
    // Numbers run from 0, as the authoring tools count; level 1 is open in any case.
    for (int level = 0; level < std::min(count, ScoreManager::LevelCount(mode)); ++level) {
        // A count of 3 for the lessons sets "islevelunlocked_Level_1_0" to
        // "islevelunlocked_Level_1_2". A count of 0 sets none, though the night and challenge
        // chapters are still opened above.
        prefs::SetBool(chapter->second + std::to_string(level), true);
    }
    prefs::Save();
}
