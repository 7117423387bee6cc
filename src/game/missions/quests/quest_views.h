/*
 * Holds the pieces of the quest screen: the cycle's rows, a quest's tasks, the wait and the car
 * reward. Views share ownership of the quest data, so what they show stays alive while they hold
 * it. Labels and images are Refs which the code tests before use, so a view may be built without
 * some of them.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphics.h"
#include "game/missions/quests/quest_data.h"

namespace VNL::QuestSystem {

/// One row of the cycle's list.
class QuestInfoView : public Component {
public:
    // Null until SetInfo; StartTimer returns at once while it is.
    std::shared_ptr<Quest> quest;
    Ref<ui::Text> questTitle, idText, timerText;
    Ref<Object> finishLabel;
    Ref<Object> panelCGroup;

    void SetInfo(std::shared_ptr<Quest> shown, int serialNumber);
    void StartTimer();
    void SetViewActive();
    void SetViewDisable();
    void SetViewFinished();
    void DisableTimer();

private:
    void SetAlpha(float alpha);
    void QuestCompleted();
    void TimerFinished();
    Routine CountDown();
};

class QuestCycleView : public Component {
public:
    std::shared_ptr<QuestCycle> questCycle;
    // Row i shows quest i of the cycle; an empty Ref is skipped.
    std::vector<Ref<QuestInfoView>> infoviews;
    Ref<ui::Image> questCycleRewardImage;

    void PopulateListView(std::shared_ptr<QuestCycle> cycle, const std::string& rewardCarName);
};

class TaskView : public Component {
public:
    Ref<ui::Text> titleText, taskDetialsText, rewardText;
    Ref<ui::Image> taskImage, rewardImage;
    Ref<Object> claimBtn, goBtn;
    std::shared_ptr<QuestTask> questTask;

    void SetInfo(std::shared_ptr<QuestTask> task, const std::string& taskPicture, const std::string& rewardPicture);
    void GoPressed();
    void ClaimPressed();

private:
    void Refresh();
};

class QuestView : public Component {
public:
    std::shared_ptr<Quest> quest;
    Ref<ui::Text> questTitle;
    std::vector<Ref<TaskView>> taskViews;
    Ref<TaskView> comboTaskView;
    // Indexed by the number of the task type and of the reward type, so the order must follow
    // those enums.
    std::vector<std::string> taskSprites, rewardSprites;
    // Builds a view under the given object; an empty function leaves that view out.
    std::function<TaskView&(Object&)> _taskView, _comboTaskView;
    Ref<Object> taskListPanel;

    void PopulateTaskViews(std::shared_ptr<Quest> shown);
};

/// The wait between two quests.
class QCompleteView : public Component {
public:
    Ref<ui::Text> titleText, detailText, timerText;
    std::shared_ptr<Quest> quest;

    void ShowQuestComplete(std::shared_ptr<Quest> waited, int qNo);
    void Hide();

private:
    Routine CountDown();
};

class QCycleRewardView : public Component {
public:
    Ref<ui::Image> rewardImg;
    Ref<Object> claimBtn;
    std::shared_ptr<QuestCycle> qCycle;

    void ShowReward(std::shared_ptr<QuestCycle> cycle);
    void ClaimReward();
};

}  // namespace VNL::QuestSystem
