/*
 * Connects the missions to the rest of the game by handing over builders, readers and listeners.
 * RegisterMissions makes these links, while AddMissionsServices builds the popup manager and the
 * quest screen under a root object. The back key handler looks the manager up through its static
 * instance at each press, so it copes with a press before the manager exists.
 */
#include "game/missions/register.h"

#include "engine/base/json.h"
#include "engine/scene/scenes.h"
#include "engine/storage/assets.h"
#include "engine/text/localisation.h"
#include "game/analytics/catalogue/level_events.h"
#include "game/core/back_key.h"
#include "game/core/mission_buttons_place.h"
#include "game/missions/core/mission_manager.h"
#include "game/missions/links/cars_link.h"
#include "game/missions/links/level_link.h"
#include "game/missions/quests/quest_button.h"
#include "game/missions/quests/quest_manager.h"
#include "game/missions/screens/mission_buttons.h"
#include "game/missions/screens/mission_list_prototype.h"
#include "game/missions/screens/mission_system_ui_manager.h"
#include "game/theme/theme.h"

void RegisterMissions() {
    namespace manager = MissionSystem::MissionManager;
    assets::Register<MissionSystem::MissionData>(manager::ResourcePath, [] {
        return MissionSystem::MissionData::FromJson(assets::ReadJson("GameData/MissionData.json"));
    });
    scenes::Register(MissionSystem::kMissionListUIScene, MissionSystem::BuildMissionListUIScene);
    JoinMissionsToCars();
    JoinMissionsToLevel();
    MissionSystem::JoinMissionButtons();
    // Forever() stands where other listeners name their component, as no object here could own
    // this one.
    MissionSystem::MissionEventTracker::inGamePopupShown.Add(
        Forever(), [](const std::string& popup, const std::string& key) {
            VNLFirebaseEventsManager::DisplayInGamePopUp("shown", popup, TrEnglish(key));
        });
    MissionButtonsPlace::addQuestButton.Join([](Object& row) -> Object* {
        Object& button = theme::IconButton(row, "quests", "map", {});
        button.Add<VNL::QuestSystem::QuestButton>().questBtn = button;
        return &button;
    });
    BackKeyChain::Join(BackKeyChain::Row::MissionPopups, [] {
        MissionSystemUIManager* missions = MissionSystemUIManager::instance.Get();
        // False says that no popup took the press; true follows once the open ones have been told
        // to close.
        if (!missions || !missions->IsAnyPopupOpen()) return false;
        missions->CloseAllPopup();
        return true;
    });
}

void AddMissionsServices(Object& root) {
    MissionSystem::BuildMissionSystemUIManager(root);
    VNL::QuestSystem::BuildQuestSystem(root);
}
