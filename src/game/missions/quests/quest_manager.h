#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphics.h"
#include "game/missions/quests/quest_data.h"

namespace VNL::QuestSystem {

class QuestManager;

/// One row of the cycle's list.
class QuestInfoView : public Component {
public:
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
    std::vector<std::string> taskSprites, rewardSprites;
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

/// The car of each cycle, by cycle number.
class QuestCycleRewardHandler : public Component {
public:
    std::vector<std::string> carList;
};

class TaskManager : public Component {
public:
    Ref<QuestManager> questManager;

    void StartTheTask(QuestTask* task);
    static void OpenFreeDrive();
    static void EvaluateTasks();
};

/// Runs the quest cycles from the quest document. Nothing in the game opens it; `ShowQuestCanvas` does.
class QuestManager : public Component {
public:
    static inline Ref<QuestManager> Instance;
    static constexpr int questCount = 7;

    Ref<Object> questSystemObject;
    std::string questDataTxtAsset;  ///< The document's text.
    Ref<QuestView> questView;
    Ref<QuestCycleView> questCycleView;
    Ref<QCycleRewardView> carRewardPopup;
    Ref<QCompleteView> qCompleteView;
    Ref<QuestCycleRewardHandler> questCycleRewardHanlder;
    Ref<TaskManager> taskManager;
    Ref<Object> questCanvas;

    std::optional<QuestData> questDataRef;
    std::vector<std::shared_ptr<Quest>> questList;
    std::shared_ptr<QuestCycle> qCycle;

    void OnCreate() override;

    void ShowQuestCanvas();
    void CloseQuestCanvas();
    void InitQuestSystem(bool immediateStart = true);
    void CreateCycle(bool immediateStart);
    void InitQuestCycle();
    void StartQuestCycle();
    void ShowQCycleRewardPopup();
    void CreatNextCycle();
    void SaveQuestCycle() const;
    QuestCycle* ActiveQCycle() const { return qCycle.get(); }

    static std::shared_ptr<QuestCycle> GetSavedQuest();
    static int questCycleIndex();
    static void questCycleIndex(int number);
    static std::vector<int> GetNonRepitetiveRandomNumbers(int min, int max);
    static std::string getImage(const std::string& carName);
    /// Logs the tasks of the stored cycle's active quest; an unreadable stored cycle is refused instead.
    static void CheckTheTasks();

private:
    void ActiveQuestFinished();
    /// Puts the running cycle, or a fresh one, in place of an unreadable stored one.
    static void RefuseStoredCycle();
};

/// The hub's quest button: it hides itself as it is made.
class QuestButton : public Component {
public:
    Ref<Object> questBtn;

    void OnCreate() override { Self().SetActive(false); }
    void OnStart() override;
};

/// Builds the quest screen under `root`, hidden.
void BuildQuestSystem(Object& root);

}  // namespace VNL::QuestSystem
