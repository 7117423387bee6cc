#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "game/missions/quests/quest_manager.h"
#include "mutations.h"
#include "support/engine_test.h"

// The stored quest cycle, spoilt in each way of the mutated documents: what reads it must not throw, an unreadable
// one gives way to the running cycle or a fresh one, and the quest screen opens on whatever is stored afterwards.
namespace {

using namespace VNL::QuestSystem;

constexpr char kStored[] = "activeQuestCycle";

class StoredQuestCycle : public EngineTest {
protected:
    QuestManager* manager = nullptr;
    std::string sound;  ///< The stored text of a cycle the game made.

    void SetUp() override {
        LoadScene(BuildQuestSystem);
        manager = QuestManager::Instance.Get();
        manager->ShowQuestCanvas();
        RunFrames(2);
        sound = prefs::GetString(kStored);
        ASSERT_FALSE(sound.empty());
    }

    static bool Readable() {
        try {
            QuestManager::GetSavedQuest();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
};

TEST_F(StoredQuestCycle, AnUnreadableOneGivesWayToAFreshCycleAndTheScreenStillOpens) {
    Random random(4245);
    int refused = 0;
    for (const Mutation& mutation : Mutations()) {
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(Format("{0}, round {1}", mutation.name, round));
            // No cycle running, as at the start of a run: the refusal draws a fresh one from the document.
            manager->qCycle = nullptr;
            const std::string spoilt = mutation.spoil(sound, random);
            prefs::SetString(kStored, spoilt);
            const bool readable = Readable();
            EXPECT_NO_THROW(QuestManager::CheckTheTasks());
            if (readable) {
                EXPECT_EQ(prefs::GetString(kStored), spoilt) << "a readable cycle was thrown away";
            } else {
                ++refused;
                ASSERT_TRUE(Readable()) << "the unreadable text is still stored";
                const auto fresh = QuestManager::GetSavedQuest();
                ASSERT_TRUE(fresh && fresh->activeQuest);
                EXPECT_EQ(fresh->questList.size(), size_t{QuestManager::questCount});
            }
            // Opening the screen on what is stored now shows a cycle, spoilt numbers and shapes and all.
            manager->ShowQuestCanvas();
            RunFrames(2);
            EXPECT_TRUE(manager->ActiveQCycle());
            manager->CloseQuestCanvas();
            if (HasFailure()) return;
        }
    }
    EXPECT_GT(refused, 4) << "too few of the spoilt texts were unreadable to show the refusal";
}

TEST_F(StoredQuestCycle, TheRunningCycleTakesThePlaceOfAnUnreadableOne) {
    QuestCycle* running = manager->ActiveQCycle();
    for (const std::string& spoilt : {std::string("{\"questList\":[{\"qid\""), std::string("[]"), std::string("7"),
                                      std::string(1, '\0'), std::string(30'000, '[')}) {
        SCOPED_TRACE(spoilt.substr(0, 20));
        prefs::SetString(kStored, spoilt);
        EXPECT_NO_THROW(QuestManager::CheckTheTasks());
        EXPECT_EQ(prefs::GetString(kStored), running->ToJson().Dump());
        EXPECT_EQ(manager->ActiveQCycle(), running) << "the running cycle was replaced";
    }
}

}  // namespace
