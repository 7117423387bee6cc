/*
 * Draws the quest screen from shared quest objects and sends the player's presses back to them.
 * The cycle list fills its rows, and the active quest's row runs the clock that ends by calling
 * TimerCompleted on the quest. Task views listen to their task and refresh their buttons when it
 * completes or its reward is claimed. The waiting popup counts the same time for display and
 * closes on the quest's timerFinished event. The methods that fill a view need a non-null quest,
 * task or cycle.
 */
#include "game/missions/quests/quest_views.h"

#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "engine/ui/controls.h"
#include "game/missions/quests/quest_manager.h"

namespace VNL::QuestSystem {

// serialNumber counts from zero, so 0 gives the title "Quest1". The finish label takes its state
// from the quest now, and the event turns it on if the quest completes while the row is up.
void QuestInfoView::SetInfo(std::shared_ptr<Quest> shown, int serialNumber) {
    quest = std::move(shown);
    if (questTitle) questTitle->text = Format("Quest{0}", serialNumber + 1);
    if (idText) idText->text = quest->qid;
    if (finishLabel) finishLabel->SetActive(quest->IsCompleted());
    quest->questCompletedEvent.Add(*this, &QuestInfoView::QuestCompleted);
}

void QuestInfoView::QuestCompleted() {
    if (finishLabel) finishLabel->SetActive(true);
}

void QuestInfoView::SetAlpha(float alpha) {
    if (!panelCGroup) return;
    if (auto* group = panelCGroup->Get<ui::Image>()) group->color.a = alpha;
    for (ui::Text* text : panelCGroup->GetAllInChildren<ui::Text>(true)) text->color.a = alpha;
}

void QuestInfoView::SetViewActive() {
    if (timerText) timerText->Self().SetActive(true);
    SetAlpha(1);
}

void QuestInfoView::SetViewDisable() {
    if (timerText) timerText->Self().SetActive(false);
    SetAlpha(0.5f);
}

void QuestInfoView::SetViewFinished() {
    SetAlpha(1);
}

void QuestInfoView::DisableTimer() {
    if (timerText) timerText->Self().SetActive(false);
}

// Keeps a start time already stored under the quest's key, so reopening the screen does not
// restart the wait.
void QuestInfoView::StartTimer() {
    if (!quest) return;
    if (prefs::GetString(quest->GetTimerKey(), "").empty()) quest->SetTimerStart();
    if (timerText) timerText->text = RemainingTime(*quest);
    // Removing before adding, and stopping before starting, leaves one listener and one countdown
    // however often the same quest is shown.
    quest->timerFinished.Remove(*this, &QuestInfoView::TimerFinished);
    quest->timerFinished.Add(*this, &QuestInfoView::TimerFinished);
    Stop(&QuestInfoView::CountDown);
    Start(&QuestInfoView::CountDown);
}

// The row drives the timer's end: at zero or below it calls TimerCompleted once and ends, so a
// wait that ran out earlier completes after the first second.
Routine QuestInfoView::CountDown() {
    while (quest) {
        co_await RealSeconds(1);
        if (timerText) timerText->text = RemainingTime(*quest);
        if (RemainingMilliseconds(*quest) <= 0) {
            quest->TimerCompleted();
            co_return;
        }
    }
}

void QuestInfoView::TimerFinished() {
    DisableTimer();
    if (quest) LogInfo(quest->qid);
}

// Fills as many rows as both lists allow: 7 quests and 5 rows show the first 5 quests.
void QuestCycleView::PopulateListView(std::shared_ptr<QuestCycle> cycle, const std::string& /*rewardCarName*/) {
    questCycle = std::move(cycle);
    for (size_t i = 0; i < questCycle->questList.size() && i < infoviews.size(); ++i) {
        const std::shared_ptr<Quest>& quest = questCycle->questList[i];
        QuestInfoView* row = infoviews[i].Get();
        if (!row) continue;
        row->SetInfo(quest, static_cast<int>(i));
        if (questCycle->activeQuest && quest->qid == questCycle->activeQuest->qid) {
            // The active quest is matched by id and then replaced by the list's own object, so the
            // row, its timer and activeQuest share one state even if activeQuest was a separate
            // copy.
            questCycle->activeQuest = quest;
            row->SetViewActive();
            row->StartTimer();
        } else {
            row->SetViewDisable();
        }
        // Comes after the branch above to override its dimming: a completed quest that is not
        // active goes to 0.5, then back to 1, with its timer still hidden.
        if (quest->IsCompleted()) row->SetViewFinished();
    }
    if (questCycleRewardImage) questCycleRewardImage->sprite = QuestManager::getImage(questCycle->qCycleReward.carName);
    if (questCycle->activeQuest) LogInfo(questCycle->activeQuest->qid);
}

void QuestView::PopulateTaskViews(std::shared_ptr<Quest> shown) {
    quest = std::move(shown);
    // Views are built while the list is empty, one per task, then reused by later calls; the combo
    // view is built after them.
    if (taskViews.empty() && taskListPanel) {
        for (size_t i = 0; i < quest->tasks.size(); ++i) {
            if (_taskView) taskViews.emplace_back(&_taskView(*taskListPanel));
        }
        if (_comboTaskView && !comboTaskView) comboTaskView = &_comboTaskView(*taskListPanel);
    }
    if (questTitle) questTitle->text = quest->qid;
    // An index outside the list gives an empty name rather than reading past its end: with 3
    // pictures, index 3 gets none.
    const auto picture = [](const std::vector<std::string>& pictures, int index) {
        return index >= 0 && index < static_cast<int>(pictures.size()) ? pictures[index] : std::string();
    };
    for (size_t i = 0; i < taskViews.size() && i < quest->tasks.size(); ++i) {
        const auto& task = quest->tasks[i];
        if (taskViews[i])
            taskViews[i]->SetInfo(task, picture(taskSprites, static_cast<int>(task->type)),
                                  picture(rewardSprites, static_cast<int>(task->reward.rewardType)));
    }
    if (comboTaskView)
        comboTaskView->SetInfo(quest->comboTask, "",
                               picture(rewardSprites, static_cast<int>(quest->comboTask->reward.rewardType)));
}

void TaskView::SetInfo(std::shared_ptr<QuestTask> task, const std::string& taskPicture,
                       const std::string& rewardPicture) {
    // Both listeners leave the old task before it is let go, otherwise a reused view would still
    // refresh on events of a task it no longer shows.
    if (questTask) {
        questTask->OnComplete.Remove(*this);
        questTask->reward.Claimed.Remove(*this);
    }
    questTask = std::move(task);
    if (titleText) titleText->text = EnumName(questTask->type);
    if (taskDetialsText) taskDetialsText->text = std::to_string(questTask->goal);
    if (rewardText) rewardText->text = std::to_string(questTask->reward.rewardAmount);
    if (taskImage) {
        taskImage->Self().SetActive(!taskPicture.empty());
        taskImage->sprite = taskPicture;
    }
    if (rewardImage) rewardImage->sprite = rewardPicture;
    questTask->OnComplete.Add(*this, &TaskView::Refresh);
    questTask->reward.Claimed.Add(*this, &TaskView::Refresh);
    Refresh();
}

void TaskView::Refresh() {
    if (!questTask) return;
    if (claimBtn) {
        claimBtn->SetActive(questTask->isCompleted);
        claimBtn->Require<ui::Button>().interactable = !questTask->reward.isClaimed;
    }
    if (goBtn) goBtn->SetActive(!questTask->isCompleted);
}

void TaskView::GoPressed() {
    if (!questTask || questTask->isCompleted) return;
    Refresh();
    questTask->StartTask();
}

void TaskView::ClaimPressed() {
    if (!questTask || questTask->reward.isClaimed) return;
    questTask->reward.ClaimReward();
}

void QCompleteView::ShowQuestComplete(std::shared_ptr<Quest> waited, int qNo) {
    quest = std::move(waited);
    Self().SetActive(true);
    if (titleText) titleText->text = Format("Quest {0} complete", qNo);
    if (detailText) detailText->text = "come back in:";
    quest->timerFinished.Remove(*this, &QCompleteView::Hide);
    quest->timerFinished.Add(*this, &QCompleteView::Hide);
    Stop(&QCompleteView::CountDown);
    Start(&QCompleteView::CountDown);
}

// Ends at zero without hiding the popup; Hide runs from timerFinished, so the popup closes when
// the quest says so.
Routine QCompleteView::CountDown() {
    while (quest) {
        co_await RealSeconds(1);
        if (timerText) timerText->text = RemainingTime(*quest);
        if (RemainingMilliseconds(*quest) <= 0) co_return;
    }
}

void QCompleteView::Hide() {
    Stop(&QCompleteView::CountDown);
    Self().SetActive(false);
}

void QCycleRewardView::ShowReward(std::shared_ptr<QuestCycle> cycle) {
    qCycle = std::move(cycle);
    Self().SetActive(true);
    if (rewardImg) rewardImg->sprite = QuestManager::getImage(qCycle->qCycleReward.carName);
}

void QCycleRewardView::ClaimReward() {
    if (!qCycle) return;
    LogError("Q Cycle Car reaward claim" + qCycle->qCycleReward.carName);
    // The local copy keeps the cycle alive through Raise, as a listener may put another cycle in
    // qCycle. The popup is hidden after the listeners have run.
    const std::shared_ptr<QuestCycle> claimed = qCycle;
    claimed->qCycleRewardClaimed.Raise();
    Self().SetActive(false);
}

}  // namespace VNL::QuestSystem
