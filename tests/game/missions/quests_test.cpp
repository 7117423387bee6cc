/*
 * Builds the quest scene and plays quest cycles through the manager, its views and the stored
 * preferences. Showing the quest canvas starts the cycle; checking a quest's tasks to the end
 * completes them, claiming their rewards and then the combo reward moves the cycle to its next
 * quest, and the car reward after the last quest opens the next cycle. The order matters:
 * completed tasks alone don't complete a quest, their rewards must be claimed as well. Other tests
 * take single pieces: the log, the wait view, the time text and task goals.
 */
#include "engine/base/log.h"
#include "engine/storage/prefs.h"
#include "engine/ui/inspect.h"
#include "game/core/lib/server_time_manager.h"
#include "game/missions/quests/quest_manager.h"
#include "game/missions/quests/quest_views.h"
#include "support/engine_test.h"

namespace {

using namespace VNL::QuestSystem;

class QuestsTest : public EngineTest {
protected:
    QuestManager* manager = nullptr;

    void SetUp() override {
        LoadScene(BuildQuestSystem);
        manager = QuestManager::Instance.Get();
    }
    // Looked up on each call, because claiming a quest's last reward makes another quest the
    // active one.
    Quest& Active() const { return *manager->ActiveQCycle()->activeQuest; }
    static void Finish(Quest& quest) {
        // Repeats the check, since one call moves a task on by a step and a larger goal takes
        // several.
        for (const auto& task : quest.tasks) {
            while (!task->isCompleted) task->CheckTask();
        }
    }
    static void ClaimAll(Quest& quest) {
        for (const auto& task : quest.tasks) task->reward.ClaimReward();
        quest.comboTask->reward.ClaimReward();
    }
};

TEST_F(QuestsTest, TheFirstCycleStartsAtOnceAndIsStoredAsItGoes) {
    manager->ShowQuestCanvas();
    RunFrames(2);
    QuestCycle& cycle = *manager->ActiveQCycle();
    ASSERT_EQ(cycle.questList.size(), 7u);
    std::set<std::string> ids;
    for (const auto& quest : cycle.questList) ids.insert(quest->qid);
    EXPECT_EQ(ids.size(), 7u);
    EXPECT_EQ(Active().timeDuration, 0);
    // The list view points the active quest at its entry, so progress shows in the list and the store.
    EXPECT_EQ(cycle.activeQuest, cycle.questList.front());
    EXPECT_TRUE(ui::ShowsText("Quest1"));
    // The wait view shows position 0 until the row's timer completes a second later.
    EXPECT_TRUE(ui::ShowsText("Quest 0 complete"));
    RunFor(1.5f);
    EXPECT_FALSE(ui::ShowsText("Quest 0 complete"));
    Screenshot("/tmp/quests.png");

    Finish(Active());
    EXPECT_TRUE(Active().comboTask->isCompleted);
    EXPECT_FALSE(Active().IsCompleted());
    ClaimAll(Active());
    // The key begins with the cycle's index, 0, and the value moves on from 0 to 1 with the
    // claims.
    EXPECT_EQ(prefs::GetInt("0_currentQuestIndex"), 1);
    EXPECT_EQ(Active().qid, cycle.questList.at(1)->qid);
    const auto stored = QuestManager::GetSavedQuest();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->questList.front()->IsCompleted());
    EXPECT_EQ(stored->activeQuest->qid, cycle.questList.at(1)->qid);
}

TEST_F(QuestsTest, TheCarRewardStartsTheNextCycleWithItsAuthoredWait) {
    manager->ShowQuestCanvas();
    RunFrames(2);
    for (int i = 0; i < 7; ++i) {
        // Each later quest waits its authored time; cut short, its row's timer starts it within a second.
        Active().timeDuration = 0;
        RunFor(1.5f);
        Finish(Active());
        ClaimAll(Active());
    }
    ASSERT_TRUE(manager->carRewardPopup->Self().IsActive());
    manager->carRewardPopup->ClaimReward();
    EXPECT_EQ(QuestManager::questCycleIndex(), 1);
    EXPECT_EQ(QuestCycle::currentQuestIndex(), 0);
    QuestCycle& next = *manager->ActiveQCycle();
    EXPECT_EQ(next.activeQuest, next.questList.front());
    EXPECT_EQ(next.qCycleReward.carName, "hm_spt_006");
    // Without an immediate start the first quest keeps its authored wait.
    for (const auto& authored : manager->questDataRef->_quests) {
        if (authored->qid == next.activeQuest->qid) {
            EXPECT_EQ(next.activeQuest->timeDuration, authored->timeDuration);
        }
    }
}

