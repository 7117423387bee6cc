#pragma once

#include <string>
#include <vector>

#include "engine/storage/stored.h"
#include "game/missions/core/mission_data.h"

/// Loads the mission sets, starts them, hears their completion and claims, pays the rewards and tells the garage
/// which cars missions give. Not the ride registry of free drive.
namespace MissionSystem::MissionManager {

NAMED_ENUM(MissionSetStartStatus, None, NotStartedFirstMissionSet, StartedFirstMissionSet, Max)

inline constexpr char ResourcePath[] = "GameData/MissionData";
inline constexpr char MissionDataVersionPrefixKey[] = "MissionSystemVersion";
inline constexpr char StartFirstMissionSetPrefixKey[] = "StartFirstMissionSet";
inline constexpr int missionStartLevelNumber = 8;

inline const Stored<int> kFirstSetState{StartFirstMissionSetPrefixKey, 0};  ///< 1 not started, 2 started.

/// The loaded data; null before `Init` or when it is missing.
MissionData* missionData();
MissionSetStartStatus missionSet1StartStatus();

void Init();
MissionSet* GetActiveMissionSet();
void StartTheFirstMissionSet(bool forUpdate);
void MissionSetNotStarted();
void StartMissionSet(int position);
/// The level end of a lesson past level 7: the introduction of a new set, or the claim of a finished one.
void ShowMissionScreenFromGameOver();
void MissionSetComplete(MissionSetCompleteData data);
void ClaimTheMissionSet(std::shared_ptr<MissionSetClaimData> claim);
void MissionSetCompleteRewardUser(const MissionRewardData& reward, int setPosition);

bool IsCarUnlocked(const std::string& car);
bool IsThisCarUnlockByMission(const std::string& car);
/// -1 when no mission gives the car.
int GetUnlockByMissionNumberForThisCar(const std::string& car);

void ShowMissionListScreen(const std::string& source);
void ShowMissionNotStartedScreen(const std::string& source);
bool IsMissionSetValuesSameFromOldValue();
/// The missions of the active set whose count moved since the player last saw it.
std::vector<const Mission*> GetChangedMissionsArray();
void MissionSetCurrentProgressValuesSetToDisplayBlip();

}  // namespace MissionSystem::MissionManager
