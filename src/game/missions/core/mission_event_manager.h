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

    void SetData(Objective* done, int objectivePosition, int setPosition) {
        *this = {done, objectivePosition, setPosition};
    }
};

struct MissionSetCompleteData {
    MissionSet* missionSet = nullptr;
    int missionSetID = 0;

    void SetData(MissionSet* set, int setPosition) { *this = {set, setPosition}; }
};

/// Made by the set-complete popup and shared by every listener.
struct MissionSetClaimData {
    NESTED_NAMED_ENUM(ClaimRewardType, None, NormalItemCollect, DoubleIt, CarCollect, CarDrive, Max)
    MissionSet* missionSet = nullptr;
    int missionSetID = 0;
    ClaimRewardType claimRewardType = ClaimRewardType::None;

    void SetData(MissionSet* set, int setPosition, ClaimRewardType type) {
        missionSet = set;
        missionSetID = setPosition;
        claimRewardType = type;
    }
};

namespace MissionEventManager {
using MissionProgressUpdateEvent = Signal<MissionCompleteData>::Listener;
using MissionCompleteEvent = Signal<MissionCompleteData>::Listener;
using MissionSetCompleteEvent = Signal<MissionSetCompleteData>::Listener;
using MissionSetClaimEvent = Signal<std::shared_ptr<MissionSetClaimData>>::Listener;

inline Signal<MissionCompleteData> OnMissionProgressUpdateEvent;
inline Signal<MissionCompleteData> OnMissionCompleteEvent;
inline Signal<MissionSetCompleteData> OnMissionSetCompleteEvent;
inline Signal<std::shared_ptr<MissionSetClaimData>> OnMissionSetClaimEvent;

inline void TiggerMissionProgressUpdateEvent(MissionCompleteData data) {
    OnMissionProgressUpdateEvent.Raise(data);
}
inline void TiggerMissionCompleteEvent(MissionCompleteData data) {
    OnMissionCompleteEvent.Raise(data);
}
inline void TiggerMissionSetCompleteEvent(MissionSetCompleteData data) {
    OnMissionSetCompleteEvent.Raise(data);
}
/// The claim is shared, not copied: every handler gets the same record.
inline void TiggerMissionSetClaimEvent(const std::shared_ptr<MissionSetClaimData>& data) {
    OnMissionSetClaimEvent.Raise(data);
}
}  // namespace MissionEventManager

}  // namespace MissionSystem
