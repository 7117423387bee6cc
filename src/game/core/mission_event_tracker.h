#pragma once

#include <string>

#include "engine/base/signal.h"
#include "game/core/constants/consumable_change.h"
#include "game/core/constants/customise_options.h"
#include "game/core/constants/enums.h"
#include "game/core/constants/vehicle_category.h"

/// Tells the missions what the player has done. Each call raises its signal, which the missions' objectives listen
/// to; until they do, nothing listens.
namespace MissionSystem::MissionEventTracker {

inline Signal<int, int, int, ConsumableChangeType> onConsumableItemEarned;  ///< Coins, keys, blueprints.
inline Signal<> onSeatBeltRuleFollowed;
inline Signal<> onEndLevelForFreeDrive;
inline Signal<ChapterMode, int, const std::string&, VehicleCategory> onLevelStarted;  ///< Mode, level, car, category.
inline Signal<ChapterMode> onChapterUnlock;
inline Signal<> onStopSignFollowed;
inline Signal<> onYieldSignFollowed;
inline Signal<int> onRuleFollowed;       ///< How many.
inline Signal<int> onWinLevel;           ///< Stars.
inline Signal<int> onMultiplierCollect;  ///< Extra shares.
/// Car, its category, the kind of option and the option's tier.
inline Signal<const std::string&, VehicleCategory, CustomiseOptions, CustomOptionType> onCustomiseUnlocked;

inline void ConsumableItemEarnedEvent(int coins, int keys, int blueprints, ConsumableChangeType reason) {
    onConsumableItemEarned.Raise(coins, keys, blueprints, reason);
}
inline void SeatBealtRuleFollowed() {
    onSeatBeltRuleFollowed.Raise();
}
inline void EndLevelForFreeDrive() {
    onEndLevelForFreeDrive.Raise();
}
inline void LevelStarted(ChapterMode mode, int level, const std::string& car, VehicleCategory category) {
    onLevelStarted.Raise(mode, level, car, category);
}
inline void ChapterUnlock(ChapterMode mode) {
    onChapterUnlock.Raise(mode);
}
inline void StopSignFollowed() {
    onStopSignFollowed.Raise();
}
inline void YieldSignFollowed() {
    onYieldSignFollowed.Raise();
}
inline void RuleFollowed(int count) {
    onRuleFollowed.Raise(count);
}
inline void WinLevel(int stars) {
    onWinLevel.Raise(stars);
}
inline void MultiplerCollectEvent(int extraShares) {
    onMultiplierCollect.Raise(extraShares);
}
inline void CustomiseUnlocked(const std::string& car, VehicleCategory category, CustomiseOptions kind,
                              CustomOptionType tier) {
    onCustomiseUnlocked.Raise(car, category, kind, tier);
}

}  // namespace MissionSystem::MissionEventTracker
