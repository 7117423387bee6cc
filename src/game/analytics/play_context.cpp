/*
 * Answers what reports ask about the current play by looking at the live state on each call;
 * nothing is cached here. City and time of day come through the answers of `ReportedLevel`, the
 * rest from the managers, whose instance pointers are checked before use.
 */
#include "game/analytics/play_context.h"

#include "game/analytics/links/chapters_link.h"
#include "game/analytics/play_sources.h"
#include "game/core/constants/mode_words.h"
#include "game/core/constants/run_state.h"
#include "game/navigation/minimap/mini_map_view.h"
#include "game/openworld/event_handler.h"
#include "game/openworld/free_drive_point_manager.h"
#include "game/openworld/ride_registry.h"

using namespace VNLGameConstants;

namespace play_context {

bool IsFreeMode() {
    return curMode == ChapterMode::FREE;
}

std::string CityName() {
    return ReportedLevel::cityName();
}

std::string TimePeriodName() {
    return ReportedLevel::timePeriodName();
}

int LevelSeconds() {
    // A default `DateTime` means that no level has started; without this test the seconds would
    // run from that default date.
    const bool hasStarted = levelStartTime != DateTime{};
    return hasStarted ? static_cast<int>(clocks::LocalNow().SecondsSince(levelStartTime)) : 0;
}

std::optional<int> EventId() {
    const BaseEvent* event = EventHandler::Registered();
    return event ? std::optional(event->_eventData.eventId) : std::nullopt;
}

std::string RunningEventWord() {
    if (EventHandler::Running<SpeedControlEvent>()) return speedControlName;
    if (EventHandler::Running<ValetParkingEvent>()) return valetParkingName;
    if (EventHandler::Running<StuntEvent>()) return stuntsEventName;
    return "";
}

bool HasPassenger() {
    const auto& points = FreeDrivePointManager::Instance;
    // An active mission answers alone; the pick-up point is asked only where a manager exists.
    return MissionManager::IsMissionActive() || (points && points->PickUpPoint);
}

std::string PassengerName() {
    const auto& points = FreeDrivePointManager::Instance;
    return points ? points->GetCurrentCharacterName() : "";
}

bool HasMapPointer() {
    return MiniMapView::instance && MiniMapView::instance->mapPointer;
}

}  // namespace play_context
