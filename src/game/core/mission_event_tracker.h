#pragma once

#include <array>
#include <string>

#include "engine/base/nested_named_enum.h"
#include "engine/base/signal.h"
#include "game/core/constants/consumable_change.h"
#include "game/core/constants/customise_options.h"
#include "game/core/constants/enums.h"
#include "game/core/constants/vehicle_category.h"

/// The facts of play that the missions count. Every record is a value, copied as it is raised.
namespace MissionSystem {

/// What is known of the level being played, sent when it is won or free drive is left.
struct LevelCompleteDataForEvent {
    int levelNumber = 0;
    ChapterMode chapterMode = ChapterMode::SCOLVAR;  ///< FREE in free drive.
    std::string carName;
    VehicleCategory vehicleCategory = VehicleCategory::POPULAR;
    int starCount = 0;  ///< 1..3 for a won level; 0 until then.
    int rulesFollowed = 0;
    int yieldSignFollowed = 0;
    int stopSignFollowed = 0;
    bool searbeltFollowed = false;

    /// All nine, in the order above.
    void SetValue(int level, ChapterMode mode, std::string car, VehicleCategory category, int stars, int rules,
                  int yieldSigns, int stopSigns, bool seatbelt) {
        *this = {level, mode, std::move(car), category, stars, rules, yieldSigns, stopSigns, seatbelt};
    }
    void SetValueToZero() { *this = {}; }
    /// One debug line of the first eight facts.
    void Print() const;
};

struct ChapterDataForMissionEvent {
    struct ChapterData {
        ChapterMode chapterMode = ChapterMode::SCOLVAR;
        bool isUnlocked = false;
        bool isCompleted = false;

        void SetValue(ChapterMode mode, bool unlocked, bool completed) { *this = {mode, unlocked, completed}; }
    };
    std::array<ChapterData, 4> chapterDatas{};  ///< SCOLVAR, NIGHT, CHALLENGES, FREE.

    void SetValue(const std::array<ChapterData, 4>& chapters) { chapterDatas = chapters; }
};

struct CustomisationUnlockForMissionEvent {
    std::string carName;
    VehicleCategory vehicleCategory = VehicleCategory::POPULAR;
    CustomiseOptions customiseOptions = CustomiseOptions::COLORS;
    CustomOptionType customOptionType = CustomOptionType::NONE;

    void SetValue(std::string car, VehicleCategory category, CustomiseOptions kind, CustomOptionType tier) {
        *this = {std::move(car), category, kind, tier};
    }
};

/// One credit of one currency: the other two amounts are 0.
struct ConsumableItemDataForMissionEvent {
    int coinsEarned = 0;
    int keysEarned = 0;
    int blueprintsEarned = 0;
    ConsumableChangeType consumableChangeSource = ConsumableChangeType::None;

    /// Coins, keys, blueprints, then why.
    void SetValue(int coins, int keys, int blueprints, ConsumableChangeType reason) {
        *this = {coins, keys, blueprints, reason};
    }
};

struct CrateDataForMissionEvent {
    NESTED_NAMED_ENUM(CrateDataType, None, CrateVip, CrateFree, Max)
    CrateDataType crateData = CrateDataType::None;

    void SetValue(CrateDataType type) { crateData = type; }
    void SetValueToZero() { crateData = CrateDataType::None; }
    void Print() const;
};

struct MultiplerDataForMissionEvent {
    NESTED_NAMED_ENUM(MultiplerType, None, Multipler2X, Multipler3X, Max)
    MultiplerType multiplerType = MultiplerType::None;

