/*
 * Fills the level's hooks from free drive: the joined ones return an answer, the added ones carry
 * out an action. Each action tests its instance when it runs, so it does nothing while that object
 * is absent.
 */
#include "game/freedrive/links/level_link.h"

#include "engine/base/ref.h"
#include "game/freedrive/free_drive_game_manager.h"
#include "game/freedrive/open_world_road_sign_holder.h"
#include "game/freedrive/rides/ride_screens.h"
#include "game/level/free_drive_link.h"

void JoinFreeDriveToLevel() {
    LevelFreeDrive::cityAvailable.Join(FreeDriveGameManager::IsAvailable);
    // True for the intro screen as well, whereas rideRewardShowing below answers for the reward
    // screen alone.
    LevelFreeDrive::rideScreensShowing.Join(
        [] { return MissionUIManager::IsRewardScreenShowing() || MissionUIManager::IsIntroScreenShowing(); });
    LevelFreeDrive::rideRewardShowing.Join(MissionUIManager::IsRewardScreenShowing);
    LevelFreeDrive::learnRoadSignsFromRide.Add(Forever(), [] {
        if (MissionUIManager::instance) MissionUIManager::instance->LearnRoadSigns();
    });
    LevelFreeDrive::roadSignsRearmed.Add(Forever(), [] {
        if (OpenWorldRoadSignHolder::instance) OpenWorldRoadSignHolder::instance->Reset();
    });
    LevelFreeDrive::navigationStopped.Add(Forever(), [] {
        if (FreeDriveGameManager::Instance) FreeDriveGameManager::Instance->StopNavigation();
    });
    LevelFreeDrive::carToSpawnPoint.Add(Forever(), [] {
        if (FreeDriveGameManager::Instance) FreeDriveGameManager::Instance->MovePlayerCarToSpawnPoint();
    });
}
