#pragma once

#include "engine/storage/stored.h"

/// The mission sets.
/// TODO(missions): there is no mission data to load or start yet.
namespace MissionSystem::MissionManager {

inline constexpr Stored<int> kFirstSetState{"StartFirstMissionSet"};  ///< 1 not started, 2 started.

inline void Init() {}
inline void ShowMissionScreenFromGameOver() {}

inline bool IsThisCarUnlockByMission(const std::string& /*car*/) {
    return false;
}
/// -1 when no mission gives the car.
inline int GetUnlockByMissionNumberForThisCar(const std::string& /*car*/) {
    return -1;
}

inline void StartTheFirstMissionSet(bool forUpdate) {
    if (!forUpdate || !kFirstSetState.Exists()) kFirstSetState = 2;
}

inline void MissionSetNotStarted() {
    if (!kFirstSetState.Exists()) kFirstSetState = 1;
}

}  // namespace MissionSystem::MissionManager
