#pragma once

#include "engine/storage/stored.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

/// The panel that stands over a level before the drive, and decides when the level starts: at a tap in a lesson, by
/// itself in a challenge or at night, at once in free drive.
class InGameHUD : public Component {
public:
    static constexpr Stored<bool> tutorialCompleted{"tutorialCompleted", false};

    std::vector<Ref<Object>> allPages;
    Ref<ui::Button> driveButton;
    Ref<ui::Text> introLevelNumberText;
    Ref<Object> selectControlPanel;  ///< Only in a city.
    /// A page line in two lengths: the short one for a phone, the full one for a tablet's roomier screen.
    Ref<Object> freeDriveTextiphone, freeDriveTextipad;
    /// The portrait of the instructor who takes part in the level.
    Ref<ui::Image> instructorFace;

    void NextPage();
    /// Leaves the level before it starts: to the lessons' list once the first lesson has a result, else to the hub.
    void Back();
    void ShowTutorial() { ShowPage(0); }
    void ShowInitialControlSelection();
    /// 1 puts the wheel on the right, 2 on the left.
    void SelectControl(int layout);
    void ContinuePressedSelectControlScreen();

    void OnStart() override;
    /// The lesson's briefing shows, whose way back the back key takes.
    bool IsBriefing() const;
    void Update() override;

private:
    Routine Open();
    /// None for an index that no page has.
    void ShowPage(int index);
    void StartGame();
    void StartGameMission();
    void StartLevel();

    int pageCounter = 0;
};

/// Marks where an intro page would show the experience a level earns; experience is not counted yet.
class CalculateXP : public Component {};
/// Marks where an intro page would show the driver's skill level; skill levels are not counted yet.
class ShowXPSkilllevel : public Component {};
