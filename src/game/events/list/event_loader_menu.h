#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/events/library/event_screens.h"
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

class SpeedControlEventLoaderMenu final : public EventLoaderMenu {
public:
    using EventLoaderMenu::LoadEvent;
    static inline Ref<SpeedControlEventLoaderMenu> instance;
    static inline int eventCount = 0;
    static inline bool speedControlEventPlayedFromMenu = false;
    static int count();
    static void SetCount(int value);

    void OnCreate() override;
    const std::vector<int>& EventIds() const override { return _eventIds; }
    void LoadEvent(int eventId) override;
    void LoadEventLevel(int eventId) override;
    int GetEventID() override;

protected:
    void MarkFromList() override { speedControlEventPlayedFromMenu = true; }
    void ReportTap(bool firstTime) override;

private:
    SpeedControlEvent* Load(int eventId);
};

class StuntEventLoaderMenu final : public EventLoaderMenu {
public:
    using EventLoaderMenu::LoadEvent;
    static inline Ref<StuntEventLoaderMenu> instance;
    static inline int eventCount = 0;
    static inline bool stuntEventPlayedFromMenu = false;
    static int count();
    static void SetCount(int value);

    void OnCreate() override;
    const std::vector<int>& EventIds() const override { return _eventIds; }
    void LoadEvent(int eventId) override { LoadEventLevel(eventId); }
    void LoadEventLevel(int eventId) override;
    int GetEventID() override;

protected:
    void MarkFromList() override { stuntEventPlayedFromMenu = true; }
    void ReportTap(bool firstTime) override;
};

/// The valet entry offers the ids of the city being driven; each city's ids run without gaps.
class ValetparkingEventLoaderMenu final : public EventLoaderMenu {
public:
    using EventLoaderMenu::LoadEvent;
    static inline Ref<ValetparkingEventLoaderMenu> instance;
    static inline int eventCount = 0;
    static inline bool valetParkingEventPlayedFromMenu = false;
    static int count();
    static void SetCount(int value);

    std::vector<int> _eventIds_Washington;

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
