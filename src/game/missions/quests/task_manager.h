/*
 * Starts free drive for a quest's task and closes the quest canvas on the way.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/missions/quests/quest_data.h"

namespace VNL::QuestSystem {

class QuestManager;

class TaskManager : public Component {
public:
    // May be empty; the canvas is then left alone.
    Ref<QuestManager> questManager;

    void StartTheTask(QuestTask* task);
    static void OpenFreeDrive();
    static void EvaluateTasks();
};

}  // namespace VNL::QuestSystem
