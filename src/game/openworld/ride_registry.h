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

/// A passenger as a ride knows them: the name and the picture. The figure that carries it is the vehicle folder's.
struct CharcterData {
    std::string Name;
    std::string uiImage;  ///< A sprite.

    const std::string& UIImage() const { return uiImage; }
};

/// A spot's named point: where a ride starts or ends, and the place that route guidance leads to.
struct ParkingPoint : BasePoint {
    Ref<Object> ThisPoint;
};

/// What a drop reports: the spot where the car parked.
struct ParkingSpotData {
    ParkingPoint ParkedPoint;
};

/// What a pick-up reports, kept for the whole ride: also the destination and the passenger.
struct ParkingSpotEnterData : ParkingSpotData {
    ParkingPoint TargetPoint;
    CharcterData AttachedCharcter;
};

/// The channels through which free drive tells what happens to a ride. Listeners are called in the order added.
namespace MissionEvent {
inline Signal<const ParkingSpotEnterData&> InitMission;
inline Signal<BasePoint> UpDateMission;
inline Signal<MissionState> MissionStateChanged;
}  // namespace MissionEvent

namespace MissionVariables {
inline constexpr Stored<int> FareMultiplier{"FareMultiplier", 1};
}

/// What every ride holds: where it starts and ends, who rides, and every state it was given, in order.
struct MissionData {
    BasePoint PickUpPoint, DropPoint;
    CharcterData Character;
    std::vector<MissionState> MissionProgression;
};

/// A ride as the rest of the game sees it.
class IMissionData {
public:
    virtual ~IMissionData() = default;
    virtual ::MissionType MissionType() const = 0;
    virtual void MissionType(::MissionType value) = 0;
    virtual float TargetTime() const = 0;
    virtual void TargetTime(float value) = 0;
    virtual float TimeTaken() const = 0;
    virtual void TimeTaken(float value) = 0;
    virtual float TotalDistance() const = 0;
    virtual void TotalDistance(float value) = 0;
    virtual MissionState CurrentState() const = 0;
    virtual void CurrentState(MissionState value) = 0;
    virtual const std::string& StartPointName() const = 0;
    virtual void StartPointName(std::string value) = 0;
    virtual const std::string& EndPointName() const = 0;
    virtual void EndPointName(std::string value) = 0;
};

/// One passenger ride.
struct RegularMission : MissionData, IMissionData {
    float targetTime = 0, timeTaken = 0, totalDistance = 0;  ///< Nothing sets them.
    ::MissionType missionType = ::MissionType::RegularMission;
    MissionState currentState = MissionState::Init;
    std::string startPointName, endPointName;

    /// A new ride starts with the state it was made with in its progression.
    RegularMission() { CurrentState(MissionState::Init); }
    RegularMission(const RegularMission&) = default;
    RegularMission& operator=(const RegularMission&) = default;

    ::MissionType MissionType() const override { return missionType; }
    void MissionType(::MissionType value) override { missionType = value; }
    float TargetTime() const override { return targetTime; }
    void TargetTime(float value) override { targetTime = value; }
    float TimeTaken() const override { return timeTaken; }
    void TimeTaken(float value) override { timeTaken = value; }
    float TotalDistance() const override { return totalDistance; }
    void TotalDistance(float value) override { totalDistance = value; }
    MissionState CurrentState() const override { return currentState; }
    /// Gives the ride a state and adds it to the ride's progression.
    void CurrentState(MissionState value) override {
        currentState = value;
        MissionProgression.push_back(value);
    }
    const std::string& StartPointName() const override { return startPointName; }
    void StartPointName(std::string value) override { startPointName = std::move(value); }
    const std::string& EndPointName() const override { return endPointName; }
    void EndPointName(std::string value) override { endPointName = std::move(value); }
};

/// The registry of passenger rides: one record for every ride offered while it lives, the last being the ride. It is
/// made on demand in the active scene and goes with it, so that each free drive starts with an empty list.
class MissionManager : public Component {
public:
    static inline Ref<MissionManager> instance;
    std::vector<RegularMission> MissionList;
    /// Raised after each change the registry makes to its rides.
    static inline Signal<> OnChangeCallBack;

    /// What an accepted ride records before anything else: health restored, start values taken. Free drive fills it.
    static inline std::function<void()> recordRideStart;

    /// The live registry, made now when there is none.
    static MissionManager& Instance();
    /// Listens to the ride channels; called once a free drive.
    void Init();

    /// The ride: the last record, or none.
    IMissionData* GetMission() { return MissionList.empty() ? nullptr : &MissionList.back(); }
    const IMissionData* GetMission() const { return MissionList.empty() ? nullptr : &MissionList.back(); }
    int GetMissionCount() const { return static_cast<int>(MissionList.size()); }

    /// Whether a ride is running: its record is neither declined, aborted nor completed.
    static bool IsMissionActive() { return instance && instance->isMissionActive(); }
    bool isMissionActive() const;

    void OnInitMission(const ParkingSpotEnterData& parkingSpotEnterData);
    void OnUpdateMission(BasePoint targetPoint);
    void OnMissionStateChanged(MissionState newState);
};
