#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/component.h"

struct _DynamicCarProperties;

/// The library the challenge events are built on: an event's record, state, result and lifecycle, and what loads and
/// registers events.
namespace VNL::OpenWorldEvents {

/// The record every challenge event is described by. The kinds add their own terms; the event a loader builds shares
/// the record of its collection, into which the loader has written the tunables and its marker.
struct EventData {
    int eventId = 0;       ///< Within its kind; the event's level number in the reports.
    int rewardValue = 0;   ///< Coins for a win, before penalties.
    int markerNumber = 0;  ///< Of the city marker that opened the event.
    std::string MarkerName;
    std::string sceneToload;  ///< The event's scene, loaded over the city.
};

}  // namespace VNL::OpenWorldEvents

using VNL::OpenWorldEvents::EventData;
using BaseEventData = EventData;

/// Reach a speed in time and hold it to the destination.
struct SpeedControlEventData : EventData {
    float targetSpeedLimit = 0;        ///< Miles an hour.
    float timerToReachSpeedLimit = 0;  ///< Seconds the car may be below the target.
    int damagePenaltyAmount = 20;      ///< Coins per damage.
};

/// Drive a lent car with one life to its bays, keeping the rules.
struct ValetParkingEventdata : EventData {
    std::string carNameToLoad;  ///< A catalogue car.
    int maxDamage = 1;        ///< The lives figure of the intro and the reports; the car has one life whatever it says.
    int roadSignPenalty = 5;  ///< Coins per broken rule.
    int totalRules = 0;       ///< Rule checks on the route; reported only.
};

/// Reach the targets of a stunt course with the own car, losing as few lives as possible.
struct StuntEventData : EventData {
    int damage_penalty = 10;  ///< Coins per life lost.

    int penalty() const { return damage_penalty; }
    const std::string& markerName() const { return MarkerName; }
};

namespace VNL::OpenWorldEvents {

/// What an event's run is worth. Every query reads the record of the registry's active event.
class IEventResult {
public:
    virtual ~IEventResult() = default;
    virtual int CalculateStars() = 0;        ///< 1 to 3.
    virtual int CalculateTotalReward() = 0;  ///< Coins; below 0 when the penalties pass the reward.
};

/// A challenge event of free drive: a record, a state, a result and a callback raised on every change of state.
///
/// Each state operation first stores the new state and raises `onStatechanged`, then does its work. The kinds take
/// their steps from the challenge events (see `EventKind::steps`); the base operations are never meant to be reached.
class BaseEvent : public Component {
public:
    enum class EventState { INIT = 0, ACCEPT = 1, REJECT = 2, COMPLETED = 3, FAILED = 4, RETRY = 5, ABORT = 6 };

    // The type is named in full here: inside an event, `EventData` names the property below.
    VNL::OpenWorldEvents::EventData& _eventData;  ///< The record of its collection, shared, not a copy.
    EventState _eventState = EventState::INIT;
    IEventResult* _eventResult = nullptr;
    /// Opened from the event list rather than at its marker.
    bool playedFromMenu = false;
    Signal<EventState> onStatechanged;

    const VNL::OpenWorldEvents::EventData& EventData() const { return _eventData; }
    EventState EventStatus() const { return _eventState; }
    /// The kind's result; null for an event without a kind.
    IEventResult* EventResult() const { return _eventResult; }

    virtual void Aborted() { NotImplemented(); }
    virtual void Accepted() { NotImplemented(); }
    /// Every parking target of the event's scene has been reached.
    virtual void Completed() { NotImplemented(); }
    virtual void Failed() { NotImplemented(); }
    /// Shows the intro; the loader calls it right after registering the event.
    virtual void Init() { NotImplemented(); }
    virtual void Rejected() { NotImplemented(); }
    /// Reloads the event's scene; the state becomes RETRY once it is back.
    virtual void Retry() { NotImplemented(); }

    /// Stores the state and tells the listeners.
    void SetState(EventState next) {
        _eventState = next;
        onStatechanged(next);
    }

protected:
    /// Only a kind makes an event, with its record and its result.
    BaseEvent(VNL::OpenWorldEvents::EventData& record, IEventResult& result)
        : _eventData(record), _eventResult(&result) {}

private:
    [[noreturn]] static void NotImplemented() { throw std::logic_error("not implemented"); }
};

}  // namespace VNL::OpenWorldEvents

using VNL::OpenWorldEvents::BaseEvent;
using VNL::OpenWorldEvents::IEventResult;

