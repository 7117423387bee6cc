/*
 * Counts gameplay events toward the target of a mission objective and announces when the target is
 * met. A family class registers one handler with one event, the kind derived from it decides
 * whether and by how much an event counts, and the base class does the counting. Each count passes
 * through `IncrementObjectiveCount`, which stores it, reports it, raises the progress event and
 * then checks for completion. Count and completion flag live in the preference store under keys
 * built from the set's key, so `Init` or `ResetData` must supply that key before anything is
 * counted.
 */
#include "game/missions/core/objective.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "engine/text/localisation.h"
#include "game/analytics/analytics_event.h"
#include "game/core/constants/run_state.h"
#include "game/core/lib/logger.h"

namespace MissionSystem {

namespace events = MissionEventManager;

// A set key "setA" and a prefix "win" give "setA_win_count". Two objectives of one set need
// different prefixes or they would share a count, and changing either part leaves the saved
// progress behind under the old key.
std::string Objective::CountKey() const {
    return missionSetKey + "_" + keyPrefix + "_count";
}

std::string Objective::CompleteKey() const {
    return missionSetKey + "_" + keyPrefix + "_complete";
}

void Objective::Init(const std::string& setKey, int objectivePosition, int setPosition) {
    missionSetKey = setKey;
    objectiveID = objectivePosition;
    missionSetID = setPosition;
}

// Read from the store on each call; a missing key means not completed.
bool Objective::completed() const {
    return prefs::GetInt(CompleteKey(), 0) == 1;
}

// Writes the flag without saving. The callers here, an increment and a reset, save once they have
// made all their changes.
void Objective::completed(bool done) const {
    prefs::SetInt(CompleteKey(), done ? 1 : 0);
}

// The flag is written before the event goes out, so a listener that asks whether this objective is
// completed already gets yes.
void Objective::ObjectiveComplete() {
    completed(true);
    MissionCompleteData done;
    done.SetData(this, objectiveID, missionSetID);
    events::TiggerMissionCompleteEvent(done);
}

// Refreshes the cached count from the store. Without a set key it logs an error and answers 0,
// leaving the cache as it was.
int Objective::GetObjectiveCompleteCount() {
    if (missionSetKey.empty()) {
        DontDebug::LogError("GetObjectiveCompleteCount error is null called : " + name);
        return 0;
    }
    objectiveCount = prefs::GetInt(CountKey(), 0);
    return objectiveCount;
}

void Objective::IncrementObjectiveCount(int count) {
    if (IsCompleted()) return;
    const int stored = GetObjectiveCompleteCount();
    // With 4 stored, a target of 5 and 3 to add, the result is 5, not 7. The inner maximum keeps
    // the upper bound from falling below 0, since `std::clamp` is undefined when its bounds are
    // reversed.
    objectiveCount = std::clamp(stored + count, 0, std::max(0, objectiveCompleteCount));
    // Stored before the calls below, because the report and the completion check read the count
    // back from the store.
    prefs::SetInt(CountKey(), objectiveCount);
    AttemptMissionFirebaseEvent();
    TriggerObjectiveUpdatedEvent();
    CheckForCompletion();
    // Comes last so that one save covers the count and, when the target was met, the completion
    // flag.
    prefs::Save();
}

void Objective::CheckForCompletion(bool /*check*/) {
    // Keeps completion to a single announcement: once the flag is set, further checks end here
    // until a reset clears it.
    if (IsCompleted()) return;
    if (missionSetKey.empty()) {
        DontDebug::LogError("IsCompleted error is null called : " + name);
        return;
    }
    // A target of 0 is met by a count of 0, so such an objective completes at its first check.
    if (prefs::GetInt(CountKey(), 0) < objectiveCompleteCount) return;
    ObjectiveComplete();
    CompleteMissionFirebaseEvent();
}

// Raised before the completion check, so on the last step listeners hear the progress first and
// the completion second.
void Objective::TriggerObjectiveUpdatedEvent() {
    MissionCompleteData counted;
    counted.SetData(this, objectiveID, missionSetID);
    events::TiggerMissionProgressUpdateEvent(counted);
}

// Takes the key as an argument and keeps it, so it works before `Init`. It should come before
// `Subscribe`, which passes over an objective still marked completed.
void Objective::ResetData(const std::string& setKey) {
    missionSetKey = setKey;
    completed(false);
    prefs::SetInt(CountKey(), 0);
    prefs::Save();
}

// The set number is sent counting from one, so the set at position 0 is reported as 1. The count
// comes from the store and so includes the increment that caused the report.
void Objective::SendMissionEvent(const std::string& event) const {
    // The chapter mode's own name, not the mode word of the other reports: "night", not "night_driving".
    AnalyticsEvent(event)
        .ModeName()
        .Level()
        .Add("item_type", "missions")
        .Add("missions_no", missionSetID + 1)
        .Add("type", GetObjectiveType())
        .Add("count", prefs::GetInt(CountKey(), 0))
        .Send();
}

// The families: each registers its one handler, removing it first so that it is registered once.

namespace {

// Registered twice, an objective would count one event twice. The handler is a pointer to the
// family's virtual method, and calling through it reaches the override of the actual kind, so the
// kinds need no registration of their own.
template <class Record, class Family>
void ListenOnce(Signal<Record>& event, Family& objective, void (Family::*handler)(Record)) {
    event.Remove(objective, handler);
    event.Add(objective, handler);
}

}  // namespace

void LevelObjective::Subscribe() {
    if (!IsCompleted()) ListenOnce(events::OnLevelCompleteEvent, *this, &LevelObjective::LevelCompleteEventCalled);
}

// Has to name the same handler as `Subscribe`, the family's own. An objective that completes while
// listening stays registered until this runs, but its increments are ignored.
void LevelObjective::Unsubscribe() {
    events::OnLevelCompleteEvent.Remove(*this, &LevelObjective::LevelCompleteEventCalled);
}

void ChapterObjective::Subscribe() {
    if (!IsCompleted())
        ListenOnce(events::OnChapterCompleteEvent, *this, &ChapterObjective::ChapterCompleteEventCalled);
    // Asks for the chapter states after registering; the other way round, this objective would
    // miss them and a chapter reached earlier would not count. It can therefore complete before
    // `Subscribe` returns.
    MissionEventTracker::ChapterUnlockChapterCompleteEvent();
}

void ChapterObjective::Unsubscribe() {
    events::OnChapterCompleteEvent.Remove(*this, &ChapterObjective::ChapterCompleteEventCalled);
}

// Hears credits from all sources; the derived kind picks out the ones that count.
void ConsumableItemObjective::Subscribe() {
    if (!IsCompleted())
        ListenOnce(events::OnConsumableItemEarnedEvent, *this, &ConsumableItemObjective::ConsumableEventCalled);
}

void ConsumableItemObjective::Unsubscribe() {
    events::OnConsumableItemEarnedEvent.Remove(*this, &ConsumableItemObjective::ConsumableEventCalled);
}

void CrateObjective::Subscribe() {
    if (!IsCompleted()) ListenOnce(events::OnCrateOpenEvent, *this, &CrateObjective::CrateOpenEvent);
}

void CrateObjective::Unsubscribe() {
    events::OnCrateOpenEvent.Remove(*this, &CrateObjective::CrateOpenEvent);
}

void MultiplerObjective::Subscribe() {
    if (!IsCompleted()) ListenOnce(events::OnMultiplerCollectEvent, *this, &MultiplerObjective::MultiplerCollectEvent);
}

void MultiplerObjective::Unsubscribe() {
    events::OnMultiplerCollectEvent.Remove(*this, &MultiplerObjective::MultiplerCollectEvent);
}

void CarCustomisationObjectiveBase::Subscribe() {
    if (!IsCompleted())
        ListenOnce(events::OnCarCustomisationUnlockEvent, *this,
                   &CarCustomisationObjectiveBase::CarCustomisationUnlocked);
}

void CarCustomisationObjectiveBase::Unsubscribe() {
    events::OnCarCustomisationUnlockEvent.Remove(*this, &CarCustomisationObjectiveBase::CarCustomisationUnlocked);
}

// The kinds: what each counts.

void WinLevelObjective::LevelCompleteEventCalled(LevelCompleteDataForEvent level) {
    // Free drive never counts toward a win, whichever kind is chosen.
    if (level.chapterMode == ChapterMode::FREE) return;
    switch (winLevelMissiontype) {
        case WinLevelMission::WinLevel: return IncrementObjectiveCount();
        case WinLevelMission::WinLevelWith3Star:
            if (level.starCount >= 3) IncrementObjectiveCount();
            return;
        case WinLevelMission::WinWithCarCategory:
            if (level.vehicleCategory == vehicleCategory) IncrementObjectiveCount();
            return;
        // Adds stars rather than wins: a level won with 3 stars adds 3 here but only 1 under
        // `WinLevelWith3Star`.
        case WinLevelMission::WinStarCount:
            if (level.starCount >= 1) IncrementObjectiveCount(level.starCount);
            return;
        default: return;
    }
}

// The target is part of the word, so five wins are reported as "win_5_level". The result goes out
// as the report's "type".
std::string WinLevelObjective::GetObjectiveType() const {
    const int n = objectiveCompleteCount;
    switch (winLevelMissiontype) {
        case WinLevelMission::WinLevel: return Format("win_{0}_level", n);
        case WinLevelMission::WinLevelWith3Star: return Format("win_3_stars_in_a_level_{0}_times", n);
        case WinLevelMission::WinWithCarCategory: return Format("win_{0}_level_car_{1}", n, EnumName(vehicleCategory));
        case WinLevelMission::WinStarCount: return Format("win_stars_{0}", n);
        default: return Format("win_level_default_{0}", n);
    }
}

// Signs and rules add as many as were obeyed, so 4 stop signs in one level add 4, while the
// seatbelt adds one per level. The checks for at least 1 matter because even an increment of 0
// would send an attempt report and raise the progress event.
void RoadSignFollowLevelObjective::LevelCompleteEventCalled(LevelCompleteDataForEvent level) {
    switch (roadsignMissionEnum) {
        case RoadsignMissionEnum::YieldFollowed:
            if (level.yieldSignFollowed >= 1) IncrementObjectiveCount(level.yieldSignFollowed);
            return;
        case RoadsignMissionEnum::StopFollowed:
            if (level.stopSignFollowed >= 1) IncrementObjectiveCount(level.stopSignFollowed);
            return;
        case RoadsignMissionEnum::SeatbeltFollowed:
            if (level.searbeltFollowed) IncrementObjectiveCount();
            return;
        case RoadsignMissionEnum::RulesFollowed:
            if (level.rulesFollowed >= 1) IncrementObjectiveCount(level.rulesFollowed);
            return;
        default: return;
    }
}

std::string RoadSignFollowLevelObjective::GetObjectiveType() const {
    // Indexed by the enum's value, so the order must follow `RoadsignMissionEnum`; a new value
    // needs a word here and a wider range check below. Values outside 1 to 4 use the first word.
    // `StopFollowed` with a target of 5 gives "stop_sign_5".
    static constexpr const char* kWords[] = {"roadsign_", "yield_sign_", "stop_sign_", "seatbelts_", "road_rules_"};
    const int type = static_cast<int>(roadsignMissionEnum);
    return std::string(type >= 1 && type <= 4 ? kWords[type] : kWords[0]) + std::to_string(objectiveCompleteCount);
}

// The event carries the state of several chapters, and this looks for its own mode among them. An
// event adds one at most, however many entries match.
void ChapterUnlockCompleteObjective::ChapterCompleteEventCalled(ChapterDataForMissionEvent chapters) {
    const bool reached = std::ranges::any_of(chapters.chapterDatas, [this](const auto& chapter) {
        if (chapter.chapterMode != chapterMode) return false;
        if (chapterObjectiveType == ChapterObjectiveType::ChapterUnlock) return chapter.isUnlocked;
        if (chapterObjectiveType == ChapterObjectiveType::ChapterComplete) return chapter.isCompleted;
        return false;
    });
    if (reached) IncrementObjectiveCount();
}

// The target is left out of the unlock and complete words and appears only in the fallback.
std::string ChapterUnlockCompleteObjective::GetObjectiveType() const {
    if (chapterObjectiveType == ChapterObjectiveType::ChapterUnlock)
        return "unlock_" + ToLower(EnumName(chapterMode)) + "_chapter";
    if (chapterObjectiveType == ChapterObjectiveType::ChapterComplete)
        return "complete_" + ToLower(EnumName(chapterMode)) + "_chapter";
    return "chapter_" + std::to_string(objectiveCompleteCount);
}

void ConsumableItemEarnObjective::ConsumableEventCalled(ConsumableItemDataForMissionEvent credit) {
    using Change = ConsumableChangeType;
    const Change why = credit.consumableChangeSource;
    switch (objectivetype) {
        // Gifts and crates count occasions: a matching credit adds one whatever its amount, and a
        // doubled credit adds one as well.
        case ConsumableObjectiveType::Gift:
            if (why == Change::EarnedGift || why == Change::EarnedGiftDoubleIt) IncrementObjectiveCount();
            return;
        case ConsumableObjectiveType::CrateVip:
            if (why == Change::EarnedVIPCrate || why == Change::EarnedVIPCrateDoubleIt) IncrementObjectiveCount();
            return;
        case ConsumableObjectiveType::CrateFree:
            if (why == Change::EarnedFreeCrate || why == Change::EarnedFreeCrateDoubleIt) IncrementObjectiveCount();
            return;
        case ConsumableObjectiveType::Earn: {
            // Here the amount counts and the source does not. A credit of 50 coins and 2 keys adds
            // 2 to an objective for keys. An unset type gives 0 and adds nothing.
            const int amount = consumableType == ConsumableType::Coin        ? credit.coinsEarned
                               : consumableType == ConsumableType::Blueprint ? credit.blueprintsEarned
                               : consumableType == ConsumableType::Key       ? credit.keysEarned
                                                                             : 0;
            if (amount >= 1) IncrementObjectiveCount(amount);
            return;
        }
        default: return;
    }
}

// The two crate types have no word of their own and share the last one.
std::string ConsumableItemEarnObjective::GetObjectiveType() const {
    const int n = objectiveCompleteCount;
    if (objectivetype == ConsumableObjectiveType::Gift) return Format("gift_rewards_{0}", n);
    if (objectivetype == ConsumableObjectiveType::Earn) return Format("collect_{0}_{1}", n, EnumName(consumableType));
    return Format("consumable_earn_{0}", n);
}

// The objective's type and the event's type are separate enums, so they are matched pair by pair;
// comparing their numbers would rely on both having the same order.
void CrateOpenObjective::CrateOpenEvent(CrateDataForMissionEvent crate) {
    using Crate = CrateDataForMissionEvent::CrateDataType;
    if ((objectivetype == CrateOpenObjectiveType::CrateVip && crate.crateData == Crate::CrateVip) ||
        (objectivetype == CrateOpenObjectiveType::CrateFree && crate.crateData == Crate::CrateFree))
        IncrementObjectiveCount();
}

// The enum's name becomes part of the reported word, so renaming a value changes what analytics
// receives.
std::string CrateOpenObjective::GetObjectiveType() const {
    return Format("open_{0}_{1}", objectiveCompleteCount, EnumName(objectivetype));
}

void CollectMultiplerObjective::MultiplerCollectEvent(MultiplerDataForMissionEvent multiplier) {
    using Type = MultiplerDataForMissionEvent::MultiplerType;
    const Type got = multiplier.multiplerType;
    // A collected 2X counts for the 2X objective and for the one that takes both, but not for the
    // 3X one. Each pickup adds one, not its factor.
    const bool counts = (objectivetype == CollectMultiplerObjectiveType::Multipler2xAnd3xBoth &&
                         (got == Type::Multipler2X || got == Type::Multipler3X)) ||
                        (objectivetype == CollectMultiplerObjectiveType::Multipler2X && got == Type::Multipler2X) ||
                        (objectivetype == CollectMultiplerObjectiveType::Multipler3X && got == Type::Multipler3X);
    if (counts) IncrementObjectiveCount();
}

std::string CollectMultiplerObjective::GetObjectiveType() const {
    return Format("collect_{0}_{1}", objectiveCompleteCount, EnumName(objectivetype));
}

std::string CarCustomisationObjectiveBase::GetObjectiveType() const {
    return Format("car_{0}_{1}_{2}", EnumName(customOptionType), EnumName(customiseOptions), objectiveCompleteCount);
}

// The kind of customisation must always match. `ALL` on the objective then accepts every option
// type, while any other value accepts only its own.
void CarCustomisationObjective::CarCustomisationUnlocked(CustomisationUnlockForMissionEvent unlock) {
    if (unlock.customiseOptions != customiseOptions) return;
    if (unlock.customOptionType == customOptionType || customOptionType == CustomOptionType::ALL)
        IncrementObjectiveCount();
}

}  // namespace MissionSystem