TEST_F(QuestsTest, AnUnreadableDocumentIsLoggedWithWhyAndWhole) {
    // A number stands where the list of quests belongs, so the document can't be read. The 300
    // spaces and the closing word make it long, so the check on the log also shows that it isn't
    // cut short.
    const std::string text = "{\"_quests\": 7}" + std::string(300, ' ') + "end";
    manager->questDataTxtAsset = text;
    SetLogging(true);
    testing::internal::CaptureStderr();
    manager->ShowQuestCanvas();
    const std::string log = testing::internal::GetCapturedStderr();
    SetLogging(false);
    EXPECT_NE(log.find("cant read text asset.. the quest document"), std::string::npos) << log;
    EXPECT_NE(log.find("data :: " + text), std::string::npos) << log;
}

TEST_F(QuestsTest, TheWaitViewCountsDownFromASecondOnAndTheCarClaimIsRaisedBeforeItsViewGoes) {
    auto quest = std::make_shared<Quest>();
    quest->qid = "wait";
    // In minutes: 90 is 01:30:00, so the first tick a second later shows 01:29:59. Until that tick
    // the view leaves its timer text as it was.
    quest->timeDuration = 90;
    quest->SetTimerStart();
    manager->questCanvas->SetActive(true);
    QCompleteView& wait = *manager->qCompleteView;
    wait.timerText->text = "";
    wait.ShowQuestComplete(quest, 2);
    EXPECT_TRUE(ui::ShowsText("Quest 2 complete"));
    EXPECT_EQ(wait.timerText->text, "");
    RunFor(1.2f);
    EXPECT_EQ(wait.timerText->text, "01:29:59");

    auto cycle = std::make_shared<QuestCycle>();
    bool shownWhenClaimed = false;
    // The handler looks at the popup while the event is being raised, so it records whether the
    // view was still on; a check after ClaimReward sees only the later state.
    cycle->qCycleRewardClaimed.Add(Forever(), [&] { shownWhenClaimed = manager->carRewardPopup->Self().IsActive(); });
    manager->carRewardPopup->ShowReward(cycle);
    manager->carRewardPopup->ClaimReward();
    EXPECT_TRUE(shownWhenClaimed);
    EXPECT_FALSE(manager->carRewardPopup->Self().IsActive());
}

TEST_F(QuestsTest, RemainingTimeLeavesOutWholeDaysAndGoesNegative) {
    Quest quest;
    quest.qid = "wait";
    // The timer starts now, so the whole duration remains and each case's minutes are what gets
    // written.
    prefs::SetString(quest.GetTimerKey(), std::to_string(ServerTimeManager::NOW()));
    // 25 hours is one day and one hour, and only the hour is written. Time already run out keeps
    // its sign on the part it falls in: -2 minutes gives 00:-02:00.
    for (const auto& [minutes, shown] : std::vector<std::pair<int64_t, std::string>>{
             {25 * 60, "01:00:00"}, {90, "01:30:00"}, {0, "00:00:00"}, {-2, "00:-02:00"}}) {
        quest.timeDuration = minutes;
        EXPECT_EQ(RemainingTime(quest), shown);
    }
}

TEST_F(QuestsTest, AGoalOfOneOrLessCompletesOnItsNextCheck) {
    for (const int goal : {1, 0, -3}) {
        QuestTask task;
        task.goal = goal;
        task.CheckTask();
        EXPECT_TRUE(task.isCompleted) << goal;
    }
}

}  // namespace
