#pragma once

#include "engine/scene/component.h"
#include "game/missions/quests/quest_data.h"

namespace VNL::QuestSystem {

class QCompleteView;
class QCycleRewardView;
class QuestCycleView;
class QuestView;
class TaskManager;

/// The car of each cycle, by cycle number.
class QuestCycleRewardHandler : public Component {
public:
    std::vector<std::string> carList;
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

/// Builds the quest screen under `root`, hidden.
void BuildQuestSystem(Object& root);

}  // namespace VNL::QuestSystem
