#include "game/missions/register.h"

#include "engine/base/ref.h"
#include "game/core/back_key.h"
#include "game/core/score_manager.h"
#include "game/missions/mission_event_tracker.h"
#include "game/missions/mission_system_ui_manager.h"

void RegisterMissions() {
    ScoreManager::OnItemsEarned.Add(Forever(), &MissionSystem::MissionEventTracker::ConsumableItemEarnedEvent);
    BackKeyChain::Join(BackKeyChain::Row::MissionPopups, [] {
        const Ref<MissionSystemUIManager>& missions = MissionSystemUIManager::instance;
        if (!missions || !missions->IsAnyPopupOpen()) return false;
        missions->CloseAllPopup();
        return true;
    });
}
