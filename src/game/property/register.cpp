#include "game/property/register.h"

#include "game/property/level_link.h"

void RegisterProperty() {
    property::JoinLevelLinks();
}
