/*
 * Turns reports from play into the gameplay events that missions listen to. One shared level
 * context is reset by LevelStarted, filled by the sign and rule reports, and sent by WinLevel or
 * EndLevelForFreeDrive, so LevelStarted has to come first for each level. The chapter reports all
 * send the same kind of fresh snapshot, read from ScoreManager. Currency, crate and multiplier
 * reports build a record on the spot and keep nothing afterwards.
 */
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

// The order is the one documented for chapterDatas. The loop in ChapterSnapshot takes its length
// from the four-element array, so this list needs four entries too.
constexpr ChapterMode kSnapshotChapters[] = {ChapterMode::SCOLVAR, ChapterMode::NIGHT, ChapterMode::CHALLENGES,
                                             ChapterMode::FREE};

/// Built anew for every report, so that it always shows the chapters as they stand.
ChapterDataForMissionEvent ChapterSnapshot() {
    std::array<ChapterDataForMissionEvent::ChapterData, 4> chapters{};
    for (size_t i = 0; i < chapters.size(); ++i) chapters[i] = GetChapterDataForMissionEvent(kSnapshotChapters[i]);
    ChapterDataForMissionEvent snapshot;
    snapshot.SetValue(chapters);
    return snapshot;
}

void RaiseChapterEvent() {
    MissionEventManager::TiggerChapterCompleteEvent(ChapterSnapshot());
}

}  // namespace

void LevelStarted(ChapterMode mode, int level, const std::string& car, VehicleCategory category) {
    // The reset comes before the new facts, since stars, rule and sign counts and the seat belt
    // flag would otherwise carry over from the previous level.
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
    // Stars go into the context before it is raised, because the event takes a copy. The chapter
    // snapshot follows the level event, and the context stays filled until the next LevelStarted.
    levelCompleteDataForEvent.starCount = stars;
    MissionEventManager::TiggerLevelCompleteEvent(levelCompleteDataForEvent);
    ChapterComplete(levelCompleteDataForEvent.chapterMode);
}

void EndLevelForFreeDrive() {
    // The check reads the current mode, not the mode stored in the context; in other modes the
    // call does nothing.
    if (VNLGameConstants::curMode != ChapterMode::FREE) return;
    MissionEventManager::TiggerLevelCompleteEvent(levelCompleteDataForEvent);
}

void CustomiseUnlocked(const std::string& car, VehicleCategory category, CustomiseOptions kind, CustomOptionType tier) {
    customisationUnlockForMissionEvent.SetValue(car, category, kind, tier);
    MissionEventManager::TiggerCustomisationUnlockForMissionEvent(customisationUnlockForMissionEvent);
}

void ConsumableItemEarnedEvent(int coins, int keys, int blueprints, ConsumableChangeType reason) {
    ConsumableItemDataForMissionEvent earned;
    earned.SetValue(coins, keys, blueprints, reason);
    MissionEventManager::TiggerConsumableItemEvent(earned);
}

// The mode is ignored here and in ChapterComplete, since the snapshot holds all four chapters
// whichever one changed.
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
    ChapterDataForMissionEvent::ChapterData chapter;
    chapter.SetValue(mode, ScoreManager::IsChapterUnlocked(mode), ScoreManager::IsChapterCompleted(mode));
    return chapter;
}

void CrateOpenEvent(int crateType) {
    using Type = CrateDataForMissionEvent::CrateDataType;
    // Maps 1 to CrateVip and 2 to CrateFree; another number still raises the event, with None.
    const Type type = crateType == 1 ? Type::CrateVip : crateType == 2 ? Type::CrateFree : Type::None;
    CrateDataForMissionEvent crate;
    crate.SetValue(type);
    MissionEventManager::TiggerCrateOpenEvent(crate);
}

void MultiplerCollectEvent(int extraShares) {
    using Type = MultiplerDataForMissionEvent::MultiplerType;
    MultiplerDataForMissionEvent multiplied;
    // The type names the whole factor, extraShares + 1: one extra share gives 2X, two give 3X.
    multiplied.SetValue(extraShares == 1 ? Type::Multipler2X : Type::Multipler3X);
    MissionEventManager::TiggerMultiplerCollectEvent(multiplied);
}

}  // namespace MissionSystem::MissionEventTracker
