#include "game/events/screens/event_list_link.h"

#include "game/events/list/event_loader_menu.h"
#include "game/events/screens/event_kind.h"
#include "game/events/screens/open_world_event_level_selection_screen.h"
#include "game/events/screens/open_world_events_ui_manager.h"
#include "game/openworld/event_handler.h"

namespace {

/// A random event of the loader's kind that was not played lately; after a loss the kind's play count moves on
/// first. True when a new event became the active one.
template <class Loader>
bool LoadNext(bool afterLoss) {
    Loader* loader = Loader::instance.Get();
    if (!loader) return false;
    if (afterLoss) Loader::SetCount(Loader::count() + 1);
    const BaseEvent* before = EventHandler::Registered();
    loader->LoadEvent();
    const BaseEvent* after = EventHandler::Registered();
    return after && after != before;
}

/// The loader of the kind last started from the event list, tested in the order speed control, valet parking,
/// stunts; null when no kind was.
EventLoaderMenu* ListedLoader() {
    if (SpeedControlEventLoaderMenu::speedControlEventPlayedFromMenu)
        return SpeedControlEventLoaderMenu::instance.Get();
    if (ValetparkingEventLoaderMenu::valetParkingEventPlayedFromMenu)
        return ValetparkingEventLoaderMenu::instance.Get();
    if (StuntEventLoaderMenu::stuntEventPlayedFromMenu) return StuntEventLoaderMenu::instance.Get();
    return nullptr;
}

}  // namespace

void JoinEventScreensToLists() {
    OpenWorldEventsUIManager::loadNextEvent = [](const BaseEvent& finished, bool afterLoss) {
        switch (KindOf(&finished)) {
            case ChallengeKind::SpeedControl: return LoadNext<SpeedControlEventLoaderMenu>(afterLoss);
            case ChallengeKind::ValetParking: return LoadNext<ValetparkingEventLoaderMenu>(afterLoss);
            case ChallengeKind::Stunt: return LoadNext<StuntEventLoaderMenu>(afterLoss);
            case ChallengeKind::Other: break;
        }
        return false;
    };
    OpenWorldEventLevelSelectionScreen::eventIds = [] {
        const EventLoaderMenu* loader = ListedLoader();
        return loader ? loader->EventIds() : std::vector<int>{};
    };
}
