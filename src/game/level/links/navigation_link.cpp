#include "game/level/links/navigation_link.h"

#include "game/level/property_link.h"
#include "game/navigation/minimap/minimap_links.h"
#include "game/openworld/event_handler.h"

void JoinLevelToNavigation() {
    minimap::investmentShowing.Join([] { return LevelProperty::investing() || LevelProperty::sharing(); });
    minimap::challengeEventActive.Join([] { return EventHandler::IsEventActive(); });
}
