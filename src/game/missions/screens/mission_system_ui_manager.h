#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/missions/screens/mission_views.h"

namespace MissionSystem {

struct MissionSystemUIEventData {
    NESTED_NAMED_ENUM(PopupType, None, MissionIntroduction, MissionList, MissionComplete, MissionNotStarted, Max)
    NESTED_NAMED_ENUM(PopupStatus, None, Open, Close, Max)
    PopupType popupType = PopupType::None;
    PopupStatus popupStatus = PopupStatus::None;

    void SetValue(PopupType type, PopupStatus status) {
        popupType = type;
        popupStatus = status;
    }
};

/// What every mission popup shares: it reports its opening and closing, and goes away when it hides.
class MissionPopupBase : public Component {
public:
    MissionSystemUIEventData::PopupType popupType = MissionSystemUIEventData::PopupType::None;
    std::string source;  ///< Where it was opened from, for analytics.

    void ShowPopup();
    void HidePopup();
    void BackButtonPressed() { HidePopup(); }
    bool isShowing() const { return Self().IsActive(); }

protected:
    virtual void PopupOpenFirebaseEventTrigger() {}
    virtual void PopupCloseFirebaseEventTrigger() {}

private:
    /// A screen that opens in the same frame as the popup shows the banner again as it starts: hide it once more.
    Routine HideBannerAfterScreenStart();

    bool hidden = false;
};

class MissionIntroductionUIPopup : public MissionPopupBase {
public:
    Ref<MissionSetUIHandler> missionSetRewardUIHandler;
    std::vector<Ref<ObjectiveUIHandler>> objectiveUIHandlers;
    MissionSet* missionSet = nullptr;
    Ref<ui::Text> missionNumberText;

    void Init(MissionSet* set);
    void NextButtonPressed();

protected:
    void PopupOpenFirebaseEventTrigger() override;
};

/// Where the list's scrollbar rests with `entry` in the middle: 0 while the entry's centre is within half a
/// viewport of the content's left edge, 1 within half a viewport of its right edge, linear between.
float ScrollFraction(ui::ScrollView& view, const Object& entry);

class MissionListPanelPopup : public MissionPopupBase {
public:
    NESTED_NAMED_ENUM(MissionListUIState, None, Changing, NotStarted, MissionSetSelected,
                      MissionSetCompleteAndNotClaimed, Claimed, Max)

    std::vector<Ref<MissionSetUIHandlerList>> missionSetUIHandlers;
    std::vector<Ref<ObjectiveUIHandler>> objectiveUIHandlers;
    Ref<Object> objectivesUIParent, objectiveNotClaimUIParent, objectiveClaimedUIParent, objectiveNotStartedUIParent;
    Ref<Object> objectiveParentPopup, objectiveParentPopupArrowGO;
    Ref<ui::ScrollView> scrollRect;
    std::vector<MissionSet*> missionSets;
    int missionSetCurrentID = 0;
    MissionListUIState missionListUIState = MissionListUIState::None;

    void Init(std::vector<MissionSet*> sets, const std::string& from);
    void MissionSetFocusChange(int target);
    void MissionSetFocusChangeButtonPressed(int position);
    void ClaimButtonPressed();
    void ChangeMissionListUIState(MissionListUIState state);

protected:
    void PopupOpenFirebaseEventTrigger() override { Report("shown"); }
    void PopupCloseFirebaseEventTrigger() override { Report("close"); }

private:
    void StartScroll(float target);
    Routine ScrollToTarget(float target);
    void Report(const std::string& action);
};

class MissionCompletePanelPopup : public MissionPopupBase {
public:
    Ref<MissionSetUIHandler> missionSetUIHandler;
    Ref<Object> carRewardButtonParent, itemRewardButtonParent;
    Ref<ui::Text> descriptionText, itemRewardButtonClaimText, itemRewardButtonCollectText;
    MissionSet* missionSet = nullptr;

    void Init(MissionSet* set, const std::string& from);
    void CollectNowButtonPressed();
    void ClaimNowDoubleItButtonPressed();
    void CarCollectNowButtonPressed();
    void CarDriveNowButtonPressed();

protected:
    void PopupOpenFirebaseEventTrigger() override;

private:
    void Claim(MissionSetClaimData::ClaimRewardType type);
    void ReportRewards(const std::string& action);
    void VideoWatched();
    void VideoNotShown(const std::string& why);
    void VideoClosed();
    Routine HideAfterSomeTime();
};

class MissionNotStartedPanelPopup : public MissionPopupBase {
public:
    Ref<ui::Text> descriptionText;

    void Init(const std::string& from);
    void closeButtonPressed();
    void ContinuePlayingButtonPressed();

protected:
    void PopupOpenFirebaseEventTrigger() override { Report("shown"); }

private:
    void Report(const std::string& action);
};

/// Makes the mission popups from their templates, one of each kind at a time, above every screen, and tells who
/// cares when one opens or closes. It lasts for the run.
class MissionSystemUIManager : public Component {
public:
    using PopupEvent = Signal<MissionSystemUIEventData>;
    using MissionPopupEvent = PopupEvent::Listener;
    static inline Ref<MissionSystemUIManager> instance;
    static inline PopupEvent OnMissionPopupEvent;

    /// The templates: each builds its popup under the object it is given.
    std::function<MissionIntroductionUIPopup&(Object&)> missionIntroductionUIPopup;
    std::function<MissionListPanelPopup&(Object&)> missionListPanelPopup;
    std::function<MissionCompletePanelPopup&(Object&)> missionCompletePanelPopup;
    std::function<MissionNotStartedPanelPopup&(Object&)> missionNotStartedPanelPopup;
    Ref<Object> popupParent;

    Ref<MissionIntroductionUIPopup> missionIntroductionUIPopupRef;
    Ref<MissionListPanelPopup> missionListPanelPopupRef;
    Ref<MissionCompletePanelPopup> missionCompletePanelPopupRef;
    Ref<MissionNotStartedPanelPopup> missionNotStartedPanelPopupRef;

    void OnCreate() override;

    void ShowMissionIntroductionPopup(MissionSet& set);
    void ShowMissionListPopup(const std::string& source);
    void ShowMissionCompletedPopup(MissionSet& set, const std::string& source);
    void ShowMissionNotStartedPopup(const std::string& source);
    bool IsAnyPopupOpen() const;
    void CloseAllPopup();
    static void TriggerMissionPopupEvent(MissionSystemUIEventData::PopupType type,
                                         MissionSystemUIEventData::PopupStatus status);
    static void PopupOpen(MissionSystemUIEventData::PopupType type) {
        TriggerMissionPopupEvent(type, MissionSystemUIEventData::PopupStatus::Open);
    }
    static void PopupClosed(MissionSystemUIEventData::PopupType type) {
        TriggerMissionPopupEvent(type, MissionSystemUIEventData::PopupStatus::Close);
    }
    /// Selects the won car and drives it: the next level, or free drive again.
    static void CarDriveNowNextLevel(const std::string& car);
};

/// Builds the manager with its four popup templates.
void BuildMissionSystemUIManager(Object& root);

}  // namespace MissionSystem

using MissionSystem::MissionSystemUIManager;
