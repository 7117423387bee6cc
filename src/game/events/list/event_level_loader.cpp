/*
 * Runs a level button: it shows an event's number, and a tap passes that number to the list entry
 * whose played-from-list flag is set, then hides the popup. With no flag set nothing is loaded,
 * but the popup still closes.
 */
#include "game/events/list/event_level_loader.h"

#include "engine/ui/graphics.h"
#include "game/events/list/event_loader_menu.h"
#include "game/events/screens/open_world_event_level_selection_screen.h"
#include "game/events/screens/open_world_events_ui_manager.h"

void EventLevelLoader::UpdateText(int number) {
    // The id is kept even without a label, since the button's LoadEvent() passes eventId on.
    eventId = number;
    if (levelNumber) levelNumber->text = std::to_string(number);
}

void EventLevelLoader::LoadEvent(int id) {
    // The kind whose list was opened last; with several flags set the first in this order wins.
    if (SpeedControlEventLoaderMenu::speedControlEventPlayedFromMenu) {
        if (SpeedControlEventLoaderMenu::instance) SpeedControlEventLoaderMenu::instance->LoadEventLevel(id);
    } else if (ValetparkingEventLoaderMenu::valetParkingEventPlayedFromMenu) {
        if (ValetparkingEventLoaderMenu::instance) ValetparkingEventLoaderMenu::instance->LoadEventLevel(id);
    } else if (StuntEventLoaderMenu::stuntEventPlayedFromMenu) {
        if (StuntEventLoaderMenu::instance) StuntEventLoaderMenu::instance->LoadEventLevel(id);
    }
    const auto hub = OpenWorldEventsUIManager::instance;
    if (hub && hub->openWorldEventlevelSelectScreen) hub->openWorldEventlevelSelectScreen->HideLevelSelectPopup();
}
