#pragma once

#include <string>

#include "game/core/constants/enums.h"
#include "game/core/constants/vehicle_category.h"

/// Tells the missions what the player has done.
/// TODO(missions): no objective listens yet.
namespace MissionSystem::MissionEventTracker {

inline void ConsumableItemEarnedEvent(int /*coins*/, int /*keys*/, int /*blueprints*/, ConsumableChangeType) {}
inline void SeatBealtRuleFollowed() {}
inline void EndLevelForFreeDrive() {}
inline void LevelStarted(ChapterMode, int /*level*/, const std::string& /*car*/, VehicleCategory) {}
inline void ChapterUnlock(ChapterMode) {}
inline void StopSignFollowed() {}
inline void YieldSignFollowed() {}
inline void RuleFollowed(int /*count*/) {}
inline void WinLevel(int /*stars*/) {}
inline void MultiplerCollectEvent(int /*extraShares*/) {}

}  // namespace MissionSystem::MissionEventTracker
