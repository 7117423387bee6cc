#pragma once

#include <string>
#include <vector>

#include "game/events/courses/event_courses.h"

class Object;
struct CityMarkers;

/// Where a challenge waits in a city: in a lay-by, beside its passenger spot.
struct EventMarkerPlan {
    EventKindId kind = EventKindId::SpeedControl;
    std::string lot;  ///< The lay-by's name in the city file.
    float along = 0;  ///< Metres from the lay-by's middle, the way of its lane.
    int number = 0;
    std::string name;
    std::vector<int> ids;
};

/// The challenge markers of LA and of Washington, which has valet parking only.
const std::vector<EventMarkerPlan>& LaEventMarkers();
const std::vector<EventMarkerPlan>& WashingtonEventMarkers();

/// Adds the challenge events to a free-drive city's session: the event registry, the markers, the loaders of the
/// event list and the list itself.
void BuildCityEvents(Object& root, const CityMarkers& markers);
