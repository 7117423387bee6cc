#include "game/core/mission_event_tracker.h"

#include "engine/base/log.h"
#include "game/core/constants/run_state.h"
#include "game/core/score_manager.h"

namespace MissionSystem {

void LevelCompleteDataForEvent::Print() const {
    LogInfo("LevelCompleteDataForEvent levelNumber : " + std::to_string(levelNumber) +
            " , chapterMode : " + std::string(EnumName(chapterMode)) + " , carName : " + carName +
            " , vehicleCategory : " + std::string(EnumName(vehicleCategory)) +
            " , starCount : " + std::to_string(starCount) + " , rulesFollowed : " + std::to_string(rulesFollowed) +
            " , yieldSignFollowed : " + std::to_string(yieldSignFollowed) +
            " , yeildSignFollowed : " + std::to_string(stopSignFollowed));
}

void CrateDataForMissionEvent::Print() const {
    LogInfo("CrateDataForMissionEvent crateData : " + std::string(EnumName(crateData)));
}

void MultiplerDataForMissionEvent::Print() const {
    LogInfo("MultiplerDataForMissionEvent multiplerType : " + std::string(EnumName(multiplerType)));
}

}  // namespace MissionSystem

namespace MissionSystem::MissionEventTracker {
namespace {

LevelCompleteDataForEvent levelCompleteDataForEvent;
CustomisationUnlockForMissionEvent customisationUnlockForMissionEvent;

constexpr ChapterMode kSnapshotChapters[] = {ChapterMode::SCOLVAR, ChapterMode::NIGHT, ChapterMode::CHALLENGES,
                                             ChapterMode::FREE};

/// Built anew for every report, so that it always shows the chapters as they stand.
ChapterDataForMissionEvent ChapterSnapshot() {
    ChapterDataForMissionEvent snapshot;
    for (size_t i = 0; i < snapshot.chapterDatas.size(); ++i)
        snapshot.chapterDatas[i] = GetChapterDataForMissionEvent(kSnapshotChapters[i]);
    return snapshot;
}

void RaiseChapterEvent() {
    MissionEventManager::OnChapterCompleteEvent.Raise(ChapterSnapshot());
}

}  // namespace

void LevelStarted(ChapterMode mode, int level, const std::string& car, VehicleCategory category) {
    levelCompleteDataForEvent.SetValueToZero();
    levelCompleteDataForEvent.chapterMode = mode;
    levelCompleteDataForEvent.levelNumber = level;
    levelCompleteDataForEvent.carName = car;
    levelCompleteDataForEvent.vehicleCategory = category;
}

void YieldSignFollowed() {
    ++levelCompleteDataForEvent.yieldSignFollowed;
    inGamePopupShown.Raise("yield_followed", "YieldFollowed.Text");
}

void StopSignFollowed() {
    ++levelCompleteDataForEvent.stopSignFollowed;
    inGamePopupShown.Raise("stop_followed", "StopFollowed.Text");
}

void SeatBealtRuleFollowed() {
    levelCompleteDataForEvent.searbeltFollowed = true;
}

void RuleFollowed(int count) {
    levelCompleteDataForEvent.rulesFollowed += count;
}

void WinLevel(int stars) {
    levelCompleteDataForEvent.starCount = stars;
    MissionEventManager::OnLevelCompleteEvent.Raise(levelCompleteDataForEvent);
    ChapterComplete(levelCompleteDataForEvent.chapterMode);
}

void EndLevelForFreeDrive() {
    if (VNLGameConstants::curMode != ChapterMode::FREE) return;
    MissionEventManager::OnLevelCompleteEvent.Raise(levelCompleteDataForEvent);
}

void CustomiseUnlocked(const std::string& car, VehicleCategory category, CustomiseOptions kind, CustomOptionType tier) {
    customisationUnlockForMissionEvent = {car, category, kind, tier};
    MissionEventManager::OnCarCustomisationUnlockEvent.Raise(customisationUnlockForMissionEvent);
}

void ConsumableItemEarnedEvent(int coins, int keys, int blueprints, ConsumableChangeType reason) {
    MissionEventManager::OnConsumableItemEarnedEvent.Raise({coins, keys, blueprints, reason});
}

void ChapterUnlock(ChapterMode /*mode*/) {
    RaiseChapterEvent();
}

void ChapterComplete(ChapterMode /*mode*/) {
    RaiseChapterEvent();
}

void ChapterUnlockChapterCompleteEvent() {
    RaiseChapterEvent();
}

ChapterDataForMissionEvent::ChapterData GetChapterDataForMissionEvent(ChapterMode mode) {
    return {mode, ScoreManager::IsChapterUnlocked(mode), ScoreManager::IsChapterCompleted(mode)};
}

void CrateOpenEvent(int crateType) {
    using Type = CrateDataForMissionEvent::CrateDataType;
    const Type type = crateType == 1 ? Type::CrateVip : crateType == 2 ? Type::CrateFree : Type::None;
    MissionEventManager::OnCrateOpenEvent.Raise({type});
}

void MultiplerCollectEvent(int extraShares) {
    using Type = MultiplerDataForMissionEvent::MultiplerType;
    MissionEventManager::OnMultiplerCollectEvent.Raise({extraShares == 1 ? Type::Multipler2X : Type::Multipler3X});
}

const LevelCompleteDataForEvent& LevelContext() {
    return levelCompleteDataForEvent;
}

}  // namespace MissionSystem::MissionEventTracker
