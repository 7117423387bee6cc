#pragma once

#include <string>
#include <vector>

#include "game/events/courses/event_data_collections.h"
#include "game/events/list/event_loading.h"
#include "game/freedrive/parking/main_parker_point.h"
#include "game/navigation/minimap/mini_map_icons.h"
#include "game/openworld/base_event.h"

/// A place in the city where a challenge waits: the park-in-spot detector on the same object reports the parked car,
/// and the marker picks one of its ids, builds the event of its kind, registers it and starts it. It shows itself
/// to a car that comes near and heads its way, with its icon on the minimap; once parked in, it stays hidden until
/// the car has driven 30 m away. Its heading is its negative right axis.
class EventLoaderMarker : public Component, public ICarParked, public IEventLoader {
public:
    static constexpr float kHiddenUntil = 30;  ///< Metres from the car.

    Ref<Object> markerrenderer;  ///< The visible body, with the detector's trigger points under it.
    std::string MarkerName;
    std::vector<int> _eventIds;
    bool hideMarker = false;
    std::vector<Ref<ParkerPoint>> ParkerPoints;
    Ref<Object> map_point;  ///< The minimap icon while the marker shows.

    void OnCreate() override;
    void Update() override { CheckIfSpotCanBeShown(); }

    void CarParked() override;
    const std::vector<int>& EventIds() const override { return _eventIds; }
    /// The marker's entry: clears the kind's played-from-list flag, writes its source word and starts a picked id.
    void LoadEvent();
    void LoadEvent(int eventId) override = 0;
    /// The id to play: one that the kind's played list does not hold, or any once it holds them all.
    virtual int GetEventID() = 0;

    /// The marker's number, copied into the event's record for the reports.
    virtual void SetNumber(int number) = 0;

    void CheckIfSpotCanBeShown();
    void ShowView();
    void HideView();
    void HideViewDistance() { HideView(); }
    /// Metres to the player's car; -1 without a level controller or car.
    float DistanceFromCar() const;
    /// The cosine between the marker's heading and the car's; -1 without a level controller or car.
    float directionFromCar() const;

protected:
    virtual MapIconKind IconKind() const = 0;
    virtual void EnterFromMarker() = 0;
    /// The position draw of speed control and stunts: `count` becomes the position of the id.
    int PickByPosition(std::vector<int>& played, void (*setCount)(int));
};

/// What the markers of one kind share: the play count under the kind's key, the number of ids of the marker of the
/// kind made last, the kind's minimap icon and the marker entry's flag and source word.
template <EventPlays::Kind kind>
class MarkerOfKind : public EventLoaderMarker {
public:
    using EventLoaderMarker::LoadEvent;
    static inline int eventCount = 0;
    static int count() { return event_loading::MarkerCountKey(kind).Get(); }
    /// A value beyond the marker's number of ids stores 0 and empties the kind's played list.
    static void SetCount(int value) {
        event_loading::WriteCount(event_loading::MarkerCountKey(kind), value, eventCount, false, kind);
    }

    void OnCreate() override {
        EventLoaderMarker::OnCreate();
        eventCount = static_cast<int>(_eventIds.size());
    }

protected:
    MapIconKind IconKind() const override { return event_loading::MapIconOf(kind); }
    void EnterFromMarker() override { event_loading::EnterFromMarker(kind); }
};

/// The speed-control marker.
class SpeedControlEvenLoaderMarker final : public MarkerOfKind<EventPlays::Kind::SpeedControl> {
public:
    int markerNo = 0;
    std::shared_ptr<SpeedControlDataCollection> SpeedLimitdata = SpeedControlDataCollection::Shared();

    void SetNumber(int number) override { markerNo = number; }
    void LoadEvent(int eventId) override;
    int GetEventID() override;
};

/// The stunts marker.
class StuntsEventLoaderMarker final : public MarkerOfKind<EventPlays::Kind::Stunts> {
public:
    int markerNumber = 0;
    std::shared_ptr<StuntEventDataCollection> stuntsData = StuntEventDataCollection::Shared();

    void SetNumber(int number) override { markerNumber = number; }
    void LoadEvent(int eventId) override;
    int GetEventID() override;
};

/// The valet-parking marker. Its ids must run without gaps: it draws from the whole run between the first and the
/// last.
class ValetParkingEventLoaderMarker final : public MarkerOfKind<EventPlays::Kind::ValetParking> {
public:
    int markerNo = 0;
    std::shared_ptr<ValetParkingDataCollection> ValetParkingdata = ValetParkingDataCollection::Shared();

    void SetNumber(int number) override { markerNo = number; }
    void LoadEvent(int eventId) override;
    int GetEventID() override;
};
