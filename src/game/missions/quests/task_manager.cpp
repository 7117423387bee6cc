/*
 * Takes the player from a quest's task into free drive. StartTheTask notes the kind of task, opens
 * free drive and closes the quest canvas; OpenFreeDrive also works alone, with no task. Mode,
 * state and source travel through shared globals, written before the level manager is asked to
 * start the drive.
 */
#include "game/missions/quests/task_manager.h"

#include "engine/base/log.h"
#include "game/analytics/analytics_event.h"
#include "game/analytics/catalogue/home_events.h"
#include "game/analytics/play_sources.h"
#include "game/chapters/catalogue/level_data_manager.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/progress.h"
#include "game/core/constants/run_state.h"
#include "game/missions/quests/quest_manager.h"
#include "game/openworld/free_drive_state.h"

namespace VNL::QuestSystem {

namespace {
constexpr char kTaskSource[] = "featurepromo_ow_speed_control";
}  // namespace

// A null task still opens free drive, with no promo flag set.
void TaskManager::StartTheTask(QuestTask* task) {
    using namespace VNLGameConstants;
    if (task) {
        switch (task->type) {
            case QuestTaskType::passenger: cameFromPassengerPromoPopup = true; break;
            case QuestTaskType::speed_control: cameFromSpeedControlPromoPopup = true; break;
            case QuestTaskType::valet_parking: cameFromValetParkingPromoPopup = true; break;
            default: break;
        }
    }
    OpenFreeDrive();
    if (questManager) questManager->CloseQuestCanvas();
}

void TaskManager::OpenFreeDrive() {
    using namespace VNLGameConstants;
    const std::string source = std::string(kTaskSource) + "_task view";
    // Sent before curMode changes below, so the mode string is read while the earlier mode still
    // stands.
    VNLFirebaseEventsManager::SelectChapter(GetTheCurrentModeStringForFirebaseEvents(), true, "tap", source);
    levelFromSource = source;
    openworldEventsLevelSource = source;
    levelFromSourceFromChapterScreen = kTaskSource;
    curMode = ChapterMode::FREE;
    gameState = GameStates::GAME_PLAY;
    if (LevelDataManager* levels = LevelDataManager::instance.Get()) levels->StartFreeDrive(true, true);
    LastPlayedChapter = ChapterMode::FREE;
    LogInfo("SET LAST PLD CHPTER " + EnumName(ChapterMode::FREE));
}

void TaskManager::EvaluateTasks() {
    LogInfo("EvaluateTasks");
    // The instance is tested first, so a missing manager is never asked for its cycle.
    if (!QuestManager::Instance || !QuestManager::Instance->ActiveQCycle()) LogError("Error Q cycle is not found");
}

}  // namespace VNL::QuestSystem
