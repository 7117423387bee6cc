#include "game/customisation/register.h"

#include "game/customisation/links/analytics_link.h"

// This folder's scenes and the signals it joins are added here as it is filled.
void RegisterCustomisation() {
    JoinCustomisationToAnalytics();
}
