#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/missions/core/objective.h"

class Json;

namespace MissionSystem {

struct MissionRewardData {
    NESTED_NAMED_ENUM(MissionReward, None, Coin, Blueprint, Keys, Car, Max)
    NESTED_NAMED_ENUM(MissionRewardedType, None, Normal, Backup, Max)

    MissionReward reward = MissionReward::None;
    std::string rewardData;  ///< The car's name, for a car.
    int rewardCount = 0;     ///< The amount of coins, blueprints or keys.
    std::string rewardImage;
    MissionRewardedType missionRewardedType = MissionRewardedType::None;

    bool IsCarReward() const { return reward == MissionReward::Car; }
    const std::string& GetRewardedCarName() const { return rewardData; }
};

/// One task of a set: one objective, which no other mission shares.
struct Mission {
    std::string name;
    std::string missionSet;  ///< The set's key prefix, filled at start-up.
    std::shared_ptr<Objective> objective;

    void Init(const std::string& setKey, int objectivePosition, int setPosition);
    void Subscribe() const;
    void Unsubscribe() const;
    void ResetData(const std::string& setKey) const;
};

/// A few missions and a reward, played in order; exactly one set is active at a time.
///
/// Every mission write (a count, a completion, a status, a claim) asks the store for a save. The store writes only
/// when asked, at pause and at quit, so a sign obeyed or a set started and left for some later save would be lost to a
/// kill in the middle of a level.
class MissionSet : public Owner {
public:
    NESTED_NAMED_ENUM(MissionSetStatus, None, NotStarted, Started, InProgress, CompleteButNotClaim, Claimed, Max)
    static constexpr char missionStatusPrefix[] = "missionSetStatus_";
    static constexpr char missionRewardStatusPrefix[] = "missionRewarded_";

    std::string name;
    std::string missionSetkeyPrefix;
    std::vector<Mission> missions;
    MissionRewardData missionReward;
    MissionRewardData missionRewardBackup;  ///< Given instead when the reward is a car the player owns.
    MissionSetStatus _missionSetStatus = MissionSetStatus::NotStarted;
    int missionSetID = 0;

    MissionSetStatus missionSetStatus();
    void missionSetStatus(MissionSetStatus status);
    void SetDefaultValues() { missionSetStatus(); }

    void Init(int setPosition);
    void ChangeTheMissionStatus(MissionSetStatus status);
    /// Listens to its objectives when it is being played (Started or InProgress) by its cached status.
    void SubscribeEventsIfMissionSetIsActive();
    void SubscribeAllMissions();
    void UnsubscribeAllMissions();
    void MissionCompleteCallback(MissionCompleteData data);
    bool IsAllMissionCompleted() const;
    void StartMissionSet();
    void ResetData(const std::string& setKey);
    /// The reward to show or pay: none for a set claimed before any payment was recorded.
    MissionRewardData* GetMissionRewardData();
    void MissionSetRewarded(const MissionRewardData& reward) const;
    bool IsMissionSetActive();
    float GetMissionSetProgress();
    int GetMissionSetID() const { return missionSetID; }
    std::vector<int> GetMissionCurrentProgressToDisplayBlip() const;
    void SetMissionCurrentProgressToDisplayBlip() const;

private:
    bool listening = false;
};

struct MissionCarRewardData {
    std::string carName;
    int missionNumberToUnlock = 0;  ///< The mission number the garage shows.

    bool IsThisCarName(const std::string& car) const { return car == carName; }
};

/// The authored list of sets, "GameData/MissionData".
struct MissionData {
    std::vector<std::shared_ptr<MissionSet>> missionSet;
    std::vector<MissionCarRewardData> missionCarRewardDatas;
    float version = 0;

    /// Reads the authored document; a set, mission or objective it cannot read is left out with a log line.
    static MissionData FromJson(const Json& document);
};

/// The counts of the active set's missions that the player has last seen, by position.
namespace MissionSetProgressDataToDisplay {
void SetValues(int position, int value);
void SetAllValues(const std::vector<int>& counts);
void SetDefaultValue(int count);
bool CompareValues(const std::vector<int>& counts);
std::vector<int> GetMissionIDsWhichProgressFromLastValues(const std::vector<int>& counts);
}  // namespace MissionSetProgressDataToDisplay

}  // namespace MissionSystem
