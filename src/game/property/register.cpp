#include "game/property/register.h"

#include "game/property/links/analytics_link.h"

// This folder's scenes and the signals it joins are added here as it is filled.
void RegisterProperty() {
    JoinPropertyToAnalytics();
}
