#pragma once

#include <memory>

#include "engine/base/signal.h"
#include "game/core/mission_event_tracker.h"

/// The missions' own half of the hub: counts that moved, objectives and sets that completed, claims. The gameplay
/// half, which the tracker raises, stands beside the tracker.
namespace MissionSystem {

class Objective;
class MissionSet;

struct MissionCompleteData {
    Objective* objective = nullptr;
    int objectiveID = 0;  ///< Position of the objective's mission in its set.
    int missionSetID = 0;
};

struct MissionSetCompleteData {
    MissionSet* missionSet = nullptr;
    int missionSetID = 0;
};

/// Made by the set-complete popup and shared by every listener.
struct MissionSetClaimData {
    NESTED_NAMED_ENUM(ClaimRewardType, None, NormalItemCollect, DoubleIt, CarCollect, CarDrive, Max)
    MissionSet* missionSet = nullptr;
    int missionSetID = 0;
    ClaimRewardType claimRewardType = ClaimRewardType::None;
};

namespace MissionEventManager {
inline Signal<MissionCompleteData> OnMissionProgressUpdateEvent;
inline Signal<MissionCompleteData> OnMissionCompleteEvent;
inline Signal<MissionSetCompleteData> OnMissionSetCompleteEvent;
inline Signal<std::shared_ptr<MissionSetClaimData>> OnMissionSetClaimEvent;
}  // namespace MissionEventManager

}  // namespace MissionSystem
