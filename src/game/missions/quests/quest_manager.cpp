/*
 * Runs the quest cycle from drawing its quests to handing out its car. Opening the canvas loads
 * the stored cycle or draws a new one, then either waits for the active quest's timer or starts
 * the quest at once. A fully claimed quest makes the next one active, and after the last the car
 * popup appears, whose claim begins the next cycle. The cycle lives in the prefs as JSON, with the
 * cycle number and the position in it under keys of their own, so those have to change together.
 */
#include "game/missions/quests/quest_manager.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/storage/prefs.h"
#include "game/content/car_paths.h"
#include "game/missions/quests/quest_views.h"
#include "game/missions/quests/task_manager.h"

namespace VNL::QuestSystem {

namespace {
constexpr char kActiveCycleKey[] = "activeQuestCycle";
// Quest_data.cpp builds its position key from this same name, so a change here needs one there.
constexpr char kCycleIndexKey[] = "questCycleIndex";
}  // namespace

void QuestManager::OnCreate() {
    Instance = this;
    if (questSystemObject) questSystemObject->KeepAcrossLoads();
}

// Every opening reads the cycle from the prefs again, so only progress that was saved shows up.
// The true matters only when a new cycle is drawn: its active quest then has no wait.
void QuestManager::ShowQuestCanvas() {
    if (questCanvas) questCanvas->SetActive(true);
    InitQuestSystem(true);
}

void QuestManager::CloseQuestCanvas() {
    if (questCanvas) questCanvas->SetActive(false);
}

void QuestManager::InitQuestSystem(bool immediateStart) {
    LogInfo("InitQuestSystem");
    if (std::optional<QuestData> parsed = QuestData::Parse(questDataTxtAsset)) {
        questDataRef = std::move(parsed);
    } else {
        LogError("cant read text asset.. the quest document is not an object with a \"_quests\" list");
        LogInfo("data :: " + questDataTxtAsset);
    }
    try {
        // A throw leaves qCycle as it was, so a cycle already running survives an unreadable text.
        // A null result clears it, and a new cycle is drawn below.
        qCycle = GetSavedQuest();
    } catch (const std::exception& error) {
        LogError(std::string("qCycle is created yet ") + error.what());
    }
    if (!qCycle) CreateCycle(immediateStart);
    // Checked again because CreateCycle leaves the cycle null when the document has too few
    // quests.
    if (qCycle) InitQuestCycle();
}

void QuestManager::CreateCycle(bool immediateStart) {
    // Too few quests for a cycle leaves the screen empty rather than showing a short one.
    if (!questDataRef || static_cast<int>(questDataRef->_quests.size()) < questCount) {
        LogError("The quest document holds too few quests for a cycle");
        return;
    }
    // With ten quests in the document, the indexes 0 to 9 are shuffled and the first questCount of
    // them used, so no entry is drawn twice.
    const std::vector<int> order = GetNonRepitetiveRandomNumbers(0, static_cast<int>(questDataRef->_quests.size()));
    questList.clear();
    // Copies, because progress and the shortened wait are written into the quests and the
    // document's own must stay as authored.
    for (int i = 0; i < questCount; ++i) questList.push_back(questDataRef->_quests.at(order.at(i))->Copy());
    auto cycle = std::make_shared<QuestCycle>();
    cycle->questList = questList;
    cycle->activeQuest = cycle->questList.at(std::clamp(QuestCycle::currentQuestIndex(), 0, questCount - 1));
    LogInfo("First Quest:" + cycle->activeQuest->qid);
    LogInfo(Format("Quest Cycle Index:{0}", questCycleIndex()));
    for (const auto& quest : cycle->questList) {
        // Timer keys go by qid, so a quest drawn in an earlier cycle would bring its old start
        // along and its wait could already be over.
        prefs::Delete(quest->GetTimerKey());
        prefs::Save();
    }
    cycle->qCycleReward.rewardType = RewardType::car;
    if (questCycleRewardHanlder && !questCycleRewardHanlder->carList.empty()) {
        const auto& cars = questCycleRewardHanlder->carList;
        // The cars repeat in order: with three cars, cycle 4 gives the one at index 1. The check
        // for an empty list also keeps the remainder from dividing by zero.
        cycle->qCycleReward.carName = cars.at(questCycleIndex() % static_cast<int>(cars.size()));
    }
    // The active quest is the list's own entry, so the zero wait is saved in both places.
    if (immediateStart) cycle->activeQuest->timeDuration = 0;
    qCycle = cycle;
    SaveQuestCycle();
}

void QuestManager::InitQuestCycle() {
    LogInfo(Format("questCycleIndex:{0}", questCycleIndex()));
    // Goes before activeQuest is read below: after loading, the active quest is a separate copy,
    // and the list view is what points it at its list entry.
    if (questCycleView) questCycleView->PopulateListView(qCycle, qCycle->qCycleReward.carName);
    const std::shared_ptr<Quest> active = qCycle->activeQuest;
    if (!active) return;
    LogInfo(Format("{0} {1} {2}", active->timeDuration, active->qid, QuestCycle::currentQuestIndex()));
    if (active->timeDuration > 0) {
        // Clears this manager's earlier listener, so one finished timer starts the quest only
        // once.
        active->timerFinished.Remove(*this);
        active->timerFinished.Add(*this, [this] {
            LogInfo("InitQuestCycle:: timerFinished StartQuest Now");
            StartQuestCycle();
            if (qCompleteView) qCompleteView->Hide();
        });
        active->questCompletedEvent.Add(*this, [] { LogInfo("questFinished.. goto Next Quest::"); });
    } else {
        StartQuestCycle();
    }
    if (!active->IsCompleted() && qCompleteView)
        qCompleteView->ShowQuestComplete(active, QuestCycle::currentQuestIndex());
}

void QuestManager::StartQuestCycle() {
    const std::shared_ptr<Quest> active = qCycle->activeQuest;
    LogInfo("StartQuestCycle questName:" + active->qid);
    if (questView) questView->PopulateTaskViews(active);
    active->StartQuest();
    // A cycle stored with all quests claimed but its car still open ends up here and goes straight
    // to the car popup.
    if (qCycle->IsQuestsCompleted()) return ShowQCycleRewardPopup();
    active->taskBegin.Add(*this, [this](QuestTask* task) {
        if (taskManager) taskManager->StartTheTask(task);
    });
    // Saves on every finished task, and once more for the combo.
    active->taskFinished.Add(*this, [this] {
        SaveQuestCycle();
        if (qCycle && qCycle->activeQuest && qCycle->activeQuest->IsCompleted()) LogInfo("Quest finished...");
    });
    // Saves each claim. The quest raises this before questCompletedEvent, so the last claim is
    // stored before the next quest takes over.
    active->rewardClaimed.Add(*this, &QuestManager::SaveQuestCycle);
    active->questCompletedEvent.Add(*this, &QuestManager::ActiveQuestFinished);
}

void QuestManager::ActiveQuestFinished() {
    LogInfo(Format("is CycleFinished?? {0}", qCycle->IsQuestsCompleted() ? "True" : "False"));
    // Asked before the position moves, so the last quest leads to the car and not to a position
    // past the end.
    if (qCycle->IsQuestsCompleted()) return ShowQCycleRewardPopup();
    LogInfo("questCompletedEvent..." + qCycle->activeQuest->qid + " next quest");
    const int next = QuestCycle::currentQuestIndex() + 1;
    LogInfo(Format("active quest Index: {0}", next));
    QuestCycle::currentQuestIndex(next);
    // From position 2 this goes to entry 3; the clamp holds a stored position beyond the list to
    // the last entry.
    qCycle->activeQuest = qCycle->questList.at(std::clamp(next, 0, static_cast<int>(qCycle->questList.size()) - 1));
    // Stores the new active quest before it is set up, so a reload resumes with it and not with
    // the finished one.
    SaveQuestCycle();
    InitQuestCycle();
}

void QuestManager::ShowQCycleRewardPopup() {
    if (!carRewardPopup) return;
    carRewardPopup->ShowReward(qCycle);
    // This signal is the only way on to the next cycle; until it comes, the finished cycle stays
    // stored.
    qCycle->qCycleRewardClaimed.Add(*this, &QuestManager::CreatNextCycle);
}

void QuestManager::CreatNextCycle() {
    LogInfo(Format("current questCycleIndex?? {0},next{1}", questCycleIndex(), questCycleIndex() + 1));
    // The number goes up first, because drawing the new cycle uses it for the prize car and for
    // the position key.
    questCycleIndex(questCycleIndex() + 1);
    qCycle = nullptr;
    // With qCycle null this stores an empty text. Without it, InitQuestSystem would load the
    // finished cycle again instead of drawing a new one.
    SaveQuestCycle();
    InitQuestSystem(false);
}

void QuestManager::RefuseStoredCycle() {
    // The running cycle takes the place of the unreadable text; without one, a fresh cycle does, or, before the
    // document has been read, the next opening of the quest screen draws it.
    prefs::SetString(kActiveCycleKey, "");
    QuestManager* manager = Instance.Get();
    if (manager && manager->qCycle) {
        manager->SaveQuestCycle();
    } else if (manager && manager->questDataRef) {
        manager->CreateCycle(false);
    }
    prefs::Save();
}

void QuestManager::SaveQuestCycle() const {
    prefs::SetString(kActiveCycleKey, qCycle ? qCycle->ToJson().Dump() : std::string());
}

// Null means that nothing is stored, while an unreadable text throws, so callers can tell the two
// apart: InitQuestSystem keeps what it has, and CheckTheTasks replaces the text.
std::shared_ptr<QuestCycle> QuestManager::GetSavedQuest() {
    const std::string stored = prefs::GetString(kActiveCycleKey, "");
    if (stored.empty()) return nullptr;
    const std::optional<Json> json = Json::Parse(stored);
    if (!json || !json->IsObject()) throw std::runtime_error("the stored cycle is unreadable");
    return QuestCycle::FromJson(*json);
}

int QuestManager::questCycleIndex() {
    return prefs::GetInt(kCycleIndexKey, 0);
}

void QuestManager::questCycleIndex(int number) {
    prefs::SetInt(kCycleIndexKey, number);
}

// Max is left out: 0 and 3 give 0, 1 and 2 in random order.
std::vector<int> QuestManager::GetNonRepitetiveRandomNumbers(int min, int max) {
    std::vector<int> numbers;
    for (int i = min; i < max; ++i) numbers.push_back(i);
    Rng().Shuffle(numbers);
    return numbers;
}

std::string QuestManager::getImage(const std::string& carName) {
    return CarImagePath(carName);
}

// Works on the stored text, not on the running cycle, so it needs no open quest screen. A readable
// cycle is only logged; an unreadable one is replaced.
void QuestManager::CheckTheTasks() {
    std::shared_ptr<QuestCycle> saved;
    try {
        saved = GetSavedQuest();
    } catch (const std::exception& error) {
        LogError(std::string("The stored quest cycle is refused: ") + error.what());
        RefuseStoredCycle();
        return;
    }
    if (!saved || !saved->activeQuest) return;
    for (const auto& task : saved->activeQuest->tasks) {
        LogInfo("task type " + EnumName(task->type));
        LogInfo(Format("task goal {0}", task->goal));
    }
}

}  // namespace VNL::QuestSystem
