#include "game/property/register.h"

#include "game/property/links/analytics_link.h"
#include "game/property/links/cars_link.h"
#include "game/property/links/level_link.h"

void RegisterProperty() {
    JoinPropertyToCars();
    JoinPropertyToLevel();
    JoinPropertyToAnalytics();
}
