#include "game/missions/register.h"

#include "game/core/back_key.h"
#include "game/missions/links/cars_link.h"
#include "game/missions/links/level_link.h"
#include "game/missions/mission_system_ui_manager.h"

void RegisterMissions() {
    JoinMissionsToCars();
    JoinMissionsToLevel();
    BackKeyChain::Join(BackKeyChain::Row::MissionPopups, [] {
        const Ref<MissionSystemUIManager>& missions = MissionSystemUIManager::instance;
        if (!missions || !missions->IsAnyPopupOpen()) return false;
        missions->CloseAllPopup();
        return true;
    });
}
