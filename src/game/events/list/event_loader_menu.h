#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/events/courses/event_data_collections.h"
#include "game/events/library/event_screens.h"
#include "game/events/list/event_loading.h"
#include "game/openworld/base_event.h"

/// An entry of the in-game event list: its drive button starts an event of its kind with an id it draws, and the
/// end screens' next-challenge and drive-now buttons start the next one through it. The entries stay on an object
/// that is always active, so that they exist before the list is first opened and while it is hidden.
class EventLoaderMenu : public Component, public IEventLoader {
public:
    std::vector<int> _eventIds;

    /// The drive button: sets the kind's played-from-list flag, starts a drawn id and reports the tap.
    void LoadEvent();
    void LoadEvent(int eventId) override = 0;
    /// For the level buttons: the same start, without the logs.
    virtual void LoadEventLevel(int eventId) = 0;
    virtual int GetEventID() = 0;
    void AssignSouce() {}

protected:
    virtual void MarkFromList() = 0;
    virtual void ReportTap(bool firstTime) = 0;
    int PickByPosition(EventPlays::Kind kind, void (*setCount)(int));
};

/// What the entries of one kind share: the entry made last, the number of ids it offered then, and the play count
/// under the kind's key, which stores 0 and empties the kind's played list once it reaches that number.
template <class Entry, EventPlays::Kind kind>
class MenuOfKind : public EventLoaderMenu {
public:
    using EventLoaderMenu::LoadEvent;
    static inline Ref<Entry> instance;
    static inline int eventCount = 0;
    static int count() { return event_loading::MenuCountKey(kind).Get(); }
    static void SetCount(int value) {
        event_loading::WriteCount(event_loading::MenuCountKey(kind), value, eventCount, true, kind);
    }

    void OnCreate() override {
        instance = static_cast<Entry*>(this);
        eventCount = static_cast<int>(EventIds().size());
    }
    const std::vector<int>& EventIds() const override { return _eventIds; }

protected:
    /// The position draw of speed control and stunts: `count` becomes the position of the id.
    int PickByPosition() { return EventLoaderMenu::PickByPosition(kind, &SetCount); }
};

class SpeedControlEventLoaderMenu final
    : public MenuOfKind<SpeedControlEventLoaderMenu, EventPlays::Kind::SpeedControl> {
public:
    std::shared_ptr<SpeedControlDataCollection> SpeedLimitdata = SpeedControlDataCollection::Shared();
    using EventLoaderMenu::LoadEvent;
    static inline bool speedControlEventPlayedFromMenu = false;

    void LoadEvent(int eventId) override;
    void LoadEventLevel(int eventId) override;
    int GetEventID() override { return PickByPosition(); }

protected:
    void MarkFromList() override { speedControlEventPlayedFromMenu = true; }
    void ReportTap(bool firstTime) override;

private:
    SpeedControlEvent* Load(int eventId);
};

class StuntEventLoaderMenu final : public MenuOfKind<StuntEventLoaderMenu, EventPlays::Kind::Stunts> {
public:
    std::shared_ptr<StuntEventDataCollection> stuntEventsData = StuntEventDataCollection::Shared();
    using EventLoaderMenu::LoadEvent;
    static inline bool stuntEventPlayedFromMenu = false;

    void LoadEvent(int eventId) override { LoadEventLevel(eventId); }
    void LoadEventLevel(int eventId) override;
    int GetEventID() override;

protected:
    void MarkFromList() override { stuntEventPlayedFromMenu = true; }
    void ReportTap(bool firstTime) override;
};

/// The valet entry offers the ids of the city being driven; each city's ids run without gaps.
class ValetparkingEventLoaderMenu final
    : public MenuOfKind<ValetparkingEventLoaderMenu, EventPlays::Kind::ValetParking> {
public:
    std::shared_ptr<ValetParkingDataCollection> ValetParkingdata = ValetParkingDataCollection::Shared();
    std::vector<int> _eventIds_Washington;

    using EventLoaderMenu::LoadEvent;
    static inline bool valetParkingEventPlayedFromMenu = false;

    void OnCreate() override;
    const std::vector<int>& EventIds() const override;
    void LoadEvent(int eventId) override;
    void LoadEventLevel(int eventId) override;
    int GetEventID() override;

protected:
    void MarkFromList() override { valetParkingEventPlayedFromMenu = true; }
    void ReportTap(bool firstTime) override;

private:
    void Load(int eventId);
};
