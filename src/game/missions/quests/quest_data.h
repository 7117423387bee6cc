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

/// A reward of a task, a combo or a cycle: its amount, and whether it was claimed.
class IQuestReward {
public:
    virtual ~IQuestReward() = default;
    virtual int RewardAmount() const = 0;
    virtual void ClaimReward() = 0;
    virtual bool IsClaimed() const = 0;
    virtual void IsClaimed(bool claimed) = 0;
    virtual Signal<>& ClaimedEvent() = 0;  ///< `Claimed`.
};

/// Claiming marks the reward claimed; nothing reaches the wallet.
struct QuestReward : Owner, IQuestReward {
    RewardType rewardType = RewardType::coins;
    int rewardAmount = 0;
    bool isClaimed = false;
    Signal<> Claimed;

    int RewardAmount() const override { return rewardAmount; }
    void ClaimReward() override;
    bool IsClaimed() const override { return isClaimed; }
    void IsClaimed(bool claimed) override { isClaimed = claimed; }
    Signal<>& ClaimedEvent() override { return Claimed; }
    Json ToJson() const;
    static QuestReward FromJson(const Json& json);
};

struct QCycleReward : QuestReward {
    std::string carName;

    Json ToJson() const;
    static QCycleReward FromJson(const Json& json);
};

/// One task of a quest: runs still to do toward its goal, its reward and its steps.
class IQuestTask {
public:
    virtual ~IQuestTask() = default;
    virtual int Goal() const = 0;
    virtual void Goal(int runs) = 0;
    virtual bool IsCompleted() const = 0;
    virtual IQuestReward& Reward() = 0;
    virtual void StartTask() = 0;
    virtual void CheckTask() = 0;
    virtual void FinishTask() = 0;
    virtual void Claim() = 0;
};

struct QuestTask : Owner, IQuestTask {
    QuestTaskType type = QuestTaskType::valet_parking;
    int goal = 0;  ///< Runs still to do.
    bool isCompleted = false;
    QuestReward reward;
    Signal<> OnComplete;
    Signal<QuestTask*> OnStart;

    int Goal() const override { return goal; }
    void Goal(int runs) override { goal = runs; }
    bool IsCompleted() const override { return isCompleted; }
    IQuestReward& Reward() override { return reward; }
    void StartTask() override { OnStart.Raise(this); }
    /// One run done: at a goal of 0 or less the task is finished.
    void CheckTask() override;
    void FinishTask() override;
    void Claim() override {}
    Json ToJson() const;
    static QuestTask FromJson(const Json& json);
};

/// A task that completes when all the others do. The quests use `QuestTask` for their combo; this stays unused.
struct ComboTask : Owner, IQuestTask {
    QuestTaskType type = QuestTaskType::combo;
    int goal = 0;
    bool isCompleted = false;
    QuestReward reward;
    Signal<> OnComplete;

    int Goal() const override { return goal; }
    void Goal(int runs) override { goal = runs; }
    bool IsCompleted() const override { return isCompleted; }
    IQuestReward& Reward() override { return reward; }
    void StartTask() override {}
    void CheckTask() override {}
    void FinishTask() override {
        isCompleted = true;
        OnComplete.Raise();
    }
    void Claim() override {}
};

/// A quest: its wait, its tasks, and the events of its progress.
class IQuest {
public:
    virtual ~IQuest() = default;
    virtual std::string QId() const = 0;
    virtual int64_t TimeDuration() const = 0;
    virtual void TimeDuration(int64_t minutes) = 0;
    virtual bool IsCompleted() const = 0;
    virtual std::vector<IQuestTask*> Tasks() const = 0;
    virtual void StartQuest() = 0;
    virtual void TimerCompleted() = 0;
    virtual Signal<>& TimerFinishedEvent() = 0;        ///< `timerFinished`.
    virtual Signal<>& TaskFinishedEvent() = 0;         ///< `taskFinished`.
    virtual Signal<QuestTask*>& TaskBeginEvent() = 0;  ///< `taskBegin`.
};

class Quest : public Owner, public IQuest {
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
    bool IsCompleted() const override { return IsAllRewardsClaimed() && IsComboClaimed(); }
    std::string QId() const override { return qid; }
    int64_t TimeDuration() const override { return timeDuration; }
    void TimeDuration(int64_t minutes) override { timeDuration = minutes; }
    std::vector<IQuestTask*> Tasks() const override;
    Signal<>& TimerFinishedEvent() override { return timerFinished; }
    Signal<>& TaskFinishedEvent() override { return taskFinished; }
    Signal<QuestTask*>& TaskBeginEvent() override { return taskBegin; }
    std::string GetTimerKey() const { return qid + "_GetTimerStart"; }
    /// Epoch milliseconds of the stored start of the wait; the current server time when none is stored.
    int64_t GetTimerStart() const;
    void SetTimerStart() const;
    void StartQuest() override;
    void TimerCompleted() override { timerFinished.Raise(); }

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
