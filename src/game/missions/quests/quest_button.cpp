/*
 * Opens the quest canvas on a click; the manager is looked up per click, so it may appear later.
 */
#include "game/missions/quests/quest_button.h"

#include "engine/ui/controls.h"
#include "game/missions/quests/quest_manager.h"

namespace VNL::QuestSystem {

void QuestButton::OnStart() {
    if (questBtn)
        questBtn->Require<ui::Button>().clicked.Add(*this, [] {
            if (QuestManager::Instance) QuestManager::Instance->ShowQuestCanvas();
        });
}

}  // namespace VNL::QuestSystem
