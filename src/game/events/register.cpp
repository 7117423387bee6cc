/*
 * Hooks the challenge events into the rest of the game: scenes, data collections and play counts
 * are registered first, then builders and callbacks are handed over for others to invoke later.
 * RegisterEvents should run once, since each call appends both city builders to cityMarkerExtras
 * again.
 */
#include "game/events/register.h"
#include "game/events/links/analytics_link.h"

#include "game/core/constants/mode_words.h"
#include "game/core/open_world.h"
#include "game/events/courses/event_courses.h"
#include "game/events/courses/event_data_collections.h"
#include "game/events/hud/events_hud_manager.h"
#include "game/events/kinds/event_kinds.h"
#include "game/events/links/level_link.h"
#include "game/events/links/upsell_link.h"
#include "game/events/list/event_loading.h"
#include "game/events/markers/city_events.h"
#include "game/events/screens/event_list_link.h"
#include "game/events/screens/event_screens_layout.h"
#include "game/freedrive/scenes/city_markers.h"
#include "game/level/events_link.h"
#include "game/openworld/event_handler.h"

void RegisterEvents() {
    event_courses::RegisterScenes();
    RegisterEventDataCollections();
    event_loading::JoinPlayCounts();
    // Queued ahead of the screens' builder below, so a walk through the list in order adds the
    // markers and event lists first.
    cityMarkerExtras.push_back(BuildCityEvents);
    LevelEvents::eventsCameraToggled.Add(Forever(), [](bool on) { EventsCameraStatic::ToggleEventsCamera(on); });
    JoinEventKinds();
    cityMarkerExtras.push_back([](Object& root, const CityMarkers&) { BuildEventScreens(root); });
    JoinEventScreensToLists();
    JoinEventsToLevel();
    JoinEventsToAnalytics();
    JoinEventsToUpsellPopup();
    // The answer has three forms: nullopt when no event is registered, the kind's name for a known
    // kind, and an empty string for an event of any other class.
    OpenWorld::registeredEventKind.Join([]() -> std::optional<std::string> {
        const BaseEvent* event = EventHandler::Registered();
        if (!event) return std::nullopt;
        if (dynamic_cast<const SpeedControlEvent*>(event)) return VNLGameConstants::speedControlName;
        if (dynamic_cast<const ValetParkingEvent*>(event)) return VNLGameConstants::valetParkingName;
        return dynamic_cast<const StuntEvent*>(event) ? VNLGameConstants::stuntsEventName : "";
    });
}
