#pragma once

#include "engine/scene/component.h"
#include "game/chapters/catalogue/level_data.h"
#include "game/content/maps/city_map.h"
#include "game/core/constants/enums.h"

/// The level catalogue and the flow from one level to the next. It lasts for the run.
class LevelDataManager : public Component {
public:
    using MAPS = FreeDriveCity;
    using SceneList = std::vector<std::string>;

    static constexpr char kFreeDrive[] = "free_drive";  ///< The level name of free drive.

    static constexpr const char* kCityChoicePath = kCityChoicePopupPath;

    static inline Ref<LevelDataManager> instance;
    /// The grid through which the seasons were entered. It outlasts the menus, which clear `curSeason`.
    static inline SeasonsMode chosenSeason = SeasonsMode::FOG;
    static inline MAPS& lastPlayedMap = VNLGameConstants::lastPlayedCity;  ///< The city of this run's last free drive.
    static inline std::shared_ptr<ChapterData> chapterData;
    /// Null until the first start of the run. It keeps the last level's record while the player is in the menus.
    static inline std::shared_ptr<LevelData> levelData;

    std::string dayImage;
    std::string nightImage;

    void OnCreate() override;

    static bool isDay();
    static bool isNight();
    static bool isDusk();

    /// "NONE", "LA" or "WASHINGTON", as reports name the cities.
    static std::string MapName(MAPS map);
    /// The name of a level and of its scene. The seasons replay the lessons, so theirs are the lessons' names.
    static std::string LevelName(ChapterMode mode, int level);
    /// The number after the last underscore; 0 when there is none.
    static int LevelNumberOf(const std::string& levelName);

    /// The scenes of the level named by `VNLGameConstants::levelNo`. Its record becomes the current one.
    SceneList GetScenesToLoad();
    SceneList GetScenesToLoadForLevel(const std::string& levelName);
    SceneList GetScnesToStartFreeDrive();
    /// Loads the chapter of the current mode.
    void SetChapterData();
    void LoadChapterLevelData(ChapterMode mode, int level);
    /// The day or night picture of a level's button.
    std::string GetDayNightImageAccordingToPara(int level);

    /// Both load that level of the current chapter.
    void LoadNextLevel(int level);
    void RestartLevel(int level);

    void RestartFreeDrive();
    /// The first start of a run asks for the city instead. While free drive is locked, it returns to the hub.
    void StartFreeDrive(bool isEntryPass = false, bool withPromo = false);
    void ShowFreeDriveMapOptions(bool isEntryPass = false);
    void ShowFreeDriveMapOptionsonPromo();
    void PromoMapSelectionClosed();

    /// Loads the map on its own, then the level, if named, and the other scenes over it.
    void LoadMap(const std::string& mapScene, const std::string& levelScene, SceneList additionalScenes);
    void LoadAdditiveScenes(const SceneList& sceneNames);
    /// Unlocks a chapter and its levels below `count`.
    void UnlockLevels(ChapterMode mode, int count);

private:
    void LoadLevel(int level);
    /// Looks every tenth of a second whether the map has loaded.
    Routine LoadMapThenScenes(std::string mapScene, std::string levelScene, SceneList additionalScenes);
};
