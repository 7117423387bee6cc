/*
 * Holds the steps that list entries and markers share: starting an event, drawing an id not yet
 * played, and keeping the play counts. Start goes through the city's EventHandler, which also owns
 * the played lists that the draws fill. WriteCount stores a count and, at its limit, sets it to 0
 * and empties that kind's played list. List and markers have separate counts but share one played
 * list per kind, so a reset on either side clears it for both.
 */
#include "game/events/list/event_loading.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/prefs.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/mode_words.h"
#include "game/events/list/event_loader_menu.h"
#include "game/events/markers/event_loader_marker.h"
#include "game/openworld/event_handler.h"

namespace event_loading {

template <class Kind>
Kind* Start(typename Kind::RecordType& record, bool fromList) {
    EventHandler* registry = EventHandler::instance.Get();
    if (!registry) {
        LogError("Challenge events: there is no event registry in this city");
        return nullptr;
    }
    // Registered before Init, so that the state changes Init makes already reach the registry's
    // notice.
    Kind& event = registry->Create<Kind>(record, fromList);
    registry->RegisterEvent(event);
    event.Init();
    return &event;
}

// The template's body is in this source file, so each kind started from elsewhere needs its line
// here, or the program will not link.
template SpeedControlEvent* Start<SpeedControlEvent>(SpeedControlEventData&, bool);
template ValetParkingEvent* Start<ValetParkingEvent>(ValetParkingEventdata&, bool);
template StuntEvent* Start<StuntEvent>(StuntEventData&, bool);

std::vector<int>& PlayedList(EventPlays::Kind kind) {
    static std::vector<int> none;
    EventHandler* registry = EventHandler::instance.Get();
    if (!registry) {
        // A draw may have added ids to the spare list since the last call; emptying it keeps them
        // from counting as played.
        none.clear();
        return none;
    }
    switch (kind) {
        case EventPlays::Kind::SpeedControl: return registry->SpeedControleventsIds;
        case EventPlays::Kind::ValetParking: return registry->ValetParkingeventsIds;
        case EventPlays::Kind::Stunts: return registry->stuntEventIds;
    }
    return none;
}

int DrawPosition(const std::vector<int>& ids, std::vector<int>& played) {
    // The draw is among positions, so an id that stands twice in the list counts at the place it was drawn.
    const std::optional<size_t> position = EventHandler::PickEventPosition(ids, played);
    // The pick is an index from 0; adding 1 leaves 0 free to mean that there was nothing to draw.
    return position ? static_cast<int>(*position) + 1 : 0;
}

// Only the ends of the list set the range: {3, 4, 6} gives 3, 4, 5 and 6, so the ids must ascend
// without gaps. If the first is greater than the last the range is empty, and the ids themselves
// are drawn from.
int DrawFromRange(const std::vector<int>& ids, std::vector<int>& played) {
    if (ids.empty()) return 0;
    std::vector<int> range;
    for (int id = ids.front(); id <= ids.back(); ++id) range.push_back(id);
    return EventHandler::PickEventId(range.empty() ? ids : range, played).value_or(0);
}

// With an eventCount of 5, a value of 5 is reset when resetAtCount is true; when it is false, 5 is
// kept and 6 is reset. Saving comes last, so one save covers both the value and a possible reset.
void WriteCount(const Stored<int>& key, int value, int eventCount, bool resetAtCount, EventPlays::Kind kind) {
    key.Set(value);
    const int stored = key.Get();
    if (resetAtCount ? stored >= eventCount : stored > eventCount) {
        key.Set(0);
        PlayedList(kind).clear();
    }
    prefs::Save();
}

namespace {

/// One more play on a count; answers the count as stored, which resets itself once it passes the ids.
int Bump(int (*count)(), void (*set)(int)) {
    set(count() + 1);
    // Read back instead of returning the sum, for the setter may have reset it: a list count of 4
    // with an eventCount of 5 is raised to 5, stored as 0 and answered as 0.
    return count();
}

}  // namespace

// The handler belongs to no city or component and reaches the counts through static functions, so
// it needs no loader or marker to exist when a play is counted.
void JoinPlayCounts() {
    EventPlays::countPlay.Add(Forever(), [](EventPlays::Kind kind, bool fromList) {
        switch (kind) {
            case EventPlays::Kind::SpeedControl:
                if (!fromList) {
                    Bump(&SpeedControlEvenLoaderMarker::count, &SpeedControlEvenLoaderMarker::SetCount);
                    return;
                }
                LogInfo(Format("Event Levels COunt {0}",
                               Bump(&SpeedControlEventLoaderMenu::count, &SpeedControlEventLoaderMenu::SetCount)));
                return;
            case EventPlays::Kind::ValetParking:
                if (fromList) {
                    Bump(&ValetparkingEventLoaderMenu::count, &ValetparkingEventLoaderMenu::SetCount);
                } else {
                    Bump(&ValetParkingEventLoaderMarker::count, &ValetParkingEventLoaderMarker::SetCount);
                }
                return;
            case EventPlays::Kind::Stunts:
                if (fromList) {
                    Bump(&StuntEventLoaderMenu::count, &StuntEventLoaderMenu::SetCount);
                } else {
                    Bump(&StuntsEventLoaderMarker::count, &StuntsEventLoaderMarker::SetCount);
                }
                return;
        }
    });
}

// Clears only this kind's flag; the other kinds keep theirs. EventLevelLoader reads these flags to
// choose an entry.
void EnterFromMarker(EventPlays::Kind kind) {
    switch (kind) {
        case EventPlays::Kind::SpeedControl:
            SpeedControlEventLoaderMenu::speedControlEventPlayedFromMenu = false;
            break;
        case EventPlays::Kind::ValetParking:
            ValetparkingEventLoaderMenu::valetParkingEventPlayedFromMenu = false;
            break;
        case EventPlays::Kind::Stunts: StuntEventLoaderMenu::stuntEventPlayedFromMenu = false; break;
    }
    VNLGameConstants::openworldEventsLevelSource = MarkerSource(kind);
}

namespace {

/// The play counts of each kind, in the order of `EventPlays::Kind`: the event list's, then the markers'.
constexpr Stored<int> kListCounts[] = {{"SC_event_count", 0}, {"VP_event_count", 0}, {"Stunts_event_count", 0}};
// Indexed by the enum's value: a new kind needs an entry in both arrays, in the enum's order, or
// the lookups below would read past the end.
constexpr Stored<int> kMarkerCounts[] = {
    {"SC_event_count_marker", 0}, {"VP_event_count_marker", 0}, {"Stunts_event_count_marker", 0}};

}  // namespace

const Stored<int>& MarkerCountKey(EventPlays::Kind kind) {
    return kMarkerCounts[static_cast<size_t>(kind)];
}

const Stored<int>& MenuCountKey(EventPlays::Kind kind) {
    return kListCounts[static_cast<size_t>(kind)];
}

MapIconKind MapIconOf(EventPlays::Kind kind) {
    switch (kind) {
        case EventPlays::Kind::SpeedControl: return MapIconKind::SpeedControl;
        case EventPlays::Kind::ValetParking: return MapIconKind::Valet;
        case EventPlays::Kind::Stunts: return MapIconKind::Stunt;
    }
    // Reached only by a value outside the three kinds.
    return MapIconKind::Place;
}

std::string_view MarkerSource(EventPlays::Kind kind) {
    // Static because the function returns a view: the text must outlive the call, as the literals
    // do.
    static const std::string stunts = std::string(VNLGameConstants::stuntsEventName) + "_marker_ingame";
    switch (kind) {
        case EventPlays::Kind::SpeedControl: return "speed_control_marker_ingame";
        case EventPlays::Kind::ValetParking: return "valet_control_marker_ingame";
        case EventPlays::Kind::Stunts: return stunts;
    }
    return "";
}

}  // namespace event_loading
