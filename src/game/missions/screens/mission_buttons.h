#pragma once

#include "engine/animation/animator.h"

#include "engine/scene/component.h"
#include "game/analytics/screen_triggers.h"
#include "game/missions/screens/mission_system_ui_manager.h"

namespace MissionSystem {

/// Opens the mission list, and tells the player of new progress: a blip while the active set's counts differ from
/// those last seen, and where it has a notice bar, each objective that moved, one after the other.
class MissionButton : public Component {
public:
    static constexpr const char* isOnAnimBool = "isOn";
    static constexpr const char* changeAnimTrigger = "changeTrigger";
    static constexpr const char* closeNowAnimTrigger = "closeNowTrigger";

    VNLGameConstants::SourceForScreenButtonTap source = VNLGameConstants::SourceForScreenButtonTap::level_select_screen;
    Ref<Object> notificationToShowGO;  ///< The blip; optional.
    bool showNotificationBar = false;
    Ref<Animator> anim;  ///< Drives the notice bar: bool "isOn", triggers "changeTrigger" and "closeNowTrigger".
    Ref<ObjectiveUIHandler> objectiveUIHandler;
    bool isNotificationAnimationCanProgress = false;
    bool isInterstitialOrVideoAdOpen = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    virtual void MissionButtonPressed();
    void CheckIfNotificationNeedToShow();
    void ChangeTheBlip();
    void ShowNotificationBarNow();
    void ChangeNotificationBar();
    void CloseNotificationBar();
    void CloseNowNotificationBar();

protected:
    bool BarOn() const { return showNotificationBar && anim; }
    void ShowProgress();
    void AfterPress();

private:
    void MissionProgressUpdateEvent(MissionCompleteData data);
    void MissionPopupBaseChange(MissionSystemUIEventData data);
    void InterstitialOrRewardedVideoOpen();
    void InterstitialOrRewardedVideoClose();
    Routine ShowNotificationAnimation(std::vector<const Mission*> changed);
};

/// On the hub: before the first set has started it shows the notice that missions open later.
class MissionButtonChapterSelect : public MissionButton {
public:
    void OnStart() override;
    void MissionButtonPressed() override;
};

/// In the garage: only opens the list.
class MissionButtonGarage : public Component {
public:
    VNLGameConstants::SourceForScreenButtonTap source = VNLGameConstants::SourceForScreenButtonTap::garage_screen;
    void MissionButtonPressed();
};

/// Lets the screens below place mission buttons.
void JoinMissionButtons();

}  // namespace MissionSystem
