#include "game/property/register.h"

#include "game/property/cars_link.h"
#include "game/property/links/analytics_link.h"

void RegisterProperty() {
    property::JoinCarsLinks();
    JoinPropertyToAnalytics();
}
