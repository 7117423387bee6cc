#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/storage/stored.h"

enum class MissionState {
    None,
    Init,
    Accept,
    Reject,
    Active,
    ReTry,
    RePlay,
    ReTryWtihNewCar,
    Aborted,
    PedestrianHit,
    Damage,
    FailedByTimeOut,
    Completed,
    CompletedWithInTime
};

enum class MissionType { RegularMission };
enum class PointType { EntryOnly, ExitOnly, Both };

/// A named place where a ride starts or ends. Its name is also the key of its words in the text tables.
struct BasePoint {
    /// The place names that points are given, as the city's layout offers them; nothing reads it in play.
    static const std::array<std::string_view, 301> PointNameList;

    std::string pointName;
    ::PointType pointType = ::PointType::Both;

    const std::string& PointName() const { return pointName; }
    ::PointType PointType() const { return pointType; }

    std::string localisedPointNameKey() const { return "Mission.PointName." + pointName; }
    std::string LocalisedPointName() const;
};

/// What a ride is offered with: where the car parked, where the passenger wants to go, and who it is.
struct RideOffer {
    BasePoint pickUp;
    BasePoint drop;
    std::string passengerName;
    std::string passengerPicture;  ///< A sprite.
};

/// The channels through which free drive tells what happens to a ride. Listeners are called in the order added.
namespace MissionEvent {
inline Signal<const RideOffer&> InitMission;
inline Signal<BasePoint> UpDateMission;
inline Signal<MissionState> MissionStateChanged;
}  // namespace MissionEvent

namespace MissionVariables {
inline constexpr Stored<int> FareMultiplier{"FareMultiplier", 1};
}

/// One passenger ride, as the rest of the game reads it.
struct RegularMission {
    BasePoint PickUpPoint, DropPoint;
    std::string passengerName;
    std::string StartPointName;
    std::string EndPointName;
    ::MissionType MissionType = ::MissionType::RegularMission;
    MissionState currentState = MissionState::Init;
    /// Every state the ride was given, in order, the one it was made with first.
    std::vector<MissionState> MissionProgression{MissionState::Init};
    float TargetTime = 0, TimeTaken = 0, TotalDistance = 0;

    MissionState CurrentState() const { return currentState; }
    /// Gives the ride a state and adds it to the ride's progression.
    void CurrentState(MissionState value) {
        currentState = value;
        MissionProgression.push_back(value);
    }
};

/// The registry of passenger rides: one record for every ride offered while it lives, the last being the ride. It is
/// made on demand in the active scene and goes with it, so that each free drive starts with an empty list.
class MissionManager : public Component {
public:
    static inline Ref<MissionManager> Instance;
    std::vector<RegularMission> MissionList;
    /// Raised after each change the registry makes to its rides.
    static inline Signal<> OnChangeCallBack;

    /// What an accepted ride records before anything else: health restored, start values taken. Free drive fills it.
    static inline std::function<void()> recordRideStart;

    /// The live registry, made now when there is none.
    static MissionManager& Get();
    /// Listens to the ride channels; called once a free drive.
    void Init();

    const RegularMission* GetMission() const { return MissionList.empty() ? nullptr : &MissionList.back(); }
    int GetMissionCount() const { return static_cast<int>(MissionList.size()); }

    /// Whether a ride is running: its record is neither declined, aborted nor completed.
    static bool IsMissionActive() { return Instance && Instance->isMissionActive(); }
    bool isMissionActive() const;

    void OnInitMission(const RideOffer& offer);
    void OnUpdateMission(BasePoint targetPoint);
    void OnMissionStateChanged(MissionState newState);
};
