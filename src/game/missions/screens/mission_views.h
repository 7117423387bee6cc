#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "game/missions/core/mission_data.h"

namespace MissionSystem {

/// One objective: its description, its count toward the target and, once done, the done mark.
class ObjectiveUIHandler : public Component {
public:
    Ref<ui::Text> objectiveDescription;
    Ref<ui::Text> objectiveCount;         ///< Optional.
    Ref<Object> objectiveCountBadge;      ///< What the count sits on, hidden with it; optional.
    Ref<Object> objectiveCompletedImage;  ///< Optional.
    Objective* objective = nullptr;       ///< Data assets live for the run.

    void Init(Objective* shown);
};

/// A set's reward with its number and status, in the introduction and set-complete popups.
class MissionSetUIHandler : public Component {
public:
    Ref<ui::Image> rewardImage;
    Ref<ui::Text> missionSetTextNumber;
    Ref<ui::Text> missionStatusText;
    const MissionRewardData* missionRewardData = nullptr;
    int missionSetNumber = 0;

    void Init(const MissionRewardData* reward, int setPosition, MissionSet::MissionSetStatus status);
};

/// A set's entry in the list: the selected look marks the active set, the badge its status.
class MissionSetUIHandlerList : public Component {
public:
    Ref<Object> nonSelectedObject, selectedObject;
    Ref<ui::Image> nonSelectedRewardImage, selectedRewardImage;
    Ref<ui::Text> nonSelectedMissionSetTextNumber, selectedMissionSetTextNumber;
    Ref<ui::Text> nonSelectedMissionStatusText, selectedMissionStatusText;
    Ref<ui::Image> missionSetStatusImage;
    std::string lockedMissionSetStatusImage, currentMissionSetStatusImage, claimMissionSetStatusImage;
    Ref<ui::Image> progressBarImage;
    Ref<Object> popupRectTransform, popupArrowRectTransform;
    Ref<Object> nonSelectedCarPositionRectTransform;  ///< Where a car's picture sits in the non-selected look.
    const MissionRewardData* missionRewardData = nullptr;
    int missionSetNumber = 0;

    void Init(const MissionRewardData* reward, int setPosition, MissionSet::MissionSetStatus status, float progress);
    Object* GetPopupTransform() const { return popupRectTransform.Get(); }
    Object* GetPopupArrowTransform() const { return popupArrowRectTransform.Get(); }
};

/// Puts words on a label, when there is one, with the line spacing that Arabic needs.
void SetText(const Ref<ui::Text>& label, const std::string& words);

/// The picture of a reward: its own, else its currency's icon or its car.
std::string RewardPicture(const MissionRewardData& reward);

}  // namespace MissionSystem
