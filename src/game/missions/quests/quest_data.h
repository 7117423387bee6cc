#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/signal.h"
#include "game/core/mission_event_tracker.h"

/// Timed cycles of free-drive quests: seven quests a cycle, each a few tasks and a combo task, then a car.
namespace VNL::QuestSystem {

NAMED_ENUM(QuestTaskType, valet_parking, speed_control, passenger, extreme_drive, combo)
NAMED_ENUM(RewardType, coins, bps, keys, car)

/// Claiming marks the reward claimed; nothing reaches the wallet.
struct QuestReward : Owner {
    RewardType rewardType = RewardType::coins;
    int rewardAmount = 0;
    bool isClaimed = false;
    Signal<> Claimed;

    void ClaimReward();
    Json ToJson() const;
    static QuestReward FromJson(const Json& json);
};

struct QCycleReward : QuestReward {
    std::string carName;

    Json ToJson() const;
    static QCycleReward FromJson(const Json& json);
};

struct QuestTask : Owner {
    QuestTaskType type = QuestTaskType::valet_parking;
    int goal = 0;  ///< Runs still to do.
    bool isCompleted = false;
    QuestReward reward;
    Signal<> OnComplete;
    Signal<QuestTask*> OnStart;

    void StartTask() { OnStart.Raise(this); }
    /// One run done: at a goal of 0 or less the task is finished.
    void CheckTask();
    void FinishTask();
    Json ToJson() const;
    static QuestTask FromJson(const Json& json);
};

class Quest : public Owner {
public:
    std::string qid = "name";
    int64_t timeDuration = 0;  ///< Minutes to wait before the quest starts.
    std::vector<std::shared_ptr<QuestTask>> tasks;
    std::shared_ptr<QuestTask> comboTask = std::make_shared<QuestTask>();

    Signal<> timerFinished;
    Signal<> taskFinished;
    Signal<> rewardClaimed;
    Signal<> questCompletedEvent;
    Signal<QuestTask*> taskBegin;

    bool IsAllTasksCompleted() const;
    bool IsAllRewardsClaimed() const;
    bool IsComboClaimed() const { return comboTask->reward.isClaimed; }
    bool IsCompleted() const { return IsAllRewardsClaimed() && IsComboClaimed(); }
    std::string GetTimerKey() const { return qid + "_GetTimerStart"; }
    /// Epoch milliseconds of the stored start of the wait; the current server time when none is stored.
    int64_t GetTimerStart() const;
    void SetTimerStart() const;
    void StartQuest();
    void TimerCompleted() { timerFinished.Raise(); }

    Json ToJson() const;
    static std::shared_ptr<Quest> FromJson(const Json& json);
    std::shared_ptr<Quest> Copy() const { return FromJson(ToJson()); }

private:
    void TaskCompleted();
    void RewardClaimed();
};

class QuestCycle : public Owner {
public:
    static constexpr char currentQuestIndexKey[] = "_currentQuestIndex";

    std::vector<std::shared_ptr<Quest>> questList;
    std::shared_ptr<Quest> activeQuest;  ///< A copy after parsing, until the list view points it at its entry.
    QCycleReward qCycleReward;
    Signal<> qCycleRewardClaimed;

    /// The position of the active quest, kept per cycle number.
    static int currentQuestIndex();
    static void currentQuestIndex(int position);
    bool IsQuestsCompleted() const;

    Json ToJson() const;
    static std::shared_ptr<QuestCycle> FromJson(const Json& json);
};

/// The authored quest document.
struct QuestData {
    std::vector<std::shared_ptr<Quest>> _quests;
    static std::optional<QuestData> Parse(const std::string& text);
};

/// Remaining wait of a quest as "hh:mm:ss", whole days left out; a wait that is over shows negative parts.
std::string RemainingTime(const Quest& quest);
int64_t RemainingMilliseconds(const Quest& quest);

}  // namespace VNL::QuestSystem
