/*
 * Holds the quest model, its JSON form and its wait arithmetic. Progress climbs by signals: a run
 * counts a task's goal down, the finished task tells its quest, and the quest finishes the combo
 * task once all the others are done. Claims climb the same way and end in questCompletedEvent.
 * None of this is wired until StartQuest is called, and signals are not part of the JSON, so a
 * quest that was parsed or copied has to be started again.
 */
#include "game/missions/quests/quest_data.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "game/core/lib/server_time_manager.h"

namespace VNL::QuestSystem {

void QuestReward::ClaimReward() {
    // The flag goes first: Quest::RewardClaimed runs inside the raise and reads it to see whether
    // the quest is over.
    isClaimed = true;
    Claimed.Raise();
}

Json QuestReward::ToJson() const {
    return Json::Object(
        {{"rewardType", static_cast<int>(rewardType)}, {"rewardAmount", rewardAmount}, {"isClaimed", isClaimed}});
}

QuestReward QuestReward::FromJson(const Json& json) {
    QuestReward reward;
    // Held to the four reward types before the cast: a stored 9 becomes 3, car, and -1 becomes 0,
    // coins.
    reward.rewardType = static_cast<RewardType>(std::clamp(json["rewardType"].Int(), 0, 3));
    reward.rewardAmount = json["rewardAmount"].Int();
    reward.isClaimed = json["isClaimed"].Bool();
    return reward;
}

// Hides the base method rather than overriding it, so a call through a QuestReward writes no
// carName.
Json QCycleReward::ToJson() const {
    Json json = QuestReward::ToJson();
    json.Set("carName", carName);
    return json;
}

QCycleReward QCycleReward::FromJson(const Json& json) {
    QCycleReward reward;
    // The base part is parsed on its own and carried over field by field, so a new field of
    // QuestReward must be copied here too.
    const QuestReward base = QuestReward::FromJson(json);
    reward.rewardType = base.rewardType;
    reward.rewardAmount = base.rewardAmount;
    reward.isClaimed = base.isClaimed;
    reward.carName = json["carName"].String();
    return reward;
}

void QuestTask::CheckTask() {
    LogInfo("CheckTask");
    // A goal of 2 becomes 1 on the first run and 0 on the second, which finishes the task.
    --goal;
    if (goal <= 0) FinishTask();
}

void QuestTask::FinishTask() {
    // Set before the raise, because Quest::TaskCompleted reads the flags of all tasks while it
    // runs.
    isCompleted = true;
    OnComplete.Raise();
    LogInfo("FinishTask");
}

Json QuestTask::ToJson() const {
    return Json::Object(
        {{"type", static_cast<int>(type)}, {"goal", goal}, {"isCompleted", isCompleted}, {"reward", reward.ToJson()}});
}

QuestTask QuestTask::FromJson(const Json& json) {
    QuestTask task;
    task.type = static_cast<QuestTaskType>(std::clamp(json["type"].Int(), 0, 4));
    task.goal = json["goal"].Int();
    task.isCompleted = json["isCompleted"].Bool();
    task.reward = QuestReward::FromJson(json["reward"]);
    return task;
}

// The pointers stay owned by the quest: they are good only while its task list holds those tasks.
std::vector<IQuestTask*> Quest::Tasks() const {
    std::vector<IQuestTask*> all;
    for (const std::shared_ptr<QuestTask>& task : tasks) all.push_back(task.get());
    return all;
}

bool Quest::IsAllTasksCompleted() const {
    // The combo task is not counted, since it is finished as a result of this answer. An empty
    // task list gives true.
    return std::ranges::all_of(tasks, [](const auto& task) { return task->isCompleted; });
}

bool Quest::IsAllRewardsClaimed() const {
    return std::ranges::all_of(tasks, [](const auto& task) { return task->reward.isClaimed; });
}

// Until SetTimerStart has stored a time, each call answers with a newer start, so the remaining
// wait stays at its full length.
int64_t Quest::GetTimerStart() const {
    const std::string stored = prefs::GetString(GetTimerKey(), "");
    // A text that is not wholly a time starts the wait now.
    return ParseLong(stored).value_or(ServerTimeManager::NOW());
}

void Quest::SetTimerStart() const {
    prefs::SetString(GetTimerKey(), std::to_string(ServerTimeManager::NOW()));
    prefs::Save();
}

// The combo task's OnComplete gets no listener here, because TaskCompleted finishes that task
// itself and announces it through taskFinished.
void Quest::StartQuest() {
    LogInfo("StartQuest..name:" + qid);
    for (const auto& task : tasks) {
        task->OnComplete.Add(*this, &Quest::TaskCompleted);
        task->reward.Claimed.Add(*this, &Quest::RewardClaimed);
        // The raw pointer is deliberate in effect: a shared one, kept in the task's own signal,
        // would hold the task alive through itself.
        task->OnStart.Add(*this, [this, started = task.get()](QuestTask*) {
            taskBegin.Raise(started);
            // The listener drops itself, so a second StartTask on the same task does not raise
            // taskBegin again.
            started->OnStart.Remove(*this);
        });
    }
    comboTask->reward.Claimed.Add(*this, &Quest::RewardClaimed);
}

void Quest::TaskCompleted() {
    taskFinished.Raise();
    LogInfo(Format("taskCompleted.. {0}", IsAllTasksCompleted() ? "True" : "False"));
    if (!IsAllTasksCompleted()) return;
    comboTask->FinishTask();
    // Raised a second time so that listeners, such as the manager's save, also see the finished
    // combo. With three tasks the signal comes four times: once for each task and once more after
    // the last.
    taskFinished.Raise();
    for (const auto& task : tasks) task->OnComplete.Remove(*this, &Quest::TaskCompleted);
}

void Quest::RewardClaimed() {
    // Raised for every claim, before the check below, so a partly claimed quest is saved as well.
    rewardClaimed.Raise();
    LogInfo(Format("{0} {1} {2}", qid, IsAllRewardsClaimed() ? "True" : "False", IsComboClaimed() ? "True" : "False"));
    if (!IsAllRewardsClaimed() || !IsComboClaimed()) return;
    for (const auto& task : tasks) task->reward.Claimed.Remove(*this, &Quest::RewardClaimed);
    comboTask->reward.Claimed.Remove(*this, &Quest::RewardClaimed);
    // Comes last, after the quest has let go of its rewards: the manager answers by moving on to
    // the next quest.
    questCompletedEvent.Raise();
}

Json Quest::ToJson() const {
    Json list = Json::Array();
    for (const auto& task : tasks) list.Add(task->ToJson());
    return Json::Object(
        {{"qid", qid}, {"timeDuration", timeDuration}, {"tasks", std::move(list)}, {"comboTask", comboTask->ToJson()}});
}

std::shared_ptr<Quest> Quest::FromJson(const Json& json) {
    auto quest = std::make_shared<Quest>();
    quest->qid = json["qid"].String("name");
    quest->timeDuration = json["timeDuration"].Long();
    for (const Json& task : json["tasks"].Items())
        quest->tasks.push_back(std::make_shared<QuestTask>(QuestTask::FromJson(task)));
    quest->comboTask = std::make_shared<QuestTask>(QuestTask::FromJson(json["comboTask"]));
    return quest;
}

namespace {
// For cycle 2 the key is "2_currentQuestIndex", so a new cycle number starts at position 0. The
// literal must stay equal to kCycleIndexKey in quest_manager.cpp, which writes the number.
std::string PositionKey() {
    return std::to_string(prefs::GetInt("questCycleIndex", 0)) + QuestCycle::currentQuestIndexKey;
}
}  // namespace

int QuestCycle::currentQuestIndex() {
    return prefs::GetInt(PositionKey(), 0);
}

void QuestCycle::currentQuestIndex(int position) {
    prefs::SetInt(PositionKey(), position);
}

// Reads the list entries, not activeQuest: claims made on a separate copy of the active quest
// would not count here.
bool QuestCycle::IsQuestsCompleted() const {
    return std::ranges::all_of(questList, [](const auto& quest) { return quest->IsCompleted(); });
}

Json QuestCycle::ToJson() const {
    Json list = Json::Array();
    for (const auto& quest : questList) list.Add(quest->ToJson());
    // The active quest is written out whole beside its list entry, so after loading the two are
    // separate objects. A missing one is written as an empty value, which FromJson leaves unset.
    return Json::Object({{"questList", std::move(list)},
                         {"activeQuest", activeQuest ? activeQuest->ToJson() : Json()},
                         {"qCycleReward", qCycleReward.ToJson()}});
}

std::shared_ptr<QuestCycle> QuestCycle::FromJson(const Json& json) {
    auto cycle = std::make_shared<QuestCycle>();
    for (const Json& quest : json["questList"].Items()) cycle->questList.push_back(Quest::FromJson(quest));
    if (json["activeQuest"].IsObject()) cycle->activeQuest = Quest::FromJson(json["activeQuest"]);
    cycle->qCycleReward = QCycleReward::FromJson(json["qCycleReward"]);
    return cycle;
}

std::optional<QuestData> QuestData::Parse(const std::string& text) {
    const std::optional<Json> json = Json::Parse(text);
    if (!json || !json->IsObject() || !(*json)["_quests"].IsArray()) return std::nullopt;
    QuestData data;
    for (const Json& quest : (*json)["_quests"].Items()) data._quests.push_back(Quest::FromJson(quest));
    return data;
}

int64_t RemainingMilliseconds(const Quest& quest) {
    // Both come from stored or downloaded texts: held to a century either way, the sum cannot wrap.
    constexpr int64_t kCentury = 100LL * 365 * 24 * 3600 * 1000;
    const int64_t now = ServerTimeManager::NOW();
    const int64_t start = std::clamp(quest.GetTimerStart(), now - kCentury, now + kCentury);
    // Clamped in minutes, before the multiplication, which could otherwise overflow first. A 30
    // minute wait begun 20 minutes ago leaves 600,000 ms.
    const int64_t wait = std::clamp<int64_t>(quest.timeDuration, -kCentury / 60'000, kCentury / 60'000) * 60'000;
    return start + wait - now;
}

std::string RemainingTime(const Quest& quest) {
    const int64_t seconds = RemainingMilliseconds(quest) / 1000;
    // For 90,061 seconds, a day and 01:01:01, the quotient 25 wraps to 1 hour.
    const int hours = static_cast<int>(seconds / 3600 % 24);
    const int minutes = static_cast<int>(seconds / 60 % 60);
    return Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, static_cast<int>(seconds % 60));
}

}  // namespace VNL::QuestSystem