/// The steps of one kind of event, one function a state operation. The challenge events give each kind its steps
/// when they register; an operation without a step only changes state.
template <class Kind>
struct EventSteps {
    using Step = void (*)(Kind&);
    Step Aborted = nullptr, Accepted = nullptr, Completed = nullptr, Failed = nullptr, Init = nullptr,
         Rejected = nullptr, Retry = nullptr;
};

/// A kind of event with its record and result.
template <class Kind, class Record, class Result>
class EventKind : public BaseEvent {
public:
    using RecordType = Record;

    Record& data;  ///< The record it was made with; what a loader writes into it later, the event reads.
    Result result;

    static inline EventSteps<Kind> steps;

    /// Shares the record, which outlives the event: a collection's records last the run.
    explicit EventKind(Record& record) : BaseEvent(record, result), data(record) {}
    /// With a record of its own, for an event that no collection describes.
    EventKind() : EventKind(ownRecord) {}

    void Aborted() override { Run(steps.Aborted, EventState::ABORT); }
    void Accepted() override { Run(steps.Accepted, EventState::ACCEPT); }
    void Completed() override { Run(steps.Completed, EventState::COMPLETED); }
    void Failed() override { Run(steps.Failed, EventState::FAILED); }
    void Init() override { Run(steps.Init, EventState::INIT); }
    void Rejected() override { Run(steps.Rejected, EventState::REJECT); }
    void Retry() override { Run(steps.Retry, EventState::RETRY); }

private:
    void Run(typename EventSteps<Kind>::Step step, EventState otherwise) {
        if (step) {
            step(static_cast<Kind&>(*this));
        } else {
            SetState(otherwise);
        }
    }

    Record ownRecord;
};

/// Stars and coins of a speed-control run, from the damages the car took.
class SpeedLimitResult final : public IEventResult {
public:
    int Damages = 0;

    /// Damages as the maximum health minus what is left, within 0..12.
    int GetDamageCount(int currentDamage, int maxDamage);
    void UpdateDamage(int damage) { Damages = damage; }
    int GetDamagePenalty() const;
    int CalculateStars() override;
    int CalculateTotalReward() override;
};

/// Stars and coins of a valet run, from the rules broken on the way.
class ValetparkingResult final : public IEventResult {
public:
    int totalReward = 0;

    int GetRulesBroken() const;
    int GetRlueBrokenPenalty() const;
    int CalculateStars() override;
    int CalculateTotalReward() override;
};

/// Stars and coins of a stunt run, from the lives lost, which the reward screen writes into `Damages`.
class StuntEventResults final : public IEventResult {
public:
    int Damages = 0;
    int totalReward = 0;

    int GetDamagePenalty() const;
    int CalculateStars() override;
    int CalculateTotalReward() override;
};

class SpeedControlEvent final : public EventKind<SpeedControlEvent, SpeedControlEventData, SpeedLimitResult> {
public:
    using EventKind::EventKind;

    /// A win of the kind has been handled since the last `Init`, so a second report pays nothing.
    static inline bool completed = false;
};

class ValetParkingEvent final : public EventKind<ValetParkingEvent, ValetParkingEventdata, ValetparkingResult> {
public:
    using EventKind::EventKind;
    static inline bool completed = false;
    static constexpr char CarImagePostFix[] = "_Image";
    std::string car;  ///< The catalogue name of the lent car, found at `Init`; empty when it names none.
};

class StuntEvent final : public EventKind<StuntEvent, StuntEventData, StuntEventResults> {
public:
    using EventKind::EventKind;

    /// The intro's three reports, each naming the player's current car (the challenge events define them).
    void FirebaseEventInit(const std::shared_ptr<_DynamicCarProperties>& car) const;
    void FirebaseEventAccepted(const std::shared_ptr<_DynamicCarProperties>& car) const;
    void FirebaseEventReject(const std::shared_ptr<_DynamicCarProperties>& car) const;
};

/// The speed check of a speed-control run.
namespace SprintVariables {
inline bool SprintDriveStarted = false;
}

namespace VNL::OpenWorldEvents {

/// The authored records of one kind.
template <class T>
class IEventDataCollection {
public:
    virtual ~IEventDataCollection() = default;
    virtual std::vector<T>& LevelsData() = 0;
    /// The record with that id; throws `std::out_of_range` when none has it.
    virtual T& GetData(int id) = 0;
};

/// What opens events of one kind: a marker or an entry of the event list.
class IEventLoader {
public:
    virtual ~IEventLoader() = default;
    virtual const std::vector<int>& EventIds() const = 0;
    virtual void LoadEvent(int id) = 0;
};

}  // namespace VNL::OpenWorldEvents

using VNL::OpenWorldEvents::IEventDataCollection;
using VNL::OpenWorldEvents::IEventLoader;
