#pragma once

#include <string>

#include "engine/base/ref.h"
#include "game/missions/core/mission_event_manager.h"

namespace MissionSystem {

struct ObjectiveLocalisationData {
    std::string localisationKey;          ///< Text of the task's description.
    bool objectiveCountIntheKey = false;  ///< The text takes the target as its one argument.
};

/// One task of a mission set. While its set is active it listens to one gameplay event, counts toward its target in
/// the preference store (which holds the truth; `objectiveCount` is a cache) and completes when the target is met.
class Objective : public Owner {
public:
    std::string name;
    int objectiveID = 0;   ///< Position of its mission in its set.
    int missionSetID = 0;  ///< Position of its set.
    std::string keyPrefix;
    int objectiveCount = 0;
    int objectiveCompleteCount = 1;  ///< The target.
    ObjectiveLocalisationData localisationData;
    std::string missionSetKey;

    virtual ~Objective() = default;

    virtual void ObjectiveComplete();
    virtual void Init(const std::string& setKey, int objectivePosition, int setPosition);
    /// Registers once, unless already completed.
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    /// The analytics word of the objective.
    virtual std::string GetObjectiveType() const { return ""; }

    bool completed() const;
    void completed(bool done) const;
    bool IsCompleted() const { return completed(); }
    int GetObjectiveCompleteCount();
    /// Adds `count`, clamped to the target, and completes at the target; a completed objective ignores it.
    void IncrementObjectiveCount(int count = 1);
    void CheckForCompletion(bool check = true);
    void TriggerObjectiveUpdatedEvent();
    bool IsThisObjectiveID(int setPosition, int objectivePosition) const {
        return setPosition == missionSetID && objectivePosition == objectiveID;
    }
    void ResetData(const std::string& setKey);
    void AttemptMissionFirebaseEvent() const { SendMissionEvent("attempt_mission"); }
    void CompleteMissionFirebaseEvent() const { SendMissionEvent("complete_mission"); }

    std::string CountKey() const;
    std::string CompleteKey() const;

private:
    void SendMissionEvent(const std::string& event) const;
};

/// Counts won levels, or what was obeyed in them.
class LevelObjective : public Objective {
public:
    void Subscribe() override;
    void Unsubscribe() override;
    virtual void LevelCompleteEventCalled(LevelCompleteDataForEvent /*level*/) {}
};

class WinLevelObjective : public LevelObjective {
public:
    NESTED_NAMED_ENUM(WinLevelMission, None, WinLevel, WinLevelWith3Star, WinWithCarCategory, WinStarCount, Max)
    WinLevelMission winLevelMissiontype = WinLevelMission::WinLevel;
    VehicleCategory vehicleCategory = VehicleCategory::POPULAR;

    std::string GetObjectiveType() const override;
    void LevelCompleteEventCalled(LevelCompleteDataForEvent level) override;
};

class RoadSignFollowLevelObjective : public LevelObjective {
public:
    NESTED_NAMED_ENUM(RoadsignMissionEnum, None, YieldFollowed, StopFollowed, SeatbeltFollowed, RulesFollowed, Max)
    RoadsignMissionEnum roadsignMissionEnum = RoadsignMissionEnum::RulesFollowed;

    std::string GetObjectiveType() const override;
    void LevelCompleteEventCalled(LevelCompleteDataForEvent level) override;
};

/// Counts the unlock or completion of a chapter; a chapter already reached counts as soon as it listens.
class ChapterObjective : public Objective {
public:
    void Subscribe() override;
    void Unsubscribe() override;
    virtual void ChapterCompleteEventCalled(ChapterDataForMissionEvent /*chapters*/) {}
};

class ChapterUnlockCompleteObjective : public ChapterObjective {
public:
    NESTED_NAMED_ENUM(ChapterObjectiveType, None, ChapterUnlock, ChapterComplete, Max)
    ChapterMode chapterMode = ChapterMode::SCOLVAR;
    ChapterObjectiveType chapterObjectiveType = ChapterObjectiveType::ChapterUnlock;

    std::string GetObjectiveType() const override;
    void ChapterCompleteEventCalled(ChapterDataForMissionEvent chapters) override;
};

class ConsumableItemObjective : public Objective {
public:
    void Subscribe() override;
    void Unsubscribe() override;
    virtual void ConsumableEventCalled(ConsumableItemDataForMissionEvent /*credit*/) {}
};

class ConsumableItemEarnObjective : public ConsumableItemObjective {
public:
    NESTED_NAMED_ENUM(ConsumableObjectiveType, None, Gift, Earn, CrateVip, CrateFree, Max)
    NESTED_NAMED_ENUM(ConsumableType, None, Coin, Blueprint, Key, Max)
    ConsumableObjectiveType objectivetype = ConsumableObjectiveType::Earn;
    ConsumableType consumableType = ConsumableType::Coin;

    std::string GetObjectiveType() const override;
    void ConsumableEventCalled(ConsumableItemDataForMissionEvent credit) override;
};

class CrateObjective : public Objective {
public:
    void Subscribe() override;
    void Unsubscribe() override;
    virtual void CrateOpenEvent(CrateDataForMissionEvent /*crate*/) {}
};

class CrateOpenObjective : public CrateObjective {
public:
    NESTED_NAMED_ENUM(CrateOpenObjectiveType, None, CrateVip, CrateFree, Max)
    CrateOpenObjectiveType objectivetype = CrateOpenObjectiveType::CrateFree;

    std::string GetObjectiveType() const override;
    void CrateOpenEvent(CrateDataForMissionEvent crate) override;
};

class MultiplerObjective : public Objective {
public:
    void Subscribe() override;
    void Unsubscribe() override;
    virtual void MultiplerCollectEvent(MultiplerDataForMissionEvent /*multiplier*/) {}
};

class CollectMultiplerObjective : public MultiplerObjective {
public:
    NESTED_NAMED_ENUM(CollectMultiplerObjectiveType, None, Multipler2xAnd3xBoth, Multipler2X, Multipler3X, Max)
    CollectMultiplerObjectiveType objectivetype = CollectMultiplerObjectiveType::Multipler2xAnd3xBoth;

    std::string GetObjectiveType() const override;
    void MultiplerCollectEvent(MultiplerDataForMissionEvent multiplier) override;
};

class CarCustomisationObjectiveBase : public Objective {
public:
    CustomiseOptions customiseOptions = CustomiseOptions::COLORS;  ///< One kind.
    CustomOptionType customOptionType = CustomOptionType::ALL;

    void Subscribe() override;
    void Unsubscribe() override;
    std::string GetObjectiveType() const override;
    virtual void CarCustomisationUnlocked(CustomisationUnlockForMissionEvent /*unlock*/) {}
};

class CarCustomisationObjective : public CarCustomisationObjectiveBase {
public:
    void CarCustomisationUnlocked(CustomisationUnlockForMissionEvent unlock) override;
};

}  // namespace MissionSystem
