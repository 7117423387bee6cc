/*
 * Wires the chapters into the rest of the game: it joins their links, registers a builder for each
 * of their scenes and puts their back-key handlers into the chain. RegisterChapters only records
 * functions that run later, when a scene is loaded or a key pressed. AddChaptersServices creates
 * the catalogue and the data loader that such functions rely on.
 */
#include "game/chapters/register.h"
#include "game/chapters/links/analytics_link.h"
#include "game/chapters/links/content_link.h"

#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "engine/storage/prefs.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/catalogue/load_dynamic_data.h"
#include "game/chapters/hub/chapter_select.h"
#include "game/chapters/hub/hub_layout.h"
#include "game/chapters/level_select/level_select.h"
#include "game/chapters/links/ads_link.h"
#include "game/chapters/links/cars_link.h"
#include "game/chapters/links/device_link.h"
#include "game/chapters/links/promotion_link.h"
#include "game/chapters/links/vehicle_link.h"
#include "game/core/back_key.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"

using namespace VNLGameConstants;

namespace {

void RegisterGrid(const char* scene, ChapterMode chapter, SeasonsMode season = SeasonsMode::OTHER) {
    // The chapter and season are captured by value, because the builder runs long after this call
    // has returned.
    scenes::Register(scene, [=](Object& root) { BuildLevelGrid(root, chapter, season); });
}

/// Screens that only tell lessons from challenges send a night or seasons player here too; they get their own grid.
void BuildLessonGrid(Object& root) {
    // The season comes from the catalogue, as the lesson scene's name does not say which one was
    // chosen.
    if (curMode == ChapterMode::SEASONS) return BuildLevelGrid(root, curMode, LevelDataManager::chosenSeason);
    BuildLevelGrid(root, curMode == ChapterMode::NIGHT ? curMode : ChapterMode::SCOLVAR);
}

void GoTo(GameStates state, std::string_view scene) {
    // The state is set before the load, so the new scene already finds it in place.
    gameState = state;
    scenes::Load(scene);
}

/// The hub's popups close first; then the press returns to the intro.
bool LeaveHub() {
    // False means that the press was not for this screen; true means that it was used up.
    if (scenes::Active() != sceneNameChapterSelect) return false;
    if (ChapterSelect::_inst && ChapterSelect::_inst->CloseOpenPopups()) return true;
    GoTo(GameStates::INTRO, sceneNameIntro);
    return true;
}

/// Back to the hub, except on the lessons before the first was ever won.
bool LeaveLevelSelect() {
    const std::string scene = scenes::Active();
    // The prefix takes in every scene whose name begins with that of the lesson grid, so one
    // handler serves several grids.
    if (!scene.starts_with(sceneNameLevelSelectScolvar)) return false;
    LevelSelect* screen = FindComponent<LevelSelect>();
    if (screen && screen->CloseOpenPopups()) return true;
    // The press is used up without any effect here, which keeps a new player on the lessons until
    // the first one has a result.
    if (scene == sceneNameLevelSelectScolvar && !prefs::Has(KEY_FTUE_INTRO_OVER_LEVEL_1)) return true;
    // The fog and snow grids leave through the screen's own way back instead of going straight to
    // the hub.
    if (screen && (scene == sceneNameLevelSelectFog || scene == sceneNameLevelSelectSnow)) {
        screen->BackFromSeasons();
        return true;
    }
    GoTo(GameStates::CHAPTER_SELECT, sceneNameChapterSelect);
    return true;
}

}  // namespace

void RegisterChapters() {
    JoinChaptersToCars();
    JoinChaptersToAnalytics();
    JoinChaptersToContent();
    BackKeyChain::Join(BackKeyChain::Row::ChapterSelect, LeaveHub);
    BackKeyChain::Join(BackKeyChain::Row::LevelSelect, LeaveLevelSelect);
    JoinChaptersToDevice();
    JoinChaptersToVehicle();
    JoinChaptersToPromotion();
    scenes::Register(sceneNameChapterSelect, BuildHubScreen);
    // Lessons need a builder of their own, because this scene picks its grid from the current mode
    // when it is built; the grids below are fixed to one chapter.
    scenes::Register(sceneNameLevelSelectScolvar, BuildLessonGrid);
    RegisterGrid(sceneNameLevelSelectMissions, ChapterMode::CHALLENGES);
    RegisterGrid(sceneNameLevelSelectNight, ChapterMode::NIGHT);
    scenes::Register(sceneNameLevelSelectSeasons, BuildSeasonChoice);
    RegisterGrid(sceneNameLevelSelectFog, ChapterMode::SEASONS, SeasonsMode::FOG);
    RegisterGrid(sceneNameLevelSelectSnow, ChapterMode::SEASONS, SeasonsMode::SNOW);

    for (Roadsigns sign : EnumValues<Roadsigns>()) {
        // Each sign gets an asset under its own path, made in code from the sign and that same
        // path. A sign added to the enum is registered here without further work.
        assets::Register<RoadSignData>(RoadSignData::PathOf(sign), [sign] {
            return RoadSignData{sign, RoadSignData::PathOf(sign)};
        });
    }
    JoinChaptersToAds();
}

void AddChaptersServices(Object& root) {
    // The pictures are set on the component right after it is added.
    auto& catalogue = root.AddChild("LevelDataManager").Add<LevelDataManager>();
    catalogue.dayImage = "art/tiles/level_day";
    catalogue.nightImage = "art/tiles/level_night";
    root.AddChild("LoadDynamicData").Add<LoadDynamicData>();
}
