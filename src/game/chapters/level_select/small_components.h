#pragma once

#include "engine/scene/component.h"

/// Hides the children of its object and reveals them one after another. Children named "Image" stay.
class AnimatedLevels : public Component {
public:
    void OnEnable() override { Start(Reveal()); }

private:
    Routine Reveal();
};

/// Shows the sign of the lesson being started on the image of its object.
class LevelIntroSignImage : public Component {
public:
    void OnEnable() override { SetImageFromData(); }
    void SetImageFromData();
};

/// Announces the new challenges until the player has seen their grid.
class NewLevelAddedBannerOneTime : public Component {
public:
    void OnStart() override;
};

/// Hides its object until the first lesson has a result.
class FTUEButtonDisable : public Component {
public:
    void OnCreate() override;
};
