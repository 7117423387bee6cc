/*
 * Holds at most one passenger ride and tells static callers whether it is running, judged by its
 * state alone. The state signal is declared beside it, but the registry does not subscribe to it
 * here.
 */
#pragma once

#include <optional>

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

namespace MissionEvent {
inline Signal<MissionState> MissionStateChanged;
}

namespace MissionVariables {
inline constexpr Stored<int> FareMultiplier{"FareMultiplier", 1};
}

/// One passenger ride.
struct RegularMission {
    std::string StartPointName;
    std::string EndPointName;
    MissionState state = MissionState::None;
};

/// The registry of passenger rides.
/// TODO(freedrive/rides): nothing creates it or registers a ride yet.
class MissionManager : public Component {
public:
    static inline Ref<MissionManager> Instance;
    std::optional<RegularMission> mission;

    // The pointer leads into the optional, so it must not be kept after the mission is cleared.
    const RegularMission* GetMission() const { return mission ? &*mission : nullptr; }

    static bool IsMissionActive() {
        if (!Instance || !Instance->mission) return false;
        const MissionState state = Instance->mission->state;
        // Failure states such as Damage or PedestrianHit still count as active, because the ride
        // may be retried.
        return state != MissionState::Reject && state != MissionState::Aborted && state != MissionState::Completed;
    }
};
