#pragma once

#include <string_view>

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

/// How a level button's name carries its number: letters and underscores, then the digits. "Level_7" is level 7, and
/// "Level_1_7" would be level 1.
struct LevelShortUtility {
    static constexpr char kNamePattern[] = "(?<Alpha>[a-zA-Z_]*)(?<Numeric>[0-9]*)";

    /// The digits after the leading letters and underscores; 0 when there are none.
    static int LevelNumberOf(std::string_view buttonName);
};

/// Marks the lesson chapter's objects in a scene. It has nothing to do of its own.
class ScolvarSelect : public Component {};

/// An authoring aid: fills the pictures of the lesson signs' asset from its plain list of pictures.
class LevelIntroDataTemp : public Component {
public:
    void OnStart() override;
};
