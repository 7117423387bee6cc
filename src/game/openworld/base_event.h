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
    enum class EventState { NONE, REJECT, ABORT, RETRY = 5 };

    BaseEventData eventData;
    EventState state = EventState::NONE;
    bool playedFromMenu = false;  ///< Picked from the event list, not at its marker.
    Signal<EventState> onStatechanged;

    virtual void Aborted() { onStatechanged(state = EventState::ABORT); }
    virtual void Failed() {}
    /// Its targets have all been reached.
    virtual void Completed() {}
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
    int maxDamage = 0;
    int roadSignPenalty = 0;
    int totalRules = 0;
};

class ValetParkingEvent : public BaseEvent {
public:
    ValetParkingEventdata data;
};

struct StuntEventData {
    int damage_penalty = 0;
};

class StuntEvent : public BaseEvent {
public:
    StuntEventData data;
};
