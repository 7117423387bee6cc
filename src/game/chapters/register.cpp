#include "game/chapters/register.h"

#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/chapters/catalogue/load_dynamic_data.h"
#include "game/chapters/hub/hub_layout.h"
#include "game/chapters/level_select/level_select.h"
#include "game/core/constants/run_state.h"
#include "game/core/constants/scene_names.h"

using namespace VNLGameConstants;

namespace {

void RegisterGrid(const char* scene, ChapterMode chapter, SeasonsMode season = SeasonsMode::OTHER) {
    scenes::Register(scene, [=](Object& root) { BuildLevelGrid(root, chapter, season); });
}

/// Screens that only tell lessons from challenges send a night or seasons player here too; they get their own grid.
void BuildLessonGrid(Object& root) {
    if (curMode == ChapterMode::SEASONS) return BuildLevelGrid(root, curMode, LevelDataManager::chosenSeason);
    BuildLevelGrid(root, curMode == ChapterMode::NIGHT ? curMode : ChapterMode::SCOLVAR);
}

}  // namespace

void RegisterChapters() {
    scenes::Register(sceneNameChapterSelect, BuildHubScreen);
    scenes::Register(sceneNameLevelSelectScolvar, BuildLessonGrid);
    RegisterGrid(sceneNameLevelSelectMissions, ChapterMode::CHALLENGES);
    RegisterGrid(sceneNameLevelSelectNight, ChapterMode::NIGHT);
    scenes::Register(sceneNameLevelSelectSeasons, BuildSeasonChoice);
    RegisterGrid(sceneNameLevelSelectFog, ChapterMode::SEASONS, SeasonsMode::FOG);
    RegisterGrid(sceneNameLevelSelectSnow, ChapterMode::SEASONS, SeasonsMode::SNOW);

    for (Roadsigns sign : EnumValues<Roadsigns>()) {
        assets::Register<RoadSignData>(RoadSignData::PathOf(sign), [sign] {
            return RoadSignData{sign, RoadSignData::PathOf(sign)};
        });
    }
}

void AddChaptersServices(Object& root) {
    auto& catalogue = root.AddChild("LevelDataManager").Add<LevelDataManager>();
    catalogue.dayImage = "art/tiles/level_day";
    catalogue.nightImage = "art/tiles/level_night";
    root.AddChild("LoadDynamicData").Add<LoadDynamicData>();
}
