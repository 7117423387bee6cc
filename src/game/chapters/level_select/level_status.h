#pragma once

#include <array>

#include "engine/ui/node.h"
#include "game/core/constants/enums.h"

/// One button of a level grid. Its level is the number in its object's name, as in "Level_7".
class LevelStatus : public Component {
public:
    std::array<Ref<ui::Image>, 3> star;
    Ref<Object> LockImg;  ///< The child "lock", found at start.
    std::string StarON, StarOff;
    std::vector<Ref<ui::Image>> ImagesNeedToDim;
    Ref<ui::Text> LevelNumberText, LevelNumberTextSmall;
    Ref<ui::Image> levelTimeImage;
    Color dimTextColor = kWhite.WithAlpha(0.5f);

    int CurrentLevelNumber = 0;
    int stars = 0;

    void OnStart() override;
    std::string GetLevelName() const;

private:
    void ShowUnlocked();
    void ShowLocked();
    void StopInviting();
    void Tapped();
};

/// Opens a grid scrolled to the last unlocked level.
class LevelSelectContainerPosition : public Component {
public:
    Ref<ui::ScrollView> levelSelectContainerRectTransform;
    int CurrentLevelNumber = 1;
    int rows = 2;  ///< Levels in each column of the grid.

    /// How far a grid of two rows moves on for each level, in canvas units.
    static float StepOf(ChapterMode mode);

    void OnStart() override;
};
