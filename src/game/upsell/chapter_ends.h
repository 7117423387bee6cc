#pragma once

#include "game/core/constants/enums.h"
#include "game/core/constants/scene_names.h"

/// The chapters whose last level leads to their own level select screen, not to a next level.
namespace upsell_chapters {

struct ChapterEnd {
    VNLGameConstants::ChapterMode mode;
    int lastLevel;
    const char* scene;
};

inline constexpr ChapterEnd kChapterEnds[] = {
    {VNLGameConstants::ChapterMode::SCOLVAR, 100, VNLGameConstants::sceneNameLevelSelectScolvar},
    {VNLGameConstants::ChapterMode::CHALLENGES, 150, VNLGameConstants::sceneNameLevelSelectMissions},
    {VNLGameConstants::ChapterMode::NIGHT, 100, VNLGameConstants::sceneNameLevelSelectNight},
};

/// The level select screen that follows `level` of the chapter of `mode`, or none.
inline const char* SceneAfterLastLevel(VNLGameConstants::ChapterMode mode, int level) {
    for (const ChapterEnd& end : kChapterEnds) {
        if (end.mode == mode && end.lastLevel == level) return end.scene;
    }
    return nullptr;
}

}  // namespace upsell_chapters
