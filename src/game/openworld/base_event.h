#pragma once

#include <string>

#include "engine/scene/component.h"

/// What every kind of challenge event is described by.
struct BaseEventData {
    int eventId = 0;
    int rewardValue = 0;  ///< Coins.
    int markerNumber = 0;
    std::string MarkerName;
    std::string sceneToload;
};

/// A challenge event of free drive.
/// TODO(events): the kinds carry only their data; none can be played yet.
class BaseEvent : public Component {
public:
    enum class EventState { INIT, ACCEPT, REJECT, COMPLETED, FAILED, RETRY, ABORT };

    BaseEventData eventData;
    EventState state = EventState::INIT;
    bool playedFromMenu = false;  ///< Picked from the event list, not at its marker.
    Signal<EventState> onStatechanged;

    virtual void Init() { onStatechanged(state = EventState::INIT); }
    virtual void Accepted() { onStatechanged(state = EventState::ACCEPT); }
    virtual void Rejected() { onStatechanged(state = EventState::REJECT); }
    virtual void Aborted() { onStatechanged(state = EventState::ABORT); }
    virtual void Failed() { onStatechanged(state = EventState::FAILED); }
    /// Its targets have all been reached.
    virtual void Completed() { onStatechanged(state = EventState::COMPLETED); }
    virtual void Retry() { onStatechanged(state = EventState::RETRY); }
};

namespace SprintVariables {
inline bool SprintDriveStarted = false;
}

struct SpeedControlEventData {
    float targetSpeedLimit = 0;
    float timerToReachSpeedLimit = 0;  ///< Seconds.
    int damagePenaltyAmount = 0;
};

class SpeedControlEvent : public BaseEvent {
public:
    SpeedControlEventData data;
};

struct ValetParkingEventdata {
    std::string carNameToLoad;  ///< The lent car.
    int maxDamage = 0;
    int roadSignPenalty = 0;
    int totalRules = 0;
};

class ValetParkingEvent : public BaseEvent {
public:
    ValetParkingEventdata data;
};

struct StuntEventData {
    int damage_penalty = 0;  ///< Coins a hit.
};

class StuntEvent : public BaseEvent {
public:
    StuntEventData data;
};