    void SetValue(MultiplerType type) { multiplerType = type; }
    void SetValueToZero() { multiplerType = MultiplerType::None; }
    void Print() const;
};

/// Gifts reach the missions as wallet credits of the gift change types; no event carries this.
struct GiftDataForMissionEvent {
    void SetValue() {}
};

/// The gameplay half of the mission hub: only the tracker raises these, the objectives of the active set hear them.
/// The missions' own progress travels over the other half, beside the objectives. Each event has its handler type
/// and its raiser, `Tigger` and the event's name, spelt so.
namespace MissionEventManager {
using LevelCompleteEvent = Signal<LevelCompleteDataForEvent>::Listener;
using ChapterCompleteEvent = Signal<ChapterDataForMissionEvent>::Listener;
using CarCustomisationUnlockEvent = Signal<CustomisationUnlockForMissionEvent>::Listener;
using ConsumableItemEarnedEvent = Signal<ConsumableItemDataForMissionEvent>::Listener;
using CrateOpenEvent = Signal<CrateDataForMissionEvent>::Listener;
using MultiplerCollectEvent = Signal<MultiplerDataForMissionEvent>::Listener;

inline Signal<LevelCompleteDataForEvent> OnLevelCompleteEvent;
inline Signal<ChapterDataForMissionEvent> OnChapterCompleteEvent;
inline Signal<CustomisationUnlockForMissionEvent> OnCarCustomisationUnlockEvent;
inline Signal<ConsumableItemDataForMissionEvent> OnConsumableItemEarnedEvent;
inline Signal<CrateDataForMissionEvent> OnCrateOpenEvent;
inline Signal<MultiplerDataForMissionEvent> OnMultiplerCollectEvent;

inline void TiggerLevelCompleteEvent(LevelCompleteDataForEvent data) {
    OnLevelCompleteEvent.Raise(data);
}
inline void TiggerChapterCompleteEvent(ChapterDataForMissionEvent data) {
    OnChapterCompleteEvent.Raise(data);
}
inline void TiggerCustomisationUnlockForMissionEvent(CustomisationUnlockForMissionEvent data) {
    OnCarCustomisationUnlockEvent.Raise(data);
}
inline void TiggerConsumableItemEvent(ConsumableItemDataForMissionEvent data) {
    OnConsumableItemEarnedEvent.Raise(data);
}
inline void TiggerCrateOpenEvent(CrateDataForMissionEvent data) {
    OnCrateOpenEvent.Raise(data);
}
inline void TiggerMultiplerCollectEvent(MultiplerDataForMissionEvent data) {
    OnMultiplerCollectEvent.Raise(data);
}
}  // namespace MissionEventManager

/// The one door through which the game reports to the missions. It keeps the facts of the level being played and
/// turns each report into a gameplay event; whether anything listens is the objectives' business.
namespace MissionEventTracker {

/// Asked for the English text of an in-level notice and told to report it; joined by the analytics.
inline Signal<const std::string&, const std::string&> inGamePopupShown;  ///< Popup name, its text key.

/// Clears the level context and stores these.
void LevelStarted(ChapterMode mode, int level, const std::string& car, VehicleCategory category);
void YieldSignFollowed();
void StopSignFollowed();
void SeatBealtRuleFollowed();
void RuleFollowed(int count);
/// Raises the level-complete event with the context, then a chapter snapshot.
void WinLevel(int stars);
/// Free drive left without a result: the context with no stars, only in free drive.
void EndLevelForFreeDrive();
void CustomiseUnlocked(const std::string& car, VehicleCategory category, CustomiseOptions kind, CustomOptionType tier);
void ConsumableItemEarnedEvent(int coins, int keys, int blueprints, ConsumableChangeType reason);
void ChapterUnlock(ChapterMode mode);
void ChapterComplete(ChapterMode mode);
/// A chapter objective that starts listening asks for this, so that a chapter already reached counts at once.
void ChapterUnlockChapterCompleteEvent();
ChapterDataForMissionEvent::ChapterData GetChapterDataForMissionEvent(ChapterMode mode);
/// 1 VIP, 2 free: a crate's reward was claimed.
void CrateOpenEvent(int crateType);
/// The level reward was multiplied by `extraShares` + 1.
void MultiplerCollectEvent(int extraShares);

}  // namespace MissionEventTracker
}  // namespace MissionSystem
